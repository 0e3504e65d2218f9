/*
 * Lays the tuning values an asset gives over those already in the target. Each key is optional, so
 * an empty object is valid and changes nothing.
 */
#include "game/data/StaticGameData.h"

#include "game/data/JsonObjectReader.h"

namespace game {

void StaticGameData::Read(JsonObjectReader& r, StaticGameData& out) {
    // Optional covers only absence: a value of the wrong type is still a problem, and a misspelt
    // key is still reported as unknown. A new tuning value needs its own line below, or its key in
    // the asset would be unknown too.
    constexpr auto kOptional = JsonObjectReader::Presence::Optional;
    r.Field("velocityPet", out.velocityPet, kOptional);
    r.Field("rateX2TimeScaleAnim", out.rateX2TimeScaleAnim, kOptional);
    r.Field("trashRate", out.trashRate, kOptional);
    // The ends of a From/To pair are read separately, so an asset may give one and keep the
    // default of the other.
    r.Field("timeTrashFrom", out.timeTrashFrom, kOptional);
    r.Field("timeTrashTo", out.timeTrashTo, kOptional);
    r.Field("numLimitTrash", out.numLimitTrash, kOptional);
    r.Field("throwForce", out.throwForce, kOptional);
    r.Field("limitForceX", out.limitForceX, kOptional);
    r.Field("limitForceY", out.limitForceY, kOptional);
    r.Field("limitDistance", out.limitDistance, kOptional);
    r.Field("actionIdleRate", out.actionIdleRate, kOptional);
    r.Field("timeSpeakBoxFrom", out.timeSpeakBoxFrom, kOptional);
    r.Field("timeSpeakBoxTo", out.timeSpeakBoxTo, kOptional);
    r.Field("numberPetCreatedSpeakBoxFrom", out.numberPetCreatedSpeakBoxFrom, kOptional);
    r.Field("numberPetCreatedSpeakBoxTo", out.numberPetCreatedSpeakBoxTo, kOptional);
    r.Field("timeAutoCallMission", out.timeAutoCallMission, kOptional);
    r.Field("timeAutoCallSuggestInUIService", out.timeAutoCallSuggestInUIService, kOptional);
    r.Field("timeAutoCallSuggestSpaceArrow", out.timeAutoCallSuggestSpaceArrow, kOptional);
    r.Field("timeSpeakBoxEmoji", out.timeSpeakBoxEmoji, kOptional);
    r.Field("timeSpeakBoxFurniture", out.timeSpeakBoxFurniture, kOptional);
    r.Field("timeSpeakBoxService", out.timeSpeakBoxService, kOptional);
}

}  // namespace game
