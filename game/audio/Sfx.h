#pragma once
// An effect of AudioManager's list, played once by its index; nothing when
// the scene has no audio manager (tests and tools build screens without one).
namespace game::Sfx {

void Play(int index);

}  // namespace game::Sfx
