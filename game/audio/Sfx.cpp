/*
 * Passes effect indexes on to AudioManager; PlayInRun also keeps the last index, time and step
 * between calls to choose a pitch.
 */
#include "game/audio/Sfx.h"

#include <cmath>
#include <iterator>

#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"

namespace game::Sfx {

namespace {
constexpr int kRunSemitones[] = {0, 2, 4, 7, 9, 12};
constexpr double kRunGapSeconds = 0.5;  // longer apart, and a run starts again
}  // namespace

void Play(int index) {
    if (AudioManager* audio = AudioManager::Ins()) audio->PlaySFX(index);
}

void PlayInRun(int index) {
    AudioManager* audio = AudioManager::Ins();
    if (!audio) return;
    static int lastIndex = -1;
    static double lastAt = 0;
    static size_t step = 0;
    const double now = eng::Time::unscaledTimeAsDouble();
    // Another index, a gap of 0.5 s or more, or a clock that went back restarts the run. Step 1 is
    // 2 semitones, a pitch of about 1.12; step 5 is 12, exactly 2; the next wraps to 0.
    const bool continues = index == lastIndex && now >= lastAt && now - lastAt < kRunGapSeconds;
    step = continues ? (step + 1) % std::size(kRunSemitones) : 0;
    lastIndex = index;
    lastAt = now;
    audio->PlaySFX(index, static_cast<float>(std::pow(2.0, kRunSemitones[step] / 12.0)));
}

}  // namespace game::Sfx
