#pragma once
// An effect of AudioManager's list, played once by its index; nothing when
// the scene has no audio manager (tests and tools build screens without one).
namespace game::Sfx {

void Play(int index);

// The same, for an effect that comes in runs (coins and hearts landing one
// after another): each play close after the last climbs one note of a
// scale, so a shower of rewards rings up like a little tune instead of one
// stamp repeated; after a pause the run starts again from the clip's own note.
void PlayInRun(int index);

}  // namespace game::Sfx
