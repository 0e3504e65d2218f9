/*
 * Reads the three request lists, which share one row format and so one row reader, ReadService.
 */
#include "game/data/ServiceData.h"

#include "game/data/JsonObjectReader.h"

namespace game {
namespace {

void ReadService(JsonObjectReader& r, ServiceClass& s) {
    r.Field("name", s.name);
    r.Field("id", s.id);
    r.Field("spr", s.spr, eng::AssetKind::Sprite);
    r.Field("weight", s.weight);
    // The type comes from the row's own key; it is not derived from the list holding the row.
    r.Enum("serviceType", s.serviceType, kServiceTypeNames);
}

}  // namespace

void ServiceData::Read(JsonObjectReader& r, ServiceData& out) {
    r.List("ServiceList", out.ServiceList, ReadService);
    r.List("EmojiList", out.EmojiList, ReadService);
    r.List("FurnitureList", out.FurnitureList, ReadService);
}

}  // namespace game
