/*
 * Reads the pairs of pill and bacterium, one per list element, through ReadPill.
 */
#include "game/data/PillAndBacteriaData.h"

#include "game/data/JsonObjectReader.h"

namespace game {
namespace {

void ReadPill(JsonObjectReader& r, PillAndBacteriaClass& p) {
    r.Field("nameSick", p.nameSick);
    // The id is an integer here, so a quoted "3" is reported as a problem.
    r.Field("id", p.id);
    r.Field("sprBacteria", p.sprBacteria, eng::AssetKind::Sprite);
    r.Field("sprPill", p.sprPill, eng::AssetKind::Sprite);
}

}  // namespace

void PillAndBacteriaData::Read(JsonObjectReader& r, PillAndBacteriaData& out) {
    r.List("PillAndBacteriaList", out.PillAndBacteriaList, ReadPill);
}

}  // namespace game
