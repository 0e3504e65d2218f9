// A care screen whose layout is broken or lacks a piece never leaves the
// player stuck: the error names the file, and the game is back in the room
// (which frees the pet).
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "game/services/ServiceEntry.h"
#include "game/services/framework/ServiceFixture.h"
#include "game/ui/StaticClass.h"

namespace service_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Where in a layout the screen's own component is, and the target's.
json& ScreenComponent(json& layout) { return layout["components"][0]; }
// Searches depth first, a node's own components before its children, and returns the first match
// or null. The pointer leads into the layout itself, so an edit through it changes the text dumped
// later.
json* Component(json& node, const std::string& type) {
    if (node.contains("components"))
        for (json& c : node["components"])
            if (c["type"] == type) return &c;
    if (node.contains("children"))
        for (json& child : node["children"])
            if (json* found = Component(child, type)) return found;
    return nullptr;
}

struct Broken {
    const char* request;
    // Names the layout file, the screen's id and its node under the menu, so all three must agree.
    const char* screen;
    const char* what;
    // Edits the layout text; a layout that must not parse is cut short instead.
    std::function<void(json&)> edit;
};

// GoogleTest finds this by its name and the argument's type, and uses it to show the case in its
// output.
void PrintTo(const Broken& b, std::ostream* os) { *os << b.screen << ": " << b.what; }

// Takes off the last step's tool. The list must not be empty, or size() - 1 would wrap round to a
// huge index.
std::function<void(json&)> DropLastTool() {
    return [](json& layout) { ScreenComponent(layout)["Tool"].erase(ScreenComponent(layout)["Tool"].size() - 1); };
}
// The names are captured by value because the returned edit is kept in the table and runs long
// after this call has ended.
std::function<void(json&)> DropTargetField(std::string type, std::string field) {
    return [type, field](json& layout) {
        json* target = Component(layout, type);
        // A failed assertion leaves only this lambda; the test is marked as failed but its body
        // carries on.
        ASSERT_NE(target, nullptr) << type;
        target->erase(field);
    };
}

const Broken kBroken[] = {
    {"brushteeth", "BrushTeethUI", "no towel", DropLastTool()},
    {"brushteeth", "BrushTeethUI", "no foam", DropTargetField("CharacterBrushTeeth", "ToothpasteFoam")},
    {"brushteeth", "BrushTeethUI", "not JSON", nullptr},
    {"fever", "FeverUI", "no sticker", DropLastTool()},
    {"fever", "FeverUI", "no sticker points", DropTargetField("CharacterFeverUI", "pathPos1")},
    {"treament", "TreatmentUI", "no ointment picture", DropTargetField("CharacterTreatmentUI", "spriteThuocBoi")},
    {"treament", "TreatmentUI", "no wound", DropTargetField("CharacterTreatmentUI", "VetThuong")},
};

// The content root is shared by the whole process, so each case points it at its own copy and puts
// the real one back afterwards.
class BrokenServiceLayout : public ServiceTest, public testing::WithParamInterface<Broken> {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        realContent = eng::Assets::ContentRoot();
    }
    void TearDown() override {
        eng::Assets::SetContentRoot(realContent);
        ServiceTest::TearDown();
    }
    // The real content with one screen layout replaced by `text`.
    void UseLayout(const std::string& screen, const std::string& text) {
        const fs::path real = realContent, copy = content.path();
        // Everything but ui is linked rather than copied. The ui directory has to be a real one:
        // through a link, the broken text would be written over the real layout.
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "ui") fs::create_symlink(entry.path(), copy / entry.path().filename());
        fs::create_directory(copy / "ui");
        for (const auto& entry : fs::directory_iterator(real / "ui"))
            if (entry.path().filename() != screen + ".json")
                fs::create_symlink(entry.path(), copy / "ui" / entry.path().filename());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the new root can be read.
        std::ofstream(copy / "ui" / (screen + ".json")) << text;
        eng::Assets::SetContentRoot(copy.string());
    }

    std::string realContent;
    TempDir content;
};

TEST_P(BrokenServiceLayout, TheErrorNamesTheFileAndTheGameIsBackInTheRoom) {
    const Broken& b = GetParam();
    std::ifstream file(fs::path(realContent) / "ui" / (std::string(b.screen) + ".json"));
    json layout = json::parse(file);
    std::string text = layout.dump();
    if (b.edit) {
        b.edit(layout);
        text = layout.dump();
    } else {
        // Half of a dumped object has lost its closing brace, so it can't parse.
        text.resize(text.size() / 2);
    }
    UseLayout(b.screen, text);

    game::ServiceEntry::EnterService(b.request, cat);
    // Gives the error and the way back to the room a few frames to play out before the checks.
    Frames(3);
    EXPECT_TRUE(log.Contains(std::string("content/ui/") + b.screen + ".json")) << "the error names the file";
    EXPECT_FALSE(screens->IsScreenActive(b.screen));
    EXPECT_EQ(eng::GameObject::Find(std::string("Canvas/UI/Menu/") + b.screen), nullptr);
    EXPECT_TRUE(screens->IsScreenActive(game::StaticClass::GamePlayUI)) << "back in the room";
    Seconds(5);  // nothing of the broken screen goes on
    EXPECT_FALSE(screens->IsScreenActive(game::StaticClass::VictoryTop));
}

INSTANTIATE_TEST_SUITE_P(CareServices, BrokenServiceLayout, testing::ValuesIn(kBroken));

}  // namespace
}  // namespace service_test
