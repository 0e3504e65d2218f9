#pragma once
// The look of one pet: its body skin ("skin/" + skinName) and its paw-pad
// skin ("pad/" + skinPad). Also the content of the pet's look file, one JSON
// line: {"skinName":"cat","skinPad":"hearts"}.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class JsonObjectReader;

struct PetSkinSave {
    std::string skinName;
    std::string skinPad;

    PetSkinSave() = default;
    PetSkinSave(std::string SkinName, std::string SkinPad)
        : skinName(std::move(SkinName)), skinPad(std::move(SkinPad)) {}
    bool operator==(const PetSkinSave&) const = default;

    // Members in declaration order, no whitespace.
    std::string ToJson() const;
    // Strict: an object of exactly the two strings. Nothing (with the reason
    // in problem) for anything else.
    static std::optional<PetSkinSave> FromJson(std::string_view text, std::string* problem = nullptr);

    static void Read(JsonObjectReader& r, PetSkinSave& out);
};

}  // namespace game
