/*
 * Feeds small in-memory JSON texts to ParseDataAsset and PetSkinSave and checks the values read
 * and the wording of the problems. Most cases copy a well-formed constant, spoil one key and pass
 * the result to FirstProblem, which gives the first recorded line or an empty string. Problems are
 * collected in a DataErrors, whose file name becomes the start of each line. No engine, scene or
 * data folder is involved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/data/DataAsset.h"
#include "game/data/FurnitureData.h"
#include "game/data/PetData.h"
#include "game/data/PetSkinSave.h"
#include "game/data/ServiceData.h"
#include "game/data/StaticGameData.h"

using nlohmann::json;

namespace {

// Two rows, so that a case can spoil the second one and show that the reported index follows the
// row. They also differ in payment, which covers both accepted names.
const json kPets = json::parse(R"({"listPet": [
  {"name": "Cat", "id": "pet_cat", "sprAva": "sprite:pets/cat/avatar", "price": 0,
   "skin": {"skinName": "cat", "skinPad": "hearts"}, "payment": "currency"},
  {"name": "Dog", "id": "pet_dog", "sprAva": "sprite:pets/dog/avatar", "price": 20,
   "skin": {"skinName": "dog", "skinPad": "dots"}, "payment": "ads"}]})");

const json kFurniture = json::parse(R"({"listFurniture": [
  {"name": "Sofa", "id": "fur_sofa", "objectTemplate": "prefab:furniture/Sofa", "position": [4.5, -5.2, 0],
   "isPub": true, "objectUI": "prefab:furniture/SofaUI", "price": 80, "payment": "currency"}]})");

// The other two lists are present though empty, so that a spoilt serviceType is the one problem to
// be found.
const json kServices = json::parse(R"({"ServiceList": [
  {"name": "Bath", "id": "clear", "spr": "sprite:icons/bath", "weight": 10, "serviceType": "service"}],
  "EmojiList": [], "FurnitureList": []})");

// Empty when the asset parses, else its first problem.
template <class T>
std::string FirstProblem(const json& asset, const std::string& file) {
    game::DataErrors errors{file, {}};
    std::optional<T> value = game::ParseDataAsset<T>(asset.dump(), errors);
    // A value must come back exactly when no problem was recorded. This catches a parse that fails
    // without saying why, and one that returns a value despite its errors.
    EXPECT_EQ(value.has_value(), errors.empty());
    // Later problems are ignored here, so a case proves what is reported first, not that it is the
    // sole report.
    return errors.empty() ? "" : errors.lines.front();
}

std::string PetProblem(const std::function<void(json&)>& edit) {
    // Works on a copy, which keeps each edit out of the cases that follow.
    json asset = kPets;
    edit(asset);
    return FirstProblem<game::PetData>(asset, "data/PetData.json");
}

}  // namespace

TEST(DataParseTest, WellFormedRowsReadEveryField) {
    game::DataErrors errors{"data/FurnitureData.json", {}};
    auto furniture = game::ParseDataAsset<game::FurnitureData>(kFurniture.dump(), errors);
    ASSERT_TRUE(furniture) << (errors.empty() ? "" : errors.lines.front());
    const game::FurnitureClass& sofa = furniture->listFurniture.at(0);
    EXPECT_EQ(sofa.objectTemplate, (eng::AssetRef{eng::AssetKind::Prefab, "furniture/Sofa"}));
    EXPECT_EQ(sofa.position, (eng::Vec3{4.5f, -5.2f, 0}));
    EXPECT_TRUE(sofa.isPub);

    // Reuses the error list, which still bears the furniture file's name; only the values are
    // checked from here on.
    auto pets = game::ParseDataAsset<game::PetData>(kPets.dump(), errors);
    ASSERT_TRUE(pets);
    EXPECT_EQ(pets->listPet.at(1).payment, game::Payment::ads);
    EXPECT_EQ(pets->listPet.at(1).skin, (game::PetSkinSave{"dog", "dots"}));
    EXPECT_EQ(pets->listPet.at(0).sprAva, (eng::AssetRef{eng::AssetKind::Sprite, "pets/cat/avatar"}));
}

TEST(DataParseTest, EveryProblemNamesTheFileTheRowAndTheKey) {
    struct Case {
        const char* what;
        // A callable instead of a JSON value, because the cases parse different asset types and
        // the type is a template argument fixed at compile time.
        std::function<std::string()> problem;
        std::string expected;
    };
    // An expected line is the file, the path to the key and the problem, joined by colons. Erasing
    // skinPad from the skin of row 0 gives listPet[0].skin.skinPad. Values are not converted to
    // fit: the string "20" is no integer, and 2.5 is not cut down to 2.
    const Case cases[] = {
        {"unknown key", [] { return PetProblem([](json& a) { a["listPet"][1]["prize"] = 3; }); },
         "data/PetData.json: listPet[1].prize: unknown key"},
        {"wrong type", [] { return PetProblem([](json& a) { a["listPet"][1]["price"] = "20"; }); },
         "data/PetData.json: listPet[1].price: expected an integer, found the string \"20\""},
        {"fraction for an integer",
         [] { return PetProblem([](json& a) { a["listPet"][0]["price"] = 2.5; }); },
         "data/PetData.json: listPet[0].price: expected an integer, found 2.5"},
        {"missing field", [] { return PetProblem([](json& a) { a["listPet"][1].erase("sprAva"); }); },
         "data/PetData.json: listPet[1].sprAva: required key is missing"},
        {"missing nested field",
         [] { return PetProblem([](json& a) { a["listPet"][0]["skin"].erase("skinPad"); }); },
         "data/PetData.json: listPet[0].skin.skinPad: required key is missing"},
        {"bad enum", [] { return PetProblem([](json& a) { a["listPet"][0]["payment"] = "gems"; }); },
         "data/PetData.json: listPet[0].payment: expected one of \"currency\", \"ads\", found the string "
         "\"gems\""},
        {"asset of the wrong kind",
         [] { return PetProblem([](json& a) { a["listPet"][0]["sprAva"] = "prefab:pets/Cat"; }); },
         "data/PetData.json: listPet[0].sprAva: expected a sprite reference (\"sprite:...\"), found "
         "\"prefab:pets/Cat\""},
        {"row that is no object", [] { return PetProblem([](json& a) { a["listPet"][1] = "dog"; }); },
         "data/PetData.json: listPet[1]: expected an object, found the string \"dog\""},
        {"missing list", [] { return PetProblem([](json& a) { a.erase("listPet"); }); },
         "data/PetData.json: listPet: required key is missing"},
        {"bad position",
         [] {
             json a = kFurniture;
             // Two or three numbers are accepted, so a single one is the shortest list that must
             // be refused without being empty.
             a["listFurniture"][0]["position"] = json::array({1});
             return FirstProblem<game::FurnitureData>(a, "data/FurnitureData.json");
         },
         "data/FurnitureData.json: listFurniture[0].position: expected [x, y] or [x, y, z] numbers, found "
         "[1]"},
        {"bad service type",
         [] {
             json a = kServices;
             // Enum fields are read by name; a number is refused even when it could be an
             // enumerator's value.
             a["ServiceList"][0]["serviceType"] = 0;
             return FirstProblem<game::ServiceData>(a, "data/ServiceData.json");
         },
         "data/ServiceData.json: ServiceList[0].serviceType: expected one of \"service\", \"furniture\", "
         "\"emoji\", found 0"},
        {"misspelt tuning field",
         [] {
             // The JSON library reads the nested braces as an object with one key. The other
             // tuning fields are absent, yet the first problem is the unknown key, not a missing
             // one.
             return FirstProblem<game::StaticGameData>(json{{"velocityPett", 2}}, "data/StaticGameData.json");
         },
         "data/StaticGameData.json: velocityPett: unknown key"},
        {"tuning field of the wrong type",
         [] {
             // A JSON boolean is not taken as 1.
             return FirstProblem<game::StaticGameData>(json{{"trashRate", true}}, "data/StaticGameData.json");
         },
         "data/StaticGameData.json: trashRate: expected an integer, found true"},
        {"number beyond any float",
         [] { return FirstProblem<game::StaticGameData>(json{{"velocityPet", 1e300}}, "data/StaticGameData.json"); },
         "data/StaticGameData.json: velocityPet: expected a number, found 1e+300"},
        {"integer beyond 32 bits",
         [] {
             // 5000000000 fits the 64-bit integer JSON is read into but exceeds 2147483647, so it
             // must be refused on the way to int and not wrapped.
             return FirstProblem<game::StaticGameData>(json{{"numLimitTrash", 5000000000LL}},
                                                       "data/StaticGameData.json");
         },
         "data/StaticGameData.json: numLimitTrash: integer 5000000000 is out of the 32-bit range"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.problem(), c.expected) << c.what;
}

TEST(DataParseTest, TextThatIsNotJsonIsRejectedWithItsPosition) {
    game::DataErrors errors{"data/PetData.json", {}};
    // The text ends inside the list. A syntax error ends the parse before any row is looked at,
    // hence the single line.
    EXPECT_FALSE(game::ParseDataAsset<game::PetData>("{\"listPet\": [", errors));
    ASSERT_EQ(errors.lines.size(), 1u);
    // Matches fragments only, since the rest of the line is the JSON library's own wording.
    EXPECT_NE(errors.lines[0].find("data/PetData.json: not valid JSON"), std::string::npos)
        << errors.lines[0];
    EXPECT_NE(errors.lines[0].find("line 1"), std::string::npos) << errors.lines[0];
}

TEST(DataParseTest, NumbersBeyondTheirRangeAreProblemsNotCrashes) {
    game::DataErrors errors{"data/PetData.json", {}};
    // 1e999 exceeds even a double, so the text itself is refused, unlike 1e300 above, which parses
    // and then fails to fit a float. The row also lacks its other keys, but the field checks are
    // not reached and one line is all there is.
    EXPECT_FALSE(game::ParseDataAsset<game::PetData>(R"({"listPet": [{"price": 1e999}]})", errors));
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("data/PetData.json: not valid JSON"), std::string::npos) << errors.lines[0];
    EXPECT_NE(errors.lines[0].find("number overflow"), std::string::npos) << errors.lines[0];
}

TEST(DataParseTest, PetLookIsOneLineInDeclarationOrderAndReadsBackStrictly) {
    game::PetSkinSave look("panda", "stripes");
    // Compared as exact text, with no spaces and the name first; saved look files are expected in
    // this same form.
    EXPECT_EQ(look.ToJson(), R"({"skinName":"panda","skinPad":"stripes"})");
    EXPECT_EQ(game::PetSkinSave::FromJson(look.ToJson()), look);

    std::string problem;
    // Both required fields are there, but one extra key is enough to refuse the look. The problem
    // starts at the key, as this call is given no file name.
    EXPECT_FALSE(game::PetSkinSave::FromJson(R"({"skinName":"panda","skinPad":"stripes","x":1})", &problem));
    EXPECT_EQ(problem, "x: unknown key");
}
