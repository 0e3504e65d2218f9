#pragma once
// The nail care screen from its layout, over the shipped pad catalogue, and
// where its pieces are.
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "game/services/DragToolUI.h"
#include "game/services/framework/CareScreenFixture.h"
#include "game/services/nail/CharacterHandUI.h"
#include "game/services/nail/NailUI.h"
#include "game/services/nail/Pad.h"
#include "game/services/nail/PadItem.h"
#include "game/ui/StaticClass.h"

namespace service_test {

class NailTest : public CataloguedScreenTest<game::NailUI, game::CharacterHandUI> {
protected:
    // The paw slides in for 1 s; the scissors pop in at 2.5 s, for 0.3 s.
    static constexpr double kScissorsReady = 2.8;
    static constexpr double kCutSeconds = 10.5;
    static constexpr double kPaintSeconds = 21.5;

    game::NailUI* OpenNail(const game::PetSkinSave& look) { return OpenScreen(look); }
    game::DragToolUI& scissors() const { return ToolAt(game::NailUI::kScrisor); }
    game::DragToolUI& jar() const { return ToolAt(game::NailUI::kPaintJars); }
    game::CharacterHandUI& paw() const { return pet(); }
    float PanelX() const { return paw().PickPadPanel->anchoredPosition().x; }
    bool CompleteShown() const { return paw().CompleteButton->gameObject().activeSelf(); }
    std::string PadSprite(int i) const { return paw().pad[static_cast<size_t>(i)]->img->sprite.ref.name; }

    // The scissors' whole trim, until the panel is in.
    void Trim() {
        UseOnPet(scissors());
        WaitSinceHit(kCutSeconds + game::CharacterHandUI::kPanelSeconds + 0.05);
    }
    void Choose(int design) { Click(*paw().listPadCur[static_cast<size_t>(design)]->Btn); }
    // A design chosen, its jar dropped on the paw and the whole painting.
    void Paint(int design) {
        Choose(design);
        UseOnPet(jar());
        WaitSinceHit(kPaintSeconds + 0.05);
    }
};

}  // namespace service_test
