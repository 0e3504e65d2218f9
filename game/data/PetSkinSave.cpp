/*
 * Converts a pet's look to and from one line of JSON. Read serves both FromJson's text and the
 * "skin" object of a catalogue row, so a change to its keys affects both.
 */
#include "game/data/PetSkinSave.h"

#include <nlohmann/json.hpp>

#include "game/data/DataAsset.h"
#include "game/data/JsonObjectReader.h"

namespace game {

std::string PetSkinSave::ToJson() const {
    nlohmann::ordered_json j;
    j["skinName"] = skinName;
    j["skinPad"] = skinPad;
    // Names come from data; a stray invalid byte must not throw here.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<PetSkinSave> PetSkinSave::FromJson(std::string_view text, std::string* problem) {
    DataErrors errors;
    std::optional<PetSkinSave> look = ParseDataAsset<PetSkinSave>(text, errors);
    // The collected lines are joined with "; " into one text. On success problem is not touched,
    // so callers should test the result, not the text.
    if (!look && problem) {
        problem->clear();
        for (const std::string& line : errors.lines) *problem += (problem->empty() ? "" : "; ") + line;
    }
    return look;
}

void PetSkinSave::Read(JsonObjectReader& r, PetSkinSave& out) {
    r.Field("skinName", out.skinName);
    r.Field("skinPad", out.skinPad);
}

}  // namespace game
