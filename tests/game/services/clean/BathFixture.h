#pragma once
// The bath screen from its layout, and where its pieces are.
#include "engine/canvas/Image.h"
#include "engine/physics/Collider2D.h"
#include "game/services/DragToolUI.h"
#include "game/services/clean/CharacterTargetUI.h"
#include "game/services/clean/CleanUI.h"
#include "game/ui/StaticClass.h"
#include "game/services/framework/CareScreenFixture.h"

namespace service_test {

class BathTest : public CareScreenTest<game::CleanUI, game::CharacterTargetUI> {
protected:
    // When the first tool has popped in (1.5 s wait, 0.3 s pop-in).
    static constexpr double kBrushReady = 1.8;

    game::CleanUI* OpenBath(const game::PetSkinSave& look) { return OpenScreen(look); }
    game::DragToolUI& brush() const { return ToolAt(game::CleanUI::kBrush); }
    game::DragToolUI& shower() const { return ToolAt(game::CleanUI::kShower); }
    game::DragToolUI& towel() const { return ToolAt(game::CleanUI::kTowel); }
    float WetAlpha() const { return pet().ImgWet->color.a; }
};

}  // namespace service_test
