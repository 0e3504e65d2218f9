#pragma once
// The bath screen from its layout, and where its pieces are.
#include "engine/canvas/Image.h"
#include "engine/physics/Collider2D.h"
#include "game/services/DragToolUI.h"
#include "game/services/clean/CharacterTargetUI.h"
#include "game/services/clean/CleanUI.h"
#include "game/ui/StaticClass.h"
#include "game/services/framework/ServiceFixture.h"

namespace service_test {

class BathTest : public ServiceTest {
protected:
    // When the first tool has popped in (1.5 s wait, 0.3 s pop-in).
    static constexpr double kBrushReady = 1.8;

    game::CleanUI* OpenBath(const game::PetSkinSave& look) {
        bath = Open<game::CleanUI>(game::StaticClass::CleanUI, {look}, false);
        return bath;
    }
    game::DragToolUI& ToolAt(int i) const { return *dynamic_cast<game::DragToolUI*>(bath->Tool[static_cast<size_t>(i)]); }
    game::DragToolUI& brush() const { return ToolAt(game::CleanUI::kBrush); }
    game::DragToolUI& shower() const { return ToolAt(game::CleanUI::kShower); }
    game::DragToolUI& towel() const { return ToolAt(game::CleanUI::kTowel); }
    game::CharacterTargetUI& pet() const { return *dynamic_cast<game::CharacterTargetUI*>(bath->Character); }
    float WetAlpha() const { return pet().ImgWet->color.a; }
    // Seconds until the tool is ready again (or the bound runs out).
    static double WaitReady(const game::DragToolUI& tool, double bound) {
        double waited = 0;
        while (!tool.IsReady && waited < bound) {
            Frames(1);
            waited += 1.0 / 60;
        }
        return waited;
    }
    // Drags the tool towards the pet's centre, a step a frame, until the pet
    // takes it; hitTime is the game time of the drop. Then lifts the finger.
    void UseOnPet(game::DragToolUI& tool) {
        WaitReady(tool, 30);
        ASSERT_TRUE(tool.IsReady);
        Press(tool.gameObject());
        const eng::Vec2 to = PointOf(pet().gameObject());
        for (int i = 0; i < 120 && tool.IsPicked; ++i) MoveStep(to, 24);
        ASSERT_FALSE(tool.IsPicked) << "the pet never took the tool";
        // The finger is read at the start of a frame whose clock has already
        // moved on, and what the hit starts plays that whole frame: the drop
        // belongs to the frame's start.
        hitTime = eng::Time::timeAsDouble() - eng::Time::deltaTime();
        Release();
    }
    double SinceHit() const { return eng::Time::timeAsDouble() - hitTime; }

    double hitTime = 0;

    game::CleanUI* bath = nullptr;
};

}  // namespace service_test
