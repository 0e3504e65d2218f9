/*
 * Reads the nail designs, one row per element of PadList, through ReadPad. All four keys of a row
 * are required, though either picture list may be empty.
 */
#include "game/data/PadData.h"

#include "game/data/JsonObjectReader.h"

namespace game {
namespace {

void ReadPad(JsonObjectReader& r, PadClass& p) {
    r.Field("name", p.name);
    r.Field("id", p.id);
    r.Field("sprPad", p.sprPad, eng::AssetKind::Sprite);
    r.Field("sprPaintJars", p.sprPaintJars, eng::AssetKind::Sprite);
}

}  // namespace

void PadData::Read(JsonObjectReader& r, PadData& out) {
    r.List("PadList", out.PadList, ReadPad);
}

}  // namespace game
