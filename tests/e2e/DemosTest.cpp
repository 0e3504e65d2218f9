// Every scripted demo runs to its end as its Run line says: a fixed seed,
// the prefs it names, a fresh data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/TempDir.h"
#include "support/GameRun.h"

namespace {

struct Demo {
    std::string script;
    std::string runLine;  // the comment's Run line with its continuations
};

// Keeps the whole script for the run and collects the Run line from the comment block at its top.
// From the line holding "Run:" on, each further comment line is added without its # and with a
// space after it, so options on continuation lines are found too.
Demo ReadDemo(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    Demo demo{all.str(), ""};
    std::istringstream lines(demo.script);
    std::string line;
    bool inRun = false;
    // Reading stops at the first line that does not start with #, so a "Run:" further down in the
    // script is ignored.
    while (std::getline(lines, line) && line.rfind('#', 0) == 0) {
        if (line.find("Run:") != std::string::npos) inRun = true;
        if (inRun) demo.runLine += line.substr(1) + " ";
    }
    return demo;
}

std::vector<std::string> DemoFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PH_SOURCE_DIR) + "/content/demos"))
        files.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting keeps the order of the tests the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

class Demos : public ::testing::TestWithParam<std::string> {};

TEST_P(Demos, RunsToItsEndWithTheSeedOfItsRunLine) {
    const std::string name = GetParam();
    Demo demo = ReadDemo(std::string(PH_SOURCE_DIR) + "/content/demos/" + name);
    std::smatch seed;
    ASSERT_TRUE(std::regex_search(demo.runLine, seed, std::regex(R"(--seed (\d+))")))
        << name << " has no fixed seed on its Run line";
    // Only the --pref options are carried over as text, each with a leading space, as in " --pref
    // pet_cat=1 --pref rate=1". The seed goes to RunGame as a number of its own.
    std::string prefs;
    const std::regex pref(R"(--pref \S+)");
    for (std::sregex_iterator it(demo.runLine.begin(), demo.runLine.end(), pref), end; it != end; ++it)
        prefs += " " + it->str();
    TempDir dir;
    testing_support::GameRun run = testing_support::RunGame(dir, demo.script, prefs, std::stoi(seed[1]));
    EXPECT_EQ(run.exitCode, 0);
    // A run can exit with 0 and still have logged errors. ADD_FAILURE does not stop the loop, so
    // every error event is listed.
    for (const auto& e : run.events)
        if (e["kind"] == "error") ADD_FAILURE() << e.dump();
}

// Test names may hold only letters, digits and underscores, so "fever.script" becomes
// "fever_script". Two files that differ only in punctuation would end up with the same name, which
// the test library rejects.
INSTANTIATE_TEST_SUITE_P(Content, Demos, ::testing::ValuesIn(DemoFiles()), [](const auto& info) {
    std::string id = info.param;
    for (char& c : id)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return id;
});

}  // namespace
