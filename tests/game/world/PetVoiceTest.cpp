// Every kind of pet in the shipped catalogue sounds like itself: its voice
// clips play at a pitch no other kind shares.
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "game/world/RoomFixture.h"

namespace {

using PetVoiceTest = room_test::RoomFixture;

TEST_F(PetVoiceTest, EachKindOfPetHasAVoiceOfItsOwn) {
    std::ifstream in(PH_SOURCE_DIR "/content/data/PetData.json");
    ASSERT_TRUE(in);
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    std::map<std::string, float> pitch;
    for (const auto& row : catalogue.at("listPet")) {
        std::string kind = row.at("skin").at("skinName");
        game::Character* pet = AddPet({0, -7}, kind);
        ASSERT_NE(pet->curAudioSource, nullptr) << kind;
        pitch[kind] = pet->curAudioSource->pitch;
    }
    // With fewer than two kinds the pair loop below would check nothing.
    ASSERT_GE(pitch.size(), 2u);
    // A semitone is a ratio of 2^(1/12), about 1.0595; the factor 0.999 below lowers the limit to
    // about 1.0584 to allow for float rounding.
    const double semitone = std::pow(2.0, 1.0 / 12);
    for (const auto& [kind, p] : pitch) {
        for (const auto& [other, q] : pitch) {
            // Skips a kind against itself and takes each pair once; max over min makes the order
            // of the two irrelevant.
            if (kind >= other) continue;
            EXPECT_GE(std::max(p, q) / std::min(p, q), semitone * 0.999) << kind << " and " << other << " sound alike";
        }
    }
    EXPECT_EQ(AddPet({0, -7}, "dragon")->curAudioSource->pitch, 1.0f) << "an unknown kind keeps the clips as built";
}

}  // namespace
