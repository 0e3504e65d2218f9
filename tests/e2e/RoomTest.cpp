// A minute in the room through the real game: from the home screen into the
// room, two requests shown, one pet picked up and thrown, the room panned.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/TempDir.h"
#include "support/GameRun.h"

namespace {

using nlohmann::json;
using testing_support::First;
using testing_support::GameRun;
using testing_support::RunGame;

// Compares only the first eight bytes with the PNG signature, so a damaged image body would still
// pass. A missing file, or one shorter than eight bytes, leaves the stream failed after the read
// and gives false.
bool IsPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 8> magic{};
    in.read(magic.data(), magic.size());
    // The stream is tested first, so a partly filled array never counts as a match. The signature
    // holds no zero byte, so comparing it as a C string covers all eight bytes.
    return in && std::string(magic.data(), 8) == "\x89PNG\r\n\x1a\n";
}

// The node of the n-th dump event.
json Dumped(const GameRun& run, int n) {
    // The countdown sits behind the && and so moves only on dump events. With n = 1 the first dump
    // sees 1 and leaves 0, and the second dump is returned.
    for (const json& e : run.events)
        if (e["kind"] == "dump" && n-- == 0) return e["tree"];
    // With too few dumps the caller gets an empty object; looking up a key in it gives null, so
    // the comparisons with state and body names fail.
    return json::object();
}

TEST(RoomE2E, PetsSpeakAndAThrownPetLandsOnTheFloor) {
    TempDir dir;
    // The three dump commands are read back by position as 0, 1 and 2, so adding or moving one
    // means renumbering the Dumped calls below. The second comes right after the throw and the
    // third four seconds later, which is what separates the flight from the landing.
    GameRun run = RunGame(dir,
                          "wait-until screen HomeUI 15\n"
                          "wait 1.5\n"
                          "tap-node Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn\n"
                          "wait-until screen GamePlayUI 5\n"
                          "wait 1\n"
                          "speak 0 clear\n"
                          "speak 1 happy\n"
                          "wait 1\n"
                          "screenshot bubbles\n"
                          "dump Map/Pet[0]\n"
                          "drag-node Map/Pet[1] Map/Room/Background/WallTop[7] 0.5\n"
                          "dump Map/Pet[1]\n"
                          "wait 4\n"
                          "dump Map/Pet[1]\n"
                          "drag 540 900 140 900 1\n"
                          "wait 55\n"
                          "screenshot later\n"
                          "quit\n",
                          "--pref pet_cat=1 --pref pet_dog=1 --pref pet_bunny=1");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_FALSE(First(run, [](const json& e) { return e["kind"] == "log" && e["level"] == "error"; }));

    json asking = Dumped(run, 0)["components"];
    EXPECT_EQ(asking["Character"]["speakingBox"], "Map/Pet/SpeakingBox") << "the care request is showing";
    EXPECT_EQ(asking["CharacterControl"]["state"], "Free");

    json thrown = Dumped(run, 1)["components"];
    EXPECT_EQ(thrown["Rigidbody2D"]["bodyType"], "Dynamic");
    EXPECT_EQ(thrown["CharacterControl"]["state"], "Free");
    EXPECT_EQ(thrown["Character"]["speakingBox"], nullptr) << "picking it up burst its bubble";

    json landed = Dumped(run, 2);
    // Dynamic in the dump before and Kinematic here: the body type has to change back within the
    // four seconds waited.
    EXPECT_EQ(landed["components"]["Rigidbody2D"]["bodyType"], "Kinematic");
    float y = landed["position"][1].get<float>();
    EXPECT_LT(y, -5.2f) << "on the floor";
    EXPECT_GT(y, -9.6f);

    EXPECT_TRUE(IsPng(dir / "shots/bubbles.png"));
    EXPECT_TRUE(IsPng(dir / "shots/later.png"));
}

}  // namespace
