/*
 * Checks how an asset name turns into a file path below the content root, and how text and JSON
 * are then read through that same mapping.
 */
#include "engine/assets/Assets.h"
#include "tests/engine/assets/AssetsFixture.h"

using namespace eng;

namespace {
class AssetPathsTest : public assets_test::AssetsTest {};
}  // namespace

TEST_F(AssetPathsTest, NamesMapOntoContentFiles) {
    struct Case {
        const char* asset;
        std::optional<std::string> file;
    };
    // A bare name maps to a scene, while a sprite name, a trailing slash and an empty name have no
    // file and give nullopt.
    const Case cases[] = {
        {"Data/ServiceData", "data/ServiceData.json"},
        {"UI/CleanUI", "ui/CleanUI.json"},
        {"prefab:world/Pet", "prefabs/world/Pet.json"},
        {"Home", "scenes/Home.json"},
        {"sprite:ui/panel", std::nullopt},
        {"UI/", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Assets::FileOf(c.asset), c.file) << c.asset;
}

TEST_F(AssetPathsTest, ReadsTextAndJsonFromTheContentRoot) {
    Write("data/Shop.json", R"({"price": 5})");
    EXPECT_EQ(Assets::ReadText("Data/Shop"), R"({"price": 5})");
    EXPECT_EQ(Assets::ReadText("Data/Absent"), std::nullopt);

    std::string error;
    auto shop = Assets::LoadJson("Data/Shop", &error);
    ASSERT_NE(shop, nullptr) << error;
    EXPECT_EQ((*shop)["price"], 5);

    // The error string is reused from here on, so each failed load has to replace its text.
    EXPECT_EQ(Assets::LoadJson("Data/Absent", &error), nullptr);
    EXPECT_EQ(error, "content/data/Absent.json: not found");
    Write("data/Broken.json", "{\"price\": }");
    EXPECT_EQ(Assets::LoadJson("Data/Broken", &error), nullptr);
    EXPECT_TRUE(error.starts_with("content/data/Broken.json: parse error at line 1")) << error;
}
