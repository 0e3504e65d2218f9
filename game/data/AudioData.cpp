/*
 * Reads the music and effect lists from JSON as references to clip assets.
 */
#include "game/data/AudioData.h"

#include "game/data/JsonObjectReader.h"

namespace game {

void AudioData::Read(JsonObjectReader& r, AudioData& out) {
    r.Field("listAudioBGM", out.listAudioBGM, eng::AssetKind::Clip);
    r.Field("listAudioSFX", out.listAudioSFX, eng::AssetKind::Clip);
}

}  // namespace game
