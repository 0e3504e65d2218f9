/*
 * Feeds short scripts to the script runner and checks what they do to a live canvas: clicks,
 * drags, typing, screenshots and drawing costs. The fixture registers the commands before each
 * test, and Run plays a text in process and returns 0, or 1 when a command fails.
 */
#include <fstream>
#include <sstream>

#include "engine/app/EngineCommands.h"
#include "engine/app/EventStream.h"
#include "engine/app/InputCommands.h"
#include "engine/app/ScriptRunner.h"
#include "engine/canvas/CanvasTestFixture.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Text.h"

using namespace eng;

namespace {

class InputCommandsTest : public testing_support::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        RegisterEngineCommands();
        // The folder given here is where screenshots are written, as the typing test relies on.
        RegisterInputCommands(PH_BINARY_DIR);
    }
    static int Run(const std::string& script) {
        std::istringstream in(script);
        return ScriptRunner::Run(in, -1);
    }
};

}  // namespace

TEST_F(InputCommandsTest, TapAndTapNodeClickWhatAFingerThereWouldHit) {
    int clicks = 0, other = 0;
    ButtonAt("Play", {540, 960}, {300, 200}, &clicks);
    ButtonAt("Far", {100, 100}, {100, 100}, &other);
    // The first two taps reach Play, by point and by path; the third lands on neither button.
    EXPECT_EQ(Run("tap 540 960\ntap-node Canvas/Play\ntap 900 1700\n"), 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(other, 0);
}

TEST_F(InputCommandsTest, DownNodeHoldsTheFingerOnTheNodeUntilUp) {
    int clicks = 0;
    ButtonAt("Play", {540, 960}, {300, 200}, &clicks);
    EXPECT_EQ(Run("down-node 0 Canvas/Play\nwait 0.5\n"), 0);
    EXPECT_EQ(clicks, 0);  // still held
    // The press outlives the script that made it: this second run finds finger 0 still down on
    // Play, and lifting it completes the click.
    EXPECT_EQ(Run("up 0\n"), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputCommandsTest, DragReleasedOffTheButtonIsNoClickAndTakesItsFrames) {
    int clicks = 0;
    ButtonAt("Play", {540, 960}, {300, 200}, &clicks);
    int start = Time::frameCount();
    // The button is 200 high around y 960 and so ends at 1060, far from the release at 1500.
    EXPECT_EQ(Run("drag 540 960 540 1500 0.5 0.25\n"), 0);
    EXPECT_EQ(clicks, 0);
    // Down, 30 steps, 15 resting, up, then the finishing frame.
    EXPECT_EQ(Time::frameCount() - start, 47);
}

TEST_F(InputCommandsTest, NodeCommandsFailOnMissingInactiveOrOffscreenNodes) {
    ButtonAt("Hidden", {540, 960}, {100, 100}, nullptr)->gameObject().SetActive(false);
    ButtonAt("Away", {540, 5000}, {100, 100}, nullptr);
    const char* cases[] = {"tap-node Canvas/Nope\n", "tap-node Canvas/Hidden\n", "tap-node Canvas/Away\n",
                           "drag-node Canvas/Nope Canvas/Away 1\n", "down-node 0 Canvas/Hidden\n", "press NoSuchKey\n", "up 3\n",
                           "screenshot ../escape\n"};
    // Each script runs on its own, so one failure cannot hide another. Finger 3 was never put
    // down, which is why lifting it fails.
    for (const char* script : cases) EXPECT_EQ(Run(script), 1) << script;
}

TEST_F(InputCommandsTest, TypeGoesIntoTheFocusedFieldAndScreenshotWritesAPng) {
    Image* box = Box("Field", {540, 600}, {600, 120});
    auto* label = GameObject::Create("Text", &box->transform())->AddComponent<Text>();
    auto* field = box->gameObject().AddComponent<InputField>();
    field->textComponent = label;
    // The tap must come first, since type names no field and writes to the one in focus.
    EXPECT_EQ(Run("tap-node Canvas/Field\ntype lovely pets\nscreenshot typed\n"), 0);
    EXPECT_EQ(field->text(), "lovely pets");
    EXPECT_TRUE(std::filesystem::exists(std::string(PH_BINARY_DIR) + "/typed.png"));
}

TEST_F(InputCommandsTest, RenderStatsDrawsAFrameAndReportsWhatItCost) {
    // An opaque panel the size of the viewport: the world under it is not drawn.
    Box("Panel", {540, 960}, {1080, 1920})->color = {1, 1, 1, 1};
    const std::string file = std::string(PH_BINARY_DIR) + "/render_stats.jsonl";
    ASSERT_TRUE(EventStream::Open(file));
    EXPECT_EQ(Run("render-stats\n"), 0);
    EXPECT_EQ(Run("render-stats now\n"), 1);
    // Closed before the file is read, so that the event is there in full.
    EventStream::Close();
    std::ifstream in(file);
    // Stays null if no such event came, which the assertion catches before any field is read.
    nlohmann::json stats;
    for (std::string line; std::getline(in, line);)
        if (auto e = nlohmann::json::parse(line); e["kind"] == "render_stats") stats = e;
    ASSERT_FALSE(stats.is_null());
    EXPECT_EQ(stats["draw_calls"], 1);
    EXPECT_EQ(stats["world_drawn"], 0);
    EXPECT_NEAR(stats["fill_screens"].get<double>(), 1, 1e-3);
    EXPECT_EQ(stats["hidden_calls"], 0);
}

TEST(InputCommands, ScreenshotNamesStayInsideTheirFolder) {
    for (const char* ok : {"home", "loading-2", "shot_1.png"}) EXPECT_TRUE(eng::IsPlainFileName(ok)) << ok;
    for (const char* bad : {"", "../x", "a/b", ".hidden", "a b", "..", "x\\y"})
        EXPECT_FALSE(eng::IsPlainFileName(bad)) << bad;
}
