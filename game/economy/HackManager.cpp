/*
 * Exposes the debug flags for inspection and decides whether the debug panel is available.
 */
#include "game/economy/HackManager.h"

#include "engine/app/AppServices.h"
#include "engine/platform/Settings.h"

namespace game {

void HackManager::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.State("isOffUIGamePlay", isOffUIGamePlay);
    r.State("isOffPopcorn", isOffPopcorn);
    r.State("isOffSuggest", isOffSuggest);
}

}  // namespace game

namespace game {

bool HackManager::PanelAllowed(bool devBuild, const eng::Settings& settings) {
    // A setting that is absent counts as false, so a release build has to opt in.
    return devBuild || settings.GetBool("debug.panel", false);
}

bool HackManager::PanelAllowed() {
#ifdef NDEBUG
    // NDEBUG, the macro that disables assert, marks a release build here.
    constexpr bool kDevBuild = false;
#else
    constexpr bool kDevBuild = true;
#endif
    return PanelAllowed(kDevBuild, eng::AppServices::settings());
}

}  // namespace game
