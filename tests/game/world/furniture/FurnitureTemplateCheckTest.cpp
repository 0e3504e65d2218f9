/*
 * Checks the text reported for furniture rows whose prefab does not suit them. Each case writes a
 * small JSON prefab under a temporary content root, builds a row that points at it, and compares
 * the whole list returned by Problems with the expected one. The asset cache has to be emptied
 * between cases because they reuse one prefab name. The last test ties the checker's two lists of
 * kind names to the real components, so the lists cannot drift from what IsPlayable answers.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/TempDir.h"
#include "game/GameModule.h"
#include "game/data/FurnitureData.h"
#include "game/data/FurnitureTemplateCheck.h"
#include "game/world/Furniture.h"
#include "support/EngineTest.h"

using namespace eng;
using game::FurnitureTemplateCheck;

namespace {

class FurnitureTemplateCheckTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assets::SetContentRoot(content.path());
        // An ofstream does not create directories, so the folder has to exist before the first
        // Write.
        std::filesystem::create_directories(content / "prefabs/t");
    }
    void TearDown() override {
        EngineTest::TearDown();
        Assets::Reset();
        EngineModules::RegisterComponents();
    }
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before the cache is cleared. Without the clearing, a rewritten prefab could still be
    // answered from the previous case's copy.
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(content / ("prefabs/t/" + name + ".json")) << json;
        Assets::ClearCache();
    }
    // The template name is relative to the prefabs folder: "piece" becomes t/piece, is read from
    // prefabs/t/piece.json and appears in messages as prefab:t/piece.
    static game::FurnitureClass RowFor(const std::string& name, bool isPub) {
        game::FurnitureClass row;
        row.id = "fur_x";
        row.objectTemplate = {AssetKind::Prefab, "t/" + name};
        row.isPub = isPub;
        return row;
    }
    TempDir content;
};

constexpr const char* kSeat = R"({"components": [{"type": "Seat", "PosInOut": ["@In", "@Out"]}],
                                  "children": [{"name": "In"}, {"name": "Out"}]})";
// The collider sits on layer 13, so this piece passes as plain decoration. The case with layer 8
// at its root is the one reported for its collider.
constexpr const char* kDecor = R"({"components": [{"type": "Decor"}],
  "children": [{"name": "Feet", "layer": 13, "components": [{"type": "BoxCollider2D"}]}]})";

}  // namespace

TEST_F(FurnitureTemplateCheckTest, EachRuleNamesTheTemplateAndWhatIsWrong) {
    // An empty expected list means the row is accepted. Otherwise the messages must match in full,
    // in number and in order.
    struct Case {
        const char* what;
        const char* json;  // prefab t/piece
        bool isPub, wished;
        std::vector<std::string> expected;
    };
    const std::string piece = "objectTemplate \"prefab:t/piece\"";
    // kDecor appears three times with the same JSON: it passes with both flags false, and fails
    // once for isPub and once for wished, so the flags alone make the difference.
    const Case cases[] = {
        {"a seat with entry and exit points", kSeat, true, true, {}},
        {"decoration nobody is sent to", kDecor, false, false, {}},
        {"an instance of a good seat", R"({"prefab": "prefab:t/seat", "name": "Cushion"})", true, false, {}},
        {"no furniture at all", R"({"components": [{"type": "SpriteRenderer"}]})", true, false,
         {piece + " has no Furniture component at its root"}},
        {"furniture only on a child", R"({"children": [{"name": "Body", "components": [{"type": "Seat"}]}]})",
         true, false, {piece + " has no Furniture component at its root"}},
        {"a seat without points", R"({"components": [{"type": "Seat"}]})", true, false,
         {piece + ": a Seat needs entry and exit points, PosInOut is empty"}},
        {"an instance emptying the points",
         R"({"prefab": "prefab:t/seat", "components": [{"type": "Seat", "PosInOut": []}]})", true, false,
         {piece + ": a Seat needs entry and exit points, PosInOut is empty"}},
        {"public decoration", kDecor, true, false,
         {piece + " is a Decor, which pets cannot play on, but isPub is true"}},
        {"a wish for decoration", kDecor, false, true,
         {piece + " is a Decor, which pets cannot play on, but a furniture request of ServiceData names it"}},
        {"decoration a dropped pet would land on",
         R"({"layer": 8, "components": [{"type": "Furniture"}],
             "children": [{"name": "Body", "components": [{"type": "CircleCollider2D"}]}]})",
         false, false,
         {piece + " is a Furniture, which pets cannot play on, but it has a collider on the InteractiveObject layer"}},
        {"a prefab holding itself", R"({"prefab": "prefab:t/piece"})", false, false,
         {piece + " cannot be read: prefabs nest deeper than 8 (a prefab holding itself?)"}},
    };
    // Two cases are instances of prefab:t/seat, so it is written before the loop. The loop only
    // overwrites piece.
    Write("seat", kSeat);
    for (const Case& c : cases) {
        Write("piece", c.json);
        EXPECT_EQ(FurnitureTemplateCheck::Problems(RowFor("piece", c.isPub), c.wished), c.expected) << c.what;
    }
    auto missing = FurnitureTemplateCheck::Problems(RowFor("absent", false), false);
    ASSERT_EQ(missing.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The reason after the colon is left open.
    EXPECT_EQ(missing[0].rfind("objectTemplate \"prefab:t/absent\" cannot be read: ", 0), 0u) << missing[0];
}

TEST_F(FurnitureTemplateCheckTest, TheKindsAgreeWithTheRegisteredComponents) {
    game::RegisterGameModule();
    // The empty optional stands for a kind that does not create a Furniture. It equals neither
    // true nor false, so such a name fails in whichever list it stands.
    auto playable = [](const std::string& kind) {
        GameObject* object = GameObject::Create("Piece");
        auto* piece = dynamic_cast<game::Furniture*>(ComponentRegistry::Create(kind, *object));
        return piece ? std::optional<bool>(piece->IsPlayable()) : std::nullopt;
    };
    for (const std::string& kind : FurnitureTemplateCheck::PlayableKinds()) EXPECT_EQ(playable(kind), true) << kind;
    for (const std::string& kind : FurnitureTemplateCheck::PlainKinds()) EXPECT_EQ(playable(kind), false) << kind;
}
