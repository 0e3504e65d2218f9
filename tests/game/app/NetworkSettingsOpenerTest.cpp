/*
 * Checks how a program is looked up on a PATH-style string, using files in temporary folders, and
 * that opening the settings in headless mode writes an event, which is read back from a JSON-lines
 * file.
 */
#include <sys/stat.h>

#include <fstream>

#include "engine/app/AppServices.h"
#include "engine/app/EventStream.h"
#include "engine/platform/TempDir.h"
#include "game/app/GameCommands.h"
#include "game/app/NetworkSettingsOpener.h"
#include "support/EngineTest.h"

using game::NetworkSettingsOpener;

namespace {

void MakeFile(const std::string& path, bool executable) {
    // The temporary stream closes at the end of this statement, so the file exists when chmod sets
    // its mode.
    std::ofstream(path) << "#!/bin/sh\n";
    chmod(path.c_str(), executable ? 0755 : 0644);
}

TEST(NetworkSettingsOpener, FindsOnlyExecutableFilesInAbsoluteFolders) {
    TempDir a, b;
    MakeFile(a / "gnome-control-center", false);  // not executable: skipped
    MakeFile(b / "gnome-control-center", true);
    std::filesystem::create_directories(a / "sub");
    // The search has to pass a relative entry, an empty one between the two colons, and a folder
    // whose file cannot be executed before it reaches the match in b.
    std::string path = "relative/bin::" + a.path() + ":" + b.path();
    EXPECT_EQ(NetworkSettingsOpener::FindOnPath("gnome-control-center", path), b / "gnome-control-center");
    EXPECT_EQ(NetworkSettingsOpener::FindOnPath("gnome-control-center", a.path()), "");
    EXPECT_EQ(NetworkSettingsOpener::FindOnPath("sub", a.path()), "") << "a folder is no program";
    EXPECT_EQ(NetworkSettingsOpener::FindOnPath("../x", b.path()), "");
    EXPECT_EQ(NetworkSettingsOpener::FindOnPath("gnome-control-center", ""), "");
}

TEST(NetworkSettingsOpener, HeadlessOnlyAnnouncesIt) {
    TempDir dir;
    eng::LaunchOptions options;
    options.headless = true;
    options.dataDir = dir.path();
    eng::AppServices::Init(options);
    std::string file = dir / "events.jsonl";
    ASSERT_TRUE(eng::EventStream::Open(file));
    EXPECT_TRUE(NetworkSettingsOpener::Open());
    // Closed before reading, so the event is in the file by then.
    eng::EventStream::Close();
    eng::AppServices::Shutdown();
    std::ifstream in(file);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    auto e = nlohmann::json::parse(line);
    EXPECT_EQ(e["kind"], "open_settings");
    EXPECT_EQ(e["name"], "network");
}

}  // namespace
