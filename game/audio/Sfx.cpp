#include "game/audio/Sfx.h"

#include "game/audio/AudioManager.h"

namespace game::Sfx {

void Play(int index) {
    if (AudioManager* audio = AudioManager::Ins()) audio->PlaySFX(index);
}

}  // namespace game::Sfx
