#pragma once
// The mini game screens from their real layouts over the care-screen
// fixture, with the shipped catalogues loaded (the drive roads come from
// them) and the sound manager on the null device.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/data/StaticDataManager.h"
#include "game/services/framework/ServiceFixture.h"
#include "game/ui/StaticClass.h"

namespace minigame_test {

class MinigameTest : public service_test::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        AddAudio();
        game::StaticDataManager::SetContentRoot(PH_CONTENT_DIR);
        catalogue = eng::GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
        catalogue->StartCoroutine(catalogue->LoadData());
        Frames(8);
        ASSERT_TRUE(catalogue->IsDataLoaded);
    }

    // Frames until the condition holds, at most `seconds`; the seconds waited.
    static double Until(const std::function<bool()>& done, double seconds) {
        double waited = 0;
        while (!done() && waited < seconds) {
            Frames(1);
            waited += 1.0 / 60;
        }
        return waited;
    }

    game::StaticDataManager* catalogue = nullptr;
};

}  // namespace minigame_test
