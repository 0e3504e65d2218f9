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
    void UseOnPet(game::DragToolUI& tool) { UseOn(tool, pet().gameObject()); }

    game::CleanUI* bath = nullptr;
};

}  // namespace service_test
