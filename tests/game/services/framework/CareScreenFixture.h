#pragma once
// One care screen from its real layout, with its target and tools as the
// service types them, and the checks every service's ways out share. Each
// service's fixture derives from it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "game/services/CharacterUI.h"
#include "game/services/DragToolUI.h"
#include "game/services/framework/ServiceFixture.h"
#include "game/ui/StaticClass.h"

namespace service_test {

template <class Screen, class Target>
class CareScreenTest : public ServiceTest {
protected:
    Screen* OpenScreen(const game::PetSkinSave& look) {
        screen = Open<Screen>(Screen::kTypeName, {look}, false);
        return screen;
    }
    // Tool i of the step order, as the service types it.
    template <class Tool = game::DragToolUI>
    Tool& ToolAt(int i) const {
        return *dynamic_cast<Tool*>(screen->Tool[static_cast<size_t>(i)]);
    }
    Target& pet() const { return *dynamic_cast<Target*>(screen->Character); }
    void UseOnPet(game::DragToolUI& tool) { UseOn(tool, pet().gameObject()); }
    // The pet's body animation now.
    std::string PetAnimation() const {
        eng::TrackEntry* entry = pet().characterUI->CharAnim->state()->Current(0);
        return entry ? entry->GetAnimation().Name() : "";
    }

    // The result screen opens `seconds` after the last tool's drop, and
    // "time_comp" holds the seconds the bar had left then.
    void ExpectResultAfterDrop(double seconds, float fillAtDrop) {
        const std::string event = screen->ServiceEventName();
        const float allowed = screen->perfectTimePlay;
        WaitSinceHit(seconds - 0.05);
        EXPECT_FALSE(screens->IsScreenActive(game::StaticClass::VictoryTop));
        WaitSinceHit(seconds + 0.05);
        ASSERT_TRUE(screens->IsScreenActive(game::StaticClass::VictoryTop));
        auto left = OnlyValue(event, "time_comp");
        ASSERT_TRUE(left);
        EXPECT_NEAR(*left, allowed * fillAtDrop - seconds, 0.1);
    }

    // The close button now goes back to the room with "time_skip" and leaves
    // nothing of the screen running: no later step and no result (and, under
    // the sanitizers, nothing that reaches into the destroyed screen).
    void CloseAndExpectNothingLeft() {
        const std::string event = screen->ServiceEventName();
        Click(*screen->CloseBtn);
        EXPECT_TRUE(OnlyValue(event, "time_skip"));
        EXPECT_TRUE(screens->IsScreenActive(game::StaticClass::GamePlayUI));
        Seconds(10);
        EXPECT_EQ(eng::GameObject::Find(std::string("Canvas/UI/Menu/") + Screen::kTypeName), nullptr);
        EXPECT_FALSE(screens->IsScreenActive(game::StaticClass::VictoryTop));
        EXPECT_EQ(Sent(event).size(), 1u);
    }

    Screen* screen = nullptr;
};

// A care screen that reads the shipped catalogues (pad designs, pills and germs).
template <class Screen, class Target>
class CataloguedScreenTest : public CareScreenTest<Screen, Target> {
protected:
    void SetUp() override {
        CareScreenTest<Screen, Target>::SetUp();
        catalogue = this->LoadCatalogues();
        ASSERT_TRUE(catalogue->IsDataLoaded);
    }

    game::StaticDataManager* catalogue = nullptr;
};

}  // namespace service_test
