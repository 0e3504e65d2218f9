/*
 * Bakes small SVG drawings into atlas pages in a temporary folder and checks the pictures and the
 * atlas.json that come out. A fixture test writes its sources, bakes, then compares places, sizes,
 * metadata and pixels. Sources, output and cache sit under one root that is emptied before each
 * test and deleted after it, so a second bake in the same test meets the cache and pages of the
 * first. Other tests run the packer alone or inspect the atlases built with the game, which must
 * already be in the binary directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/art_baker/AtlasBaker.h"
#include "tools/art_baker/AtlasPacker.h"
#include "tools/art_baker/Image.h"
#include "tools/art_baker/Subprocess.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Builds a picture that one rectangle fills completely. Both strings go in unescaped: rootExtra
// adds attributes to the root element, and a fill that holds a quote can add attributes to the
// rectangle, as the glass sprite does with its opacity.
std::string Rect(int w, int h, const std::string& fill, const std::string& rootExtra = "") {
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" "
        << rootExtra << "><rect width=\"" << w << "\" height=\"" << h << "\" fill=\"" << fill
        << "\"/></svg>\n";
    return svg.str();
}

// A file that cannot be opened gives an empty text, which json::parse refuses by throwing.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every sprite with its padding lies inside its page, and no two padded sprites share a pixel.
void ExpectSpritesInsidePagesAndApart(const fs::path& atlasDir, int padding) {
    const json atlas = json::parse(ReadAll(atlasDir / "atlas.json"));
    // Sizes are taken from the pictures themselves, so the places stated in the JSON are held
    // against what was really written.
    std::vector<std::pair<int, int>> pageSizes;
    for (const json& page : atlas.at("pages")) {
        const std::optional<artbaker::Image> image =
            artbaker::Image::LoadPng(atlasDir / page.get<std::string>());
        // A failed ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(image) << page;
        EXPECT_LE(image->width(), 2048);
        EXPECT_LE(image->height(), 2048);
        pageSizes.emplace_back(image->width(), image->height());
    }
    // The sprite with its padding, where x1 and y1 are one past the last pixel. A sprite at x 2,
    // 10 wide with padding 2, spans 0 to 14.
    struct Box {
        std::string name;
        int page, x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    for (const auto& [name, s] : atlas.at("sprites").items()) {
        const int page = s.at("page");
        // The range is checked before the number is used as an index into pageSizes.
        ASSERT_GE(page, 0) << name;
        ASSERT_LT(page, static_cast<int>(pageSizes.size())) << name;
        // A sprite baked at another size than authored covers its page size.
        const int w = s.value("pw", s.at("w").get<int>()), h = s.value("ph", s.at("h").get<int>());
        Box b{name,
              page,
              s.at("x").get<int>() - padding,
              s.at("y").get<int>() - padding,
              s.at("x").get<int>() + w + padding,
              s.at("y").get<int>() + h + padding};
        EXPECT_GE(b.x0, 0) << name;
        EXPECT_GE(b.y0, 0) << name;
        EXPECT_LE(b.x1, pageSizes[static_cast<std::size_t>(page)].first) << name;
        EXPECT_LE(b.y1, pageSizes[static_cast<std::size_t>(page)].second) << name;
        boxes.push_back(b);
    }
    // Compares each pair once. The work grows with the square of the number of sprites, which also
    // holds for the shipped atlas.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            // Boxes that only touch are apart: one ending at 14 and one starting at 14 share no
            // pixel. One gap along either axis, or a different page, is enough.
            const bool apart =
                a.page != b.page || a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
}

// Gives each test its own folders and a set of options pointing at them. A test that needs other
// limits changes options_ before it bakes.
class AtlasBakerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name and the process id together keep tests that run at the same time in
        // separate processes out of each other's folders.
        root_ = fs::temp_directory_path() /
                ("ph_art_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "_" + std::to_string(getpid()));
        // Clears whatever an interrupted run may have left under the same name.
        fs::remove_all(root_);
        fs::create_directories(root_ / "src");
        options_.sourceDir = root_ / "src";
        options_.outDir = root_ / "out";
        options_.cacheDir = root_ / "cache";
    }
    void TearDown() override { fs::remove_all(root_); }

    // The relative path without its extension becomes the sprite's name in the atlas:
    // pets/cat/head.svg is looked up as pets/cat/head. Writing the same path again replaces the
    // source.
    fs::path Write(const std::string& relative, const std::string& text) {
        const fs::path path = root_ / "src" / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Makes a new baker for each call, so what one bake passes to the next lies on disk and not in
    // an object.
    artbaker::BakeReport Bake() const { return artbaker::AtlasBaker(options_).Bake(); }
    json Atlas() const { return json::parse(ReadAll(options_.outDir / "atlas.json")); }
    // The picture is used without a check, so the page must exist: call this only after a bake
    // that succeeded. Pages are numbered from 0.
    artbaker::Image Page(int index) const {
        return *artbaker::Image::LoadPng(options_.outDir / ("page" + std::to_string(index) + ".png"));
    }

    fs::path root_;
    artbaker::BakeOptions options_;
};

TEST_F(AtlasBakerTest, PacksEverySourceOntoPagesApartWithExtrudedEdges) {
    // Small pages force the set over several of them.
    options_.maxPageSize = 128;
    const std::string colours[] = {"#FF8A7A", "#A8E6CF", "#9AD3F5", "#FFE08A", "#C9B6F2"};
    int count = 0;
    // Four widths and three heights give 12 sprites. The widest takes 124 of the 128 pixels once
    // it has 2 of padding on each side.
    for (int w : {10, 37, 60, 120})
        for (int h : {8, 45, 90}) {
            Write("g" + std::to_string(w) + "/r" + std::to_string(h) + ".svg",
                  Rect(w, h, colours[count % 5]));
            ++count;
        }
    Write("pets/cat/head.svg", Rect(30, 20, "#FF8A7A"));

    const artbaker::BakeReport report = Bake();
    ASSERT_TRUE(report.ok()) << report.errors.front();
    EXPECT_EQ(report.sprites, count + 2) << "the head twice: as authored and close up";
    EXPECT_GT(report.pages, 1);
    ExpectSpritesInsidePagesAndApart(options_.outDir, 2);

    const json atlas = Atlas();
    EXPECT_EQ(atlas.at("pages").size(), static_cast<std::size_t>(report.pages));
    const json& head = atlas.at("sprites").at("pets/cat/head");
    EXPECT_EQ(head.at("w"), 30);
    EXPECT_EQ(head.at("h"), 20);

    // The sprite's own pixels and both padding pixels outside each edge carry its colour.
    const artbaker::Image page = Page(head.at("page"));
    const int x = head.at("x");
    const int y = head.at("y");
    // The sprite covers columns 0 to 29 and rows 0 to 19. The points are its middle, the nearest
    // padding pixel on the left, the two outermost padding corners, and the second padding row
    // under its last column.
    for (const auto& [px, py] :
         {std::pair{x + 15, y + 10}, {x - 1, y}, {x - 2, y - 2}, {x + 31, y + 21}, {x + 29, y + 21}}) {
        const std::uint8_t* p = page.Pixel(px, py);
        EXPECT_EQ(p[0], 0xFF) << px << "," << py;
        EXPECT_EQ(p[1], 0x8A) << px << "," << py;
        EXPECT_EQ(p[2], 0x7A) << px << "," << py;
        EXPECT_EQ(p[3], 0xFF) << px << "," << py;
    }
}

TEST_F(AtlasBakerTest, PetPartsAndPadsAreBakedAgainCloseUpOnPagesOfTheirOwn) {
    // With this folder set, the bake also writes an atlas at half size, which the end of the test
    // reads.
    options_.halfOutDir = root_ / "half";
    Write("pets/cat/head.svg", Rect(10, 20, "#FF8A7A"));
    Write("pets/cat/avatar.svg", Rect(10, 10, "#FF8A7A"));
    Write("pets/dog/head.svg", Rect(10, 20, "#A8E6CF"));
    Write("pads/stars/pad.svg", Rect(5, 5, "#FFE08A"));
    Write("pads/stars/button.svg", Rect(5, 5, "#FFE08A"));
    Write("ui/panel.svg", Rect(10, 10, "#FFF4E0"));
    ASSERT_TRUE(Bake().ok());

    struct Case {
        const char* sprite;
        int w, h, pw, ph;  // pw, ph 0: the page holds it as authored
    };
    // A close-up copy keeps the authored size in w and h and gives its size on the page in pw and
    // ph, here 2.6 times as large: 10 x 20 becomes 26 x 52, and 5 x 5 becomes 13 x 13.
    const Case full[] = {
        {"pets/cat/head", 10, 20, 0, 0},           {"closeup/pets/cat/head", 10, 20, 26, 52},
        {"closeup/pets/dog/head", 10, 20, 26, 52}, {"closeup/pads/stars/pad", 5, 5, 13, 13},
    };
    const json sprites = Atlas().at("sprites");
    for (const Case& c : full) {
        SCOPED_TRACE(c.sprite);
        ASSERT_TRUE(sprites.contains(c.sprite));
        const json& s = sprites.at(c.sprite);
        EXPECT_EQ(s.at("w"), c.w);
        EXPECT_EQ(s.at("h"), c.h);
        EXPECT_EQ(s.value("pw", 0), c.pw);
        EXPECT_EQ(s.value("ph", 0), c.ph);
    }
    for (const char* never : {"closeup/pets/cat/avatar", "closeup/pads/stars/button", "closeup/ui/panel"})
        EXPECT_FALSE(sprites.contains(never)) << never << " is only ever drawn small";

    // Each kind close up is read only when a screen shows it.
    const int cat = sprites.at("closeup/pets/cat/head").at("page"), dog = sprites.at("closeup/pets/dog/head").at("page");
    const int pad = sprites.at("closeup/pads/stars/pad").at("page"), room = sprites.at("pets/cat/head").at("page");
    EXPECT_NE(cat, dog);
    EXPECT_NE(cat, pad);
    EXPECT_NE(cat, room);
    ExpectSpritesInsidePagesAndApart(options_.outDir, 2);

    // Drawn at the zoom, not stretched: the enlarged head is its colour all over.
    const json& head = sprites.at("closeup/pets/cat/head");
    const artbaker::Image page = Page(cat);
    // One pixel in from each corner of the 26 x 52 picture, and its middle.
    for (const auto& [px, py] : {std::pair{1, 1}, {24, 1}, {1, 50}, {24, 50}, {13, 26}}) {
        const std::uint8_t* p = page.Pixel(head.at("x").get<int>() + px, head.at("y").get<int>() + py);
        EXPECT_EQ(p[0], 0xFF) << px << "," << py;
        EXPECT_EQ(p[1], 0x8A) << px << "," << py;
    }
    const json half = json::parse(ReadAll(options_.halfOutDir / "atlas.json")).at("sprites").at("closeup/pets/cat/head");
    // Only the size on the page is halved, from 26 to 13; the authored width stays 10, so layout
    // is the same with either atlas.
    EXPECT_EQ(half.at("w"), 10);
    EXPECT_EQ(half.at("pw"), 13);
}

TEST_F(AtlasBakerTest, OnlySpritesWithNoSeeThroughPixelAreMarkedOpaque) {
    Write("room/wall.svg", Rect(40, 30, "#FFF4E0"));
    Write("room/glass.svg", Rect(40, 30, "#FFF4E0\" fill-opacity=\"0.5"));
    Write("room/round.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
          "<circle cx=\"20\" cy=\"20\" r=\"20\" fill=\"#FF8A7A\"/></svg>\n");
    ASSERT_TRUE(Bake().ok());
    const json sprites = Atlas().at("sprites");
    // The mark is written only for sprites that earn it: the other two lack the key altogether
    // instead of holding false.
    EXPECT_EQ(sprites.at("room/wall").value("opaque", false), true);
    EXPECT_FALSE(sprites.at("room/glass").contains("opaque"));
    EXPECT_FALSE(sprites.at("room/round").contains("opaque")) << "its corners are clear";
}

TEST_F(AtlasBakerTest, PivotAndSliceComeFromTheRootElement) {
    struct Case {
        const char* name;
        const char* attributes;
        float pivotX, pivotY;
        std::optional<std::array<int, 4>> slice;
    };
    // Without attributes a sprite has its pivot in the middle and no slice. The last row shows
    // that commas serve as well as spaces, and single quotes as well as double ones.
    const Case cases[] = {
        {"plain", "", 0.5f, 0.5f, std::nullopt},
        {"feet", "data-pivot=\"0.5 0.0\"", 0.5f, 0.0f, std::nullopt},
        {"panel", "data-slice=\"36 36 36 46\"", 0.5f, 0.5f, std::array{36, 36, 36, 46}},
        {"both", "data-slice='1, 2, 3, 4' data-pivot='0.25,1'", 0.25f, 1.0f, std::array{1, 2, 3, 4}},
    };
    for (const Case& c : cases)
        Write(std::string("ui/") + c.name + ".svg", Rect(100, 120, "#FFF4E0", c.attributes));

    ASSERT_TRUE(Bake().ok());
    const json sprites = Atlas().at("sprites");
    for (const Case& c : cases) {
        const json& s = sprites.at(std::string("ui/") + c.name);
        EXPECT_FLOAT_EQ(s.at("pivot")[0].get<float>(), c.pivotX) << c.name;
        EXPECT_FLOAT_EQ(s.at("pivot")[1].get<float>(), c.pivotY) << c.name;
        if (c.slice) {
            EXPECT_EQ(s.at("slice").get<std::vector<int>>(),
                      std::vector<int>(c.slice->begin(), c.slice->end()))
                << c.name;
        } else {
            EXPECT_FALSE(s.contains("slice")) << c.name;
        }
    }
}

TEST_F(AtlasBakerTest, BadSourceFailsNamingTheFileAndKeepsThePreviousAtlas) {
    // Makes the 300 px wide case too big even before its padding is added.
    options_.maxPageSize = 256;
    struct Case {
        const char* label;
        std::string text;
        const char* says;
    };
    // Borders of 6 and 6 need 12 pixels where the picture is only 10 wide. An unknown data-
    // attribute is an error too, so a misspelt one is not silently ignored.
    const Case cases[] = {
        {"unclosed tag", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect",
         "XML parse error"},
        {"not svg", "<html></html>", "not <svg>"},
        {"pivot out of range", Rect(10, 10, "#FFF4E0", "data-pivot=\"0.5 1.5\""), "data-pivot"},
        {"pivot one number", Rect(10, 10, "#FFF4E0", "data-pivot=\"0.5\""), "data-pivot"},
        {"slice three numbers", Rect(10, 10, "#FFF4E0", "data-slice=\"1 2 3\""), "data-slice"},
        {"slice negative", Rect(10, 10, "#FFF4E0", "data-slice=\"1 -2 3 4\""), "data-slice"},
        {"slice wider than image", Rect(10, 10, "#FFF4E0", "data-slice=\"6 1 6 1\""), "do not fit"},
        {"misspelt metadata", Rect(10, 10, "#FFF4E0", "data-pivto=\"0 0\""), "data-pivto"},
        {"too big for a page", Rect(300, 10, "#FFF4E0"), "does not fit on a 256 px page"},
    };
    // A good bake comes first, so that there is an atlas to keep. Each failing bake must then
    // leave atlas.json as it was, byte for byte.
    Write("ui/good.svg", Rect(10, 10, "#A8E6CF"));
    ASSERT_TRUE(Bake().ok());
    const std::string before = ReadAll(options_.outDir / "atlas.json");

    for (const Case& c : cases) {
        // Every case overwrites the same file, so one source is broken at a time and exactly one
        // error is expected.
        const fs::path bad = Write("ui/bad.svg", c.text);
        const artbaker::BakeReport report = Bake();
        ASSERT_EQ(report.errors.size(), 1u) << c.label;
        EXPECT_NE(report.errors[0].find(bad.string()), std::string::npos)
            << c.label << ": " << report.errors[0];
        EXPECT_NE(report.errors[0].find(c.says), std::string::npos) << c.label << ": " << report.errors[0];
        EXPECT_EQ(ReadAll(options_.outDir / "atlas.json"), before) << c.label;
    }
}

TEST_F(AtlasBakerTest, OnlyChangedSourcesAreRasterisedAgain) {
    // A 40 px sprite takes 44 with its padding, and two side by side would need 88.
    options_.maxPageSize = 64;  // one sprite a page, to see stale pages go
    Write("a.svg", Rect(40, 40, "#FF8A7A"));
    Write("b.svg", Rect(40, 40, "#A8E6CF"));
    Write("c/d.svg", Rect(40, 40, "#9AD3F5"));

    EXPECT_EQ(Bake().rasterised, 3);
    const std::string first = ReadAll(options_.outDir / "atlas.json");

    const artbaker::BakeReport unchanged = Bake();
    EXPECT_TRUE(unchanged.ok());
    EXPECT_EQ(unchanged.rasterised, 0);
    // The same bytes come out whether the pictures were drawn anew or taken from the cache.
    EXPECT_EQ(ReadAll(options_.outDir / "atlas.json"), first);

    // Only the height changes, from 40 to 30, so the other two sources still come from the cache.
    Write("b.svg", Rect(40, 30, "#A8E6CF"));
    EXPECT_EQ(Bake().rasterised, 1);
    EXPECT_EQ(Atlas().at("sprites").at("b").at("h"), 30);

    fs::remove(options_.sourceDir / "c" / "d.svg");
    const artbaker::BakeReport fewer = Bake();
    EXPECT_EQ(fewer.rasterised, 0);
    EXPECT_EQ(fewer.pages, 2);
    EXPECT_FALSE(Atlas().at("sprites").contains("c/d"));
    // Two sprites now fill page0 and page1, so the third page of the earlier bakes has to be
    // deleted.
    EXPECT_FALSE(fs::exists(options_.outDir / "page2.png"));
    // One entry is left for each remaining source: those of the old b.svg and of the removed d.svg
    // are gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(options_.cacheDir), fs::directory_iterator()), 2);
}

TEST_F(AtlasBakerTest, TransparentPixelsBesideASpriteTakeItsColour) {
    // A 4 x 4 coral square inside a transparent 8 x 8 image.
    Write("fx/dot.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
          "<rect x=\"2\" y=\"2\" width=\"4\" height=\"4\" fill=\"#FF8A7A\"/></svg>");
    ASSERT_TRUE(Bake().ok());
    const json dot = Atlas().at("sprites").at("fx/dot");
    const artbaker::Image page = Page(0);
    // Column 1, row 3 lies in the clear border, next to the square that starts at column 2.
    const std::uint8_t* beside = page.Pixel(dot.at("x").get<int>() + 1, dot.at("y").get<int>() + 3);
    // Fully clear, yet with the square's colour. Smooth scaling blends neighbouring pixels, and a
    // black one here would show as a dark fringe around the sprite.
    EXPECT_EQ(beside[3], 0);
    EXPECT_EQ(beside[0], 0xFF);
    EXPECT_EQ(beside[1], 0x8A);
    EXPECT_EQ(beside[2], 0x7A);
}

TEST_F(AtlasBakerTest, ToolExitsNonZeroNamingTheBrokenFile) {
    const fs::path bad = Write("ui/broken.svg", "<svg width=\"10\"");
    // Runs the built command-line tool instead of the class, so its argument handling, exit code
    // and error output are tested as well.
    const artbaker::SubprocessResult run =
        artbaker::RunSubprocess({(fs::path(PH_BINARY_DIR) / "tools" / "art_baker" / "art_baker").string(),
                                 "--source", options_.sourceDir.string(), "--out", options_.outDir.string(),
                                 "--cache", options_.cacheDir.string()});
    ASSERT_TRUE(run.started) << run.errorOutput;
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errorOutput.find(bad.string()), std::string::npos) << run.errorOutput;
}

TEST(BakedContentAtlas, EveryShippedSpriteIsInsideItsPageAndApart) {
    const fs::path atlasDir = fs::path(PH_BINARY_DIR) / "content" / "atlas";
    ASSERT_TRUE(fs::exists(atlasDir / "atlas.json"));
    ExpectSpritesInsidePagesAndApart(atlasDir, 2);
}

TEST(BakedContentAtlas, WhatAPetDrawsSharesOnePage) {
    std::ifstream in(fs::path(PH_BINARY_DIR) / "content" / "atlas" / "atlas.json");
    const json atlas = json::parse(in);
    // Sprites on one page can be drawn one after the other without changing the texture.
    std::map<int, std::vector<std::string>> pages;
    for (const auto& [name, sprite] : atlas["sprites"].items())
        if (artbaker::DrawnWithPets(name)) pages[sprite["page"].get<int>()].push_back(name);
    // Stops here on an empty map, since the failure message below reads its first entry.
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.size(), 1u) << "pet parts spread over " << pages.size() << " pages, first on page "
                                << pages.begin()->first << ": " << pages.begin()->second.front();
}

TEST(AtlasPacker, SpritesOfDifferentGroupsNeverShareAPage) {
    const artbaker::AtlasPacker packer(64, 1);
    // Room for all three on one page, yet the middle one is of another group.
    const artbaker::PackResult r = packer.Pack({{8, 8}, {8, 8}, {8, 8}}, {}, {0, 1, 0});
    ASSERT_EQ(r.pages.size(), 2u);
    // Placements keep the order of the input, while pages follow the groups: sprites 0 and 2 share
    // page 0 although sprite 1 stands between them.
    EXPECT_EQ(r.placements[0].page, 0);
    EXPECT_EQ(r.placements[2].page, 0);
    EXPECT_EQ(r.placements[1].page, 1);
}

TEST(BakedContentAtlas, ACareScreenOrMiniGameHasPagesOfItsOwn) {
    // Each size has its own atlas.json and pages, so both are checked.
    for (const char* dir : {"atlas", "atlas_half"}) {
        SCOPED_TRACE(dir);
        std::ifstream in(fs::path(PH_BINARY_DIR) / "content" / dir / "atlas.json");
        const json atlas = json::parse(in);
        std::map<int, std::map<std::string, std::string>> groups;  // page -> group -> a sprite of it
        // emplace keeps the first sprite of a group and ignores later ones, so the inner map's
        // size is the number of groups on that page.
        for (const auto& [name, sprite] : atlas["sprites"].items())
            groups[sprite["page"].get<int>()].emplace(artbaker::PageGroup(name), name);
        // The first and last entries belong to different groups whenever there is more than one,
        // so the message names two sprites that clash.
        for (const auto& [page, named] : groups)
            EXPECT_EQ(named.size(), 1u) << "page " << page << " mixes '" << named.begin()->second << "' and '"
                                        << named.rbegin()->second << "'";
        EXPECT_EQ(artbaker::PageGroup("services/bath/sponge"), "services/bath");
        EXPECT_EQ(artbaker::PageGroup("ui/panel"), "");
    }
}

}  // namespace
