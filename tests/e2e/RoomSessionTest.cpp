// Ten minutes in a full room (six pets, four pieces), sampled every second,
// with a pet thrown every half minute: every pet stays on the floor the
// player can reach, comes back within five seconds when it leaves it, never
// hangs in the air, and no two bubbles cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/LiveGame.h"
#include "engine/platform/TempDir.h"

namespace {

using nlohmann::json;

constexpr int kPets = 6;
constexpr int kSeconds = 600;
constexpr float kWallLine = -5.45f;  // above it a pet is up the wall

struct Box {
    float left, bottom, right, top;
    float Area() const { return std::max(0.0f, right - left) * std::max(0.0f, top - bottom); }
};

float Overlap(const Box& a, const Box& b) {
    return std::max(0.0f, std::min(a.right, b.right) - std::max(a.left, b.left)) *
           std::max(0.0f, std::min(a.top, b.top) - std::max(a.bottom, b.bottom));
}

std::string PetPath(int i) { return "Map/Pet[" + std::to_string(i) + "]"; }

TEST(RoomSessionE2E, TenMinutesWithSixPetsKeepPetsInReachOnTheFloorAndBubblesApart) {
    TempDir dir;
    e2e::LiveGame game(dir, {"--pref", "pet_cat=1", "--pref", "pet_dog=1", "--pref", "pet_bunny=1", "--pref",
                             "pet_bear=1", "--pref", "pet_panda=1", "--pref", "pet_fox=1", "--pref",
                             "fur_cushion=1", "--pref", "fur_trampoline=1", "--pref", "fur_sofa=1", "--pref",
                             "fur_bookshelf=1"});
    ASSERT_TRUE(game.Run("wait-until screen HomeUI 20"));
    ASSERT_TRUE(game.Run("wait 1"));
    ASSERT_TRUE(game.Run("tap-node Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn"));
    ASSERT_TRUE(game.Run("wait-until screen GamePlayUI 5"));
    ASSERT_TRUE(game.Run("wait 3"));
    ASSERT_TRUE(game.Run("dump Map/Room/RoomBounds"));
    const json band = game.LastDump()["components"]["RoomBounds"];
    const float left = band["left"].get<float>(), right = band["right"].get<float>();
    ASSERT_LT(left, right);

    int outside = 0, samples = 0, worstOutside = 0, worstAloft = 0, coveredPairs = 0;
    std::vector<int> outsideRun(kPets, 0), aloftRun(kPets, 0);
    for (int second = 0; second < kSeconds; ++second) {
        ASSERT_TRUE(game.Run("wait 1")) << "second " << second;
        std::vector<Box> bubbles;
        for (int i = 0; i < kPets; ++i) {
            ASSERT_TRUE(game.Run("dump " + PetPath(i)));
            const json pet = game.LastDump();
            const float x = pet["position"][0].get<float>(), y = pet["position"][1].get<float>();
            const std::string state = pet["components"]["CharacterControl"]["state"];
            ++samples;
            // A pet held by a finger may be anywhere the finger is; on furniture it is where the piece is.
            const bool busy = state != "Free";
            const bool in = busy || (x >= left - 0.3f && x <= right + 0.3f);
            outside += in ? 0 : 1;
            outsideRun[size_t(i)] = in ? 0 : outsideRun[size_t(i)] + 1;
            worstOutside = std::max(worstOutside, outsideRun[size_t(i)]);
            const bool aloft = !busy && y > kWallLine;
            aloftRun[size_t(i)] = aloft ? aloftRun[size_t(i)] + 1 : 0;
            worstAloft = std::max(worstAloft, aloftRun[size_t(i)]);
            if (pet["components"]["Character"]["speakingBox"].is_null()) continue;
            for (const json& child : pet["children"])
                if (child["name"] == "SpeakingBox" && child["active"].get<bool>()) {
                    const json& b = child["components"]["SpeakingBox"];
                    if (b["character"].is_null()) continue;  // leaving: its pet let it go
                    bubbles.push_back({b["boxLeft"].get<float>(), b["boxBottom"].get<float>(),
                                       b["boxRight"].get<float>(), b["boxTop"].get<float>()});
                }
        }
        for (size_t a = 0; a < bubbles.size(); ++a)
            for (size_t b = 0; b < a; ++b) {
                const float smaller = std::min(bubbles[a].Area(), bubbles[b].Area());
                if (smaller > 0 && Overlap(bubbles[a], bubbles[b]) > 0.1f * smaller) {
                    ++coveredPairs;
                    ADD_FAILURE() << "second " << second << ": bubbles " << bubbles[a].left << "," << bubbles[a].bottom
                                  << " and " << bubbles[b].left << "," << bubbles[b].bottom;
                }
            }
        // Every half minute a pet is flung up the wall, as a player would.
        if (second % 30 == 15) {
            const std::string path = PetPath((second / 30) % kPets);
            ASSERT_TRUE(game.Run("pan-to " + path));
            ASSERT_TRUE(game.Run("dump " + path));
            const json at = game.LastDump()["screen"];
            if (!at.is_null() && game.LastDump()["components"]["CharacterControl"]["state"] == "Free") {
                const int x = static_cast<int>(at[0].get<float>()), y = static_cast<int>(at[1].get<float>());
                const int toX = second % 60 == 15 ? x + 350 : x - 350;
                game.Run("drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(toX) + " 700 0.3");
            }
        }
    }
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_LE(outside, samples / 100) << "pets out of reach in " << outside << " of " << samples << " samples";
    EXPECT_LE(worstOutside, 5) << "seconds a pet stayed out of reach";
    EXPECT_LE(worstAloft, 3) << "seconds a free pet stayed above the floor";
    EXPECT_EQ(coveredPairs, 0) << "samples with two bubbles covering each other";
}

}  // namespace
