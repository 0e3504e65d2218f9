/*
 * Checks when a pet's own audio source may play an effect: refused on the bare home screen,
 * allowed once the GamePlayUI overlay is open, refused while effects are muted and again after
 * EatUI has taken the overlay's place.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/home/HomeScreenFixture.h"
#include "game/ui/StaticClass.h"

using namespace eng;
using game::StaticClass;

namespace {
using PetSoundTest = home_test::HomeScreenFixture;
}

TEST_F(PetSoundTest, APetsOwnSoundPlaysOnlyWhileTheOverlayIsOpenAndSoundIsOn) {
    WriteStandIn(StaticClass::GamePlayUI);
    WriteStandIn(StaticClass::EatUI);
    auto* pet = GameObject::Create("Pet")->AddComponent<AudioSource>();
    // Stops the source first, so a clip still sounding from an earlier call cannot count as heard.
    auto heard = [&](int index) {
        pet->Stop();
        audio->PlaySFXWithAudioSource(pet, index);
        return pet->isPlaying() && pet->currentClip()->name() == "sfx_" + std::to_string(index);
    };

    EXPECT_FALSE(heard(22)) << "the home screen is no room view";
    screens->OpenUI(StaticClass::GamePlayUI);
    EXPECT_TRUE(heard(22));
    EXPECT_TRUE(audio->listAudioSourceSFX.empty()) << "on the pet's source, not the pool";

    // The argument means muted: true silences effects, false brings them back.
    audio->ControlSFX(true);
    EXPECT_FALSE(heard(7));
    audio->ControlSFX(false);

    // A care service closes the overlay while it runs.
    screens->CloseUI(StaticClass::GamePlayUI);
    screens->OpenUI(StaticClass::EatUI, {}, game::CanvasManager::kInFront, false);
    EXPECT_FALSE(heard(7));
}
