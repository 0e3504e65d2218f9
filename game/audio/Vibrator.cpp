/*
 * Pulse sends a buzz to the event stream when headless, and otherwise to a haptic device or,
 * failing that, a joystick, both kept in one static Device that Probe fills on the first real
 * pulse.
 */
#include "game/audio/Vibrator.h"

#include <SDL.h>

#include <string>

#include "engine/app/AppServices.h"
#include "engine/app/EventStream.h"
#include "engine/core/Log.h"

namespace game {
namespace {

struct Device {
    bool probed = false;
    SDL_Haptic* haptic = nullptr;
    SDL_Joystick* pad = nullptr;
};

Device& TheDevice() {
    static Device d;
    return d;
}

// Looked for once: devices plugged in later are not picked up, which is fine
// for a feedback buzz.
void Probe(Device& d) {
    // Set before anything can fail, so a machine without vibration is probed and logged once, not
    // on every pulse.
    d.probed = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK) != 0) {
        eng::Log::Info(std::string("No vibration: ") + SDL_GetError());
        return;
    }
    if (SDL_NumHaptics() > 0) {
        d.haptic = SDL_HapticOpen(0);
        // A device that opens but cannot rumble is closed and cleared, which lets the joystick
        // below take its place.
        if (d.haptic && SDL_HapticRumbleInit(d.haptic) != 0) {
            SDL_HapticClose(d.haptic);
            d.haptic = nullptr;
        }
    }
    if (!d.haptic && SDL_NumJoysticks() > 0) d.pad = SDL_JoystickOpen(0);
    if (!d.haptic && !d.pad) eng::Log::Info("No vibration device; vibration is silent on this machine");
}

}  // namespace

void Vibrator::Pulse(int milliseconds) {
    bool headless = !eng::AppServices::IsReady() || eng::AppServices::headless();
    if (headless) {
        eng::EventStream::Emit("vibrate", {{"ms", milliseconds}});
        return;
    }
    Device& d = TheDevice();
    if (!d.probed) Probe(d);
    if (d.haptic)
        SDL_HapticRumblePlay(d.haptic, 0.5f, static_cast<Uint32>(milliseconds));
    else if (d.pad)
        SDL_JoystickRumble(d.pad, 0x7FFF, 0x7FFF, static_cast<Uint32>(milliseconds));
}

}  // namespace game
