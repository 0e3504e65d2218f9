/*
 * Reads the furniture catalogue from JSON, with ReadFurniture given to List as the reader of a
 * single row.
 */
#include "game/data/FurnitureData.h"

#include "game/data/JsonObjectReader.h"

namespace game {
namespace {

void ReadFurniture(JsonObjectReader& r, FurnitureClass& f) {
    r.Field("name", f.name);
    r.Field("id", f.id);
    // The asset kind is fixed here: objectTemplate and objectUI are both read as references to
    // prefabs.
    r.Field("objectTemplate", f.objectTemplate, eng::AssetKind::Prefab);
    r.Field("position", f.position);
    r.Field("isPub", f.isPub);
    r.Field("objectUI", f.objectUI, eng::AssetKind::Prefab);
    r.Field("price", f.price);
    r.Enum("payment", f.payment, kPaymentNames);
}

}  // namespace

void FurnitureData::Read(JsonObjectReader& r, FurnitureData& out) {
    r.List("listFurniture", out.listFurniture, ReadFurniture);
}

}  // namespace game
