/*
 * Tests how Atlas turns a folder with atlas.json and page images into named sprites and textures.
 * The fixture writes a page that is red on the left and green on the right, so a pixel's colour
 * tells which part of the page it came from. Tests write their own JSON, load the folder, and look
 * at the sprites found, the pixels drawn or the message logged. Some switch Texture to dropping
 * its pixels, which makes pages load on first use; that setting is shared, so they restore it
 * before any assertion can end the test.
 */
#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderTestFixture.h"

using namespace eng;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;

namespace {

class AtlasTest : public testing_support::RenderTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the folder's lifetime lies
        // inside that of the render set-up.
        RenderTest::SetUp();
        // Unique per process: other builds may run the same test at the same time.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised tests have a slash in their name, which would otherwise be read as a
        // subfolder.
        std::replace(name.begin(), name.end(), '/', '_');
        dir = testing::TempDir() + "/atlas_" + std::to_string(::getpid()) + "_" + name;
        // Process ids are reused, so a folder of the same name may be left from an earlier run.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Columns 0 to 31 are red and 32 to 63 green, with no gap, so sampling one column too far
        // shows up as the other colour.
        PixelBuffer page(64, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) page.Set(x, y, x < 32 ? kRed : kGreen);
        ASSERT_TRUE(page.WritePng(dir + "/page0.png"));
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        RenderTest::TearDown();
    }
    void WriteJson(const std::string& text) { std::ofstream(dir + "/atlas.json") << text; }
    std::string dir;
};

TEST_F(AtlasTest, LoadsPagesAndSprites) {
    WriteJson(R"({"pages": ["page0.png"], "sprites": {
        "ui/red": {"page": 0, "x": 0, "y": 0, "w": 32, "h": 32, "opaque": true},
        "ui/green": {"page": 0, "x": 32, "y": 0, "w": 32, "h": 32, "pivot": [0.5, 0.0], "slice": [4, 5, 6, 7]}}})");
    ASSERT_TRUE(Atlas::Load(dir));
    const Sprite* g = Atlas::FindSprite("ui/green");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->x, 32);
    EXPECT_EQ(g->pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(g->border[1], 5);
    EXPECT_EQ(g->border[3], 7);
    // Sprites of one page point at the same texture object and differ only in their rectangles.
    EXPECT_EQ(g->texture, Atlas::FindSprite("ui/red")->texture);
    EXPECT_TRUE(Atlas::FindSprite("ui/red")->opaque);
    EXPECT_FALSE(g->opaque) << "unmarked sprites are blended";

    MakeCamera();
    GameObject* o = GameObject::Create("s");
    o->transform().SetLocalScale({4, 4, 1});  // 32 px art at 4x: 1.28 units, 64 screen px
    o->AddComponent<SpriteRenderer>()->sprite.Set("ui/green");
    PixelBuffer f = Capture();
    // Rows count downwards and world (0, 0) is at (270, 480), so the 64 px tall sprite covers rows
    // 416 to 480: row 450 is inside it and row 490 below it.
    EXPECT_EQ(f.At(270, 480 - 30), kGreen);  // pivot at the bottom: it stands on (0, 0)
    EXPECT_EQ(f.At(270, 480 + 10), testing_support::kBlack);
    EXPECT_EQ(CountColor(f, kRed), 0);  // linear filtering stays inside the sprite
}

// A null json means that atlas.json is not written at all; message is a piece of text the log must
// contain.
struct BadAtlas {
    const char* json;
    const char* message;
};

class BadAtlasTest : public AtlasTest, public testing::WithParamInterface<BadAtlas> {};

TEST_P(BadAtlasTest, IsAnErrorNamingWhatIsWrong) {
    if (GetParam().json) WriteJson(GetParam().json);
    EXPECT_FALSE(Atlas::Load(dir));
    EXPECT_TRUE(log.Contains(GetParam().message)) << GetParam().message;
}

// The rectangle case starts at x 40 and is 32 wide, so it ends at 72 on a page 64 wide. The page
// case asks for index 1 where the only page is 0. The last case has the number 1 for 'opaque',
// which is not accepted as a bool.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadAtlasTest,
    testing::Values(BadAtlas{nullptr, "cannot open atlas"}, BadAtlas{"{not json", "not valid JSON"},
                    BadAtlas{R"({"pages": ["page0.png"]})", "needs a 'pages' array and a 'sprites' object"},
                    BadAtlas{R"({"pages": ["page9.png"], "sprites": {}})", "cannot load image"},
                    BadAtlas{R"({"pages": ["page0.png"], "sprites": {"a": {"page": 0, "x": 40, "y": 0, "w": 32, "h": 32}}})",
                             "sprite 'a': rectangle lies outside its page"},
                    BadAtlas{R"({"pages": ["page0.png"], "sprites": {"a": {"page": 1, "x": 0, "y": 0, "w": 8, "h": 8}}})",
                             "sprite 'a': page 1 is not loaded"},
                    BadAtlas{R"({"pages": ["page0.png"], "sprites": {"a": {"page": 0, "x": 0, "y": 0, "w": 8}}})",
                             "sprite 'a': missing or non-numeric 'h'"},
                    BadAtlas{R"({"pages": ["page0.png"], "sprites": {"a": {"page": 0, "x": 0, "y": 0, "w": 8, "h": 8, "opaque": 1}}})",
                             "sprite 'a': 'opaque' must be true or false"}));

}  // namespace

namespace {
// A raw page as the baker writes it, all one colour.
void WriteRawPage(const std::string& path, int w, int h, Rgba c, size_t dropBytes = 0) {
    // The layout is an 8-byte tag, width and height as 32-bit integers in the machine's own byte
    // order, then four bytes per pixel. Binary mode keeps bytes that look like line ends
    // unchanged.
    std::ofstream out(path, std::ios::binary);
    uint32_t size[2] = {static_cast<uint32_t>(w), static_cast<uint32_t>(h)};
    out.write("PHRGBA1\n", 8);
    out.write(reinterpret_cast<const char*>(size), sizeof size);
    // dropBytes cuts the end off the pixel data while the header still claims the full size; a 64
    // x 32 page has 8192 bytes, so dropping 10 leaves 8182.
    for (size_t i = 0; i < static_cast<size_t>(w) * h * 4 - dropBytes; ++i)
        out.put(static_cast<char>(i % 4 == 0 ? c.r : i % 4 == 1 ? c.g : i % 4 == 2 ? c.b : c.a));
}
}  // namespace

TEST_F(AtlasTest, RawPagesLoadInsteadOfPngAndABrokenOneFallsBack) {
    WriteJson(R"({"pages": ["page0.png"], "sprites": {"ui/a": {"page": 0, "x": 0, "y": 0, "w": 8, "h": 8}}})");
    // Blue occurs nowhere in the PNG, so finding it proves that the raw page was read.
    WriteRawPage(dir + "/page0.rgba", 64, 32, kBlue);
    ASSERT_TRUE(Atlas::Load(dir));
    EXPECT_EQ(Atlas::FindSprite("ui/a")->texture->pixels().At(0, 0), kBlue);

    Atlas::Clear();
    WriteRawPage(dir + "/page0.rgba", 64, 32, kBlue, 10);
    ASSERT_TRUE(Atlas::Load(dir));
    EXPECT_EQ(Atlas::FindSprite("ui/a")->texture->pixels().At(0, 0), kRed) << "the PNG is used instead";
    EXPECT_TRUE(log.Contains("page0.rgba: not a baked page"));
}

TEST_F(AtlasTest, AWindowReadsAPageOnFirstUseAndCutsTexturesFromItAfterItsPixelsWent) {
    struct Case {
        bool raw;  // the baker's raw page beside the PNG
        Rgba colour;
    };
    // The raw page is blue and the PNG green at this sprite, so the colour tells which file was
    // used.
    for (const Case& c : {Case{false, kGreen}, Case{true, kBlue}}) {
        SCOPED_TRACE(c.raw);
        Atlas::Clear();
        std::filesystem::remove(dir + "/page0.rgba");
        if (c.raw) WriteRawPage(dir + "/page0.rgba", 64, 32, kBlue);
        WriteJson(R"({"pages": ["page0.png"], "sprites": {
            "bg/green": {"page": 0, "x": 32, "y": 0, "w": 32, "h": 32}}})");
        Texture::SetKeepPixels(false);  // as a window does
        // Results are kept in variables until the setting is restored, because a failed ASSERT
        // returns at once and would leave later tests without pixels.
        const bool loaded = Atlas::Load(dir);
        const Texture* page = loaded ? Atlas::FindSprite("bg/green")->texture : nullptr;
        const bool empty = page && page->pixels().empty();
        // Asking for the SDL texture is the first use that reads the page, so emptiness has to be
        // noted on the line before.
        const bool uploaded = page && page->sdl() != nullptr;
        Texture::SetKeepPixels(true);
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(empty) << "a page not drawn yet holds no pixels";
        EXPECT_EQ(page->width(), 64);
        EXPECT_TRUE(uploaded) << "read on first use";
        EXPECT_TRUE(page->pixels().empty()) << "the uploaded page let its pixels go";
        // The page no longer holds pixels at this point, so the cut has to get them from the file
        // again; the two opposite corners show that the right rectangle was taken.
        Texture* t = Atlas::FindTexture("bg/green");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), 32);
        EXPECT_EQ(t->pixels().At(0, 0), c.colour);
        EXPECT_EQ(t->pixels().At(31, 31), c.colour);
    }
}

TEST_F(AtlasTest, PrefetchReadsAScreensPagesBeforeItsFirstFrameAndNoOthers) {
    std::filesystem::copy_file(dir + "/page0.png", dir + "/page1.png");
    WriteJson(R"({"pages": ["page0.png", "page1.png"], "sprites": {
        "ui/panel": {"page": 0, "x": 0, "y": 0, "w": 32, "h": 32},
        "services/bath/tub": {"page": 1, "x": 32, "y": 0, "w": 32, "h": 32}}})");
    Texture::SetKeepPixels(false);  // as a window does
    const bool loaded = Atlas::Load(dir);
    // Pages are chosen by the names of their sprites: the prefix matches the tub on page 1 and
    // nothing on page 0.
    if (loaded) Atlas::Prefetch("services/bath/");
    // The files go: what was not read yet cannot be any more.
    std::filesystem::remove(dir + "/page0.png");
    std::filesystem::remove(dir + "/page1.png");
    // With the files gone, a texture can be had only if its page was read earlier, so this
    // succeeds for page 1 and fails for page 0.
    const bool bathDrawn = loaded && Atlas::FindSprite("services/bath/tub")->texture->sdl() != nullptr;
    const bool panelDrawn = loaded && Atlas::FindSprite("ui/panel")->texture->sdl() != nullptr;
    Texture::SetKeepPixels(true);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(bathDrawn) << "the screen's page was read and made before it is drawn";
    EXPECT_FALSE(panelDrawn) << "another screen's page waits for its own first use";
    EXPECT_TRUE(log.Contains("cannot read texture 'atlas/page0.png' again"));
}

TEST_F(AtlasTest, ASpriteNameGivesATextureOfJustItsPixelsToRepeat) {
    // At full size, and baked at half size (a 32-unit sprite on 16 page pixels,
    // with the other colour right beside it on the page).
    struct Case {
        const char* json;
        int size;
    };
    // In the second row pw and ph give the size on the page, so the texture is cut from columns 32
    // to 47 and is 16 pixels wide, although the sprite still counts as 32 units.
    const Case cases[] = {
        {R"({"pages": ["page0.png"], "sprites": {"bg/green": {"page": 0, "x": 32, "y": 0, "w": 32, "h": 32}}})", 32},
        {R"({"pages": ["page0.png"], "sprites": {"bg/green": {"page": 0, "x": 32, "y": 0, "w": 32, "h": 32, "pw": 16, "ph": 16}}})", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Atlas::Clear();
        WriteJson(c.json);
        ASSERT_TRUE(Atlas::Load(dir));
        Texture* t = Atlas::FindTexture("bg/green");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), c.size);
        EXPECT_EQ(t->height(), c.size);
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x) ASSERT_EQ(t->pixels().At(x, y), kGreen) << x << ", " << y;
        // The same pointer comes back, so a second request does not make another texture.
        EXPECT_EQ(Atlas::FindTexture("bg/green"), t) << "cut once";
        EXPECT_EQ(Atlas::FindTexture("bg/none"), nullptr);
    }
}

