/*
 * Reads the pet catalogue row by row through ReadPet, with all keys required.
 */
#include "game/data/PetData.h"

#include "game/data/JsonObjectReader.h"

namespace game {
namespace {

void ReadPet(JsonObjectReader& r, PetClass& p) {
    r.Field("name", p.name);
    r.Field("id", p.id);
    r.Field("sprAva", p.sprAva, eng::AssetKind::Sprite);
    r.Field("price", p.price);
    // The skin is read by a nested reader, so its problems carry paths such as
    // "listPet[0].skin.skinPad".
    r.Object("skin", [&](JsonObjectReader& skin) { PetSkinSave::Read(skin, p.skin); });
    r.Enum("payment", p.payment, kPaymentNames);
}

}  // namespace

void PetData::Read(JsonObjectReader& r, PetData& out) {
    r.List("listPet", out.listPet, ReadPet);
}

}  // namespace game
