/*
 * Checks text files and the data folder against a real temporary directory. WriteAtomic must
 * either replace the whole file or fail and leave no trace, which the tests see by counting folder
 * entries and logged errors. DataFolder builds paths from plain names only, and on opening it
 * clears what killed writes left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/TextFile.h"

namespace {

namespace fs = std::filesystem;

// Looks at one level only and counts hidden files and folders too, so a leftover temporary shows
// up in the number.
int EntriesIn(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST(TextFile, SavingTwiceLeavesOnlyTheSecondText) {
    TempDir dir;
    const std::string path = dir / "Cat.txt";
    EXPECT_FALSE(eng::TextFile::Exists(path));
    ASSERT_TRUE(eng::TextFile::WriteAtomic(path, R"({"skinName":"Cat","skinPad":"pad/heart-long-name"})"));
    // Shorter than the first text, so any tail left from the old file would show in the
    // comparison.
    ASSERT_TRUE(eng::TextFile::WriteAtomic(path, R"({"skinName":"Cat","skinPad":"pad/dot"})"));
    EXPECT_TRUE(eng::TextFile::Exists(path));
    EXPECT_EQ(eng::TextFile::ReadAll(path), R"({"skinName":"Cat","skinPad":"pad/dot"})");
    EXPECT_EQ(EntriesIn(dir.path()), 1);  // no temporary left behind
}

TEST(TextFile, TextRoundTripsByteForByte) {
    TempDir dir;
    const std::string path = dir / "pet.txt";
    // The length 11 covers the text up to the line feed: 3 letters, 2 bytes, a space, 4 bytes and
    // the line feed. The zero byte is added as a string of its own, because a plain literal would
    // end at it.
    const std::string text = std::string("caf\xc3\xa9 \xf0\x9f\x90\xbe\n", 11) + std::string(1, '\0') + "end";
    ASSERT_TRUE(eng::TextFile::WriteAtomic(path, text));
    EXPECT_EQ(eng::TextFile::ReadAll(path), text);
    // An empty file reads as an empty string, which is a different answer from the nullopt of a
    // missing one.
    ASSERT_TRUE(eng::TextFile::WriteAtomic(path, ""));
    EXPECT_EQ(eng::TextFile::ReadAll(path), "");
}

TEST(TextFile, MissingFileReadsAsNothingWithoutAnError) {
    TempDir dir;
    eng::LogCapture log;
    EXPECT_EQ(eng::TextFile::ReadAll(dir / "absent.txt"), std::nullopt);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
}

TEST(TextFile, FailedWriteIsReportedAndLeavesNothingBehind) {
    TempDir dir;
    eng::LogCapture log;
    EXPECT_FALSE(eng::TextFile::WriteAtomic(dir / "no-such-folder/pet.txt", "x"));

    fs::create_directory(dir / "taken");  // a folder in the way of the target
    // The folder has something in it, so it cannot be replaced by a rename and must survive the
    // failed write.
    fs::create_directory(dir / "taken/inside");
    EXPECT_FALSE(eng::TextFile::WriteAtomic(dir / "taken", "x"));
    EXPECT_TRUE(fs::is_directory(dir / "taken/inside"));
    EXPECT_EQ(EntriesIn(dir.path()), 1);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 2);
    EXPECT_EQ(eng::TextFile::ReadAll(dir / "taken"), std::nullopt);
}

TEST(DataFolder, OverrideIsCreatedAndMadeAbsolute) {
    TempDir dir;
    // Neither level exists yet, so both have to be made, and the trailing slash must not show up
    // in Root.
    eng::DataFolder folder = eng::DataFolder::Open(dir / "nested/data/");
    EXPECT_TRUE(fs::is_directory(dir / "nested/data"));
    EXPECT_EQ(folder.Root(), dir / "nested/data");
    EXPECT_EQ(folder.PathFor("prefs.sqlite"), dir / "nested/data/prefs.sqlite");

    fs::path previous = fs::current_path();
    fs::current_path(dir.path());
    eng::DataFolder relative = eng::DataFolder::Open("rel");
    // The working directory belongs to the whole process, so it is put back before the check. Root
    // can then only be right if it was made absolute during Open.
    fs::current_path(previous);
    EXPECT_EQ(relative.Root(), fs::path(dir / "rel").lexically_normal().string());
}

TEST(DataFolder, NamesMustStayInsideTheFolder) {
    TempDir dir;
    eng::DataFolder folder = eng::DataFolder::Open(dir.path());
    // The backslash is refused as well, even where the system allows it in file names.
    for (const char* name : {"../x", "/etc/passwd", "a/b", "..", ".", "", "a\\b", "x/../../y"}) {
        SCOPED_TRACE(name);
        eng::LogCapture log;
        EXPECT_EQ(folder.PathFor(name), "");
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
    }
    // The length is given so that the zero byte and the letter after it are part of the name.
    EXPECT_EQ(folder.PathFor(std::string_view("a\0b", 3)), "");
    // Dots inside a plain name cannot leave the folder.
    EXPECT_EQ(folder.PathFor("Cat..v2.txt"), dir / "Cat..v2.txt");
}

}  // namespace

TEST(DataFolder, OpeningRemovesTemporariesOfKilledWritesOnly) {
    TempDir dir;
    eng::LogCapture log;
    struct Entry {
        const char* name;
        bool removed;
    };
    // What is removed has a leading dot and ends in a dot and exactly six letters or digits. Ab12
    // is too short, Ab-2Cd has a dash in it, and each of them must stay.
    const Entry entries[] = {
        {".cat.txt.Ab12Cd", true},        // a look file's write killed before its rename
        {".settings.json.x9Y8z7", true},
        {"cat.txt", false},
        {".cat.txt", false},              // not a temporary name
        {".cat.txt.Ab12", false},
        {"notes.txt.Ab12Cd", false},      // not hidden
        {".cat.txt.Ab-2Cd", false},
    };
    for (const Entry& e : entries) ASSERT_TRUE(eng::TextFile::WriteAtomic(dir / e.name, "x"));
    // The name fits the pattern, so only its being a folder keeps it.
    fs::create_directory(dir / ".folder.Ab12Cd");

    eng::DataFolder::Open(dir.path());
    for (const Entry& e : entries) EXPECT_EQ(fs::exists(dir / e.name), !e.removed) << e.name;
    EXPECT_TRUE(fs::is_directory(dir / ".folder.Ab12Cd")) << "only files are removed";
    // One warning for each of the two files removed.
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Warning), 2);
}
