/*
 * Runs the feeding screen in two stages. SetupFoodShelf walks the pet in and pops up three foods
 * or drinks; SetupTowelFood, hooked to the game manager's AcSetupTowelFood slot, later swaps the
 * cabinet for the tissue box and offers the napkin. Both stages address tools by their fixed place
 * in Tool and use them unchecked, so they need a layout for which LayoutFault returns an empty
 * string.
 */
#include "game/services/eat/EatUI.h"

#include <string>

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameManager.h"
#include "game/services/CharacterUI.h"
#include "game/services/InteractiveObjectUI.h"
#include "game/services/eat/CharacterEatUI.h"
#include "game/services/eat/DrinkToolUI.h"
#include "game/services/eat/FoodToolUI.h"
#include "game/services/eat/TowelFoodToolUI.h"
#include "game/ui/StaticClass.h"

namespace game {

void EatUI::Reflect(eng::Reflector& r) {
    ReflectService(r, "Character", [this](eng::Reflector& rr) {
        rr.Field("Cabinet", Cabinet);
        rr.Field("TissueBox", TissueBox);
    });
}

CharacterEatUI* EatUI::Pet() const { return dynamic_cast<CharacterEatUI*>(Character); }

std::string EatUI::LayoutFault() const {
    const CharacterEatUI* pet = Pet();
    if (!pet || !pet->LayoutComplete())
        return "Character needs a CharacterEatUI with its pet view, PosFood, PosDrink, the crumbs and 3 wiping points";
    if (Tool.size() != kTowel + 1) return "Tool needs the three shelf items, then the napkin";
    // A dynamic_cast of a null pointer gives null, so an empty slot is reported here just like a
    // tool of the wrong type.
    for (int i = kItem0; i <= kItem2; ++i)
        if (!dynamic_cast<FoodToolUI*>(Tool[static_cast<size_t>(i)]) &&
            !dynamic_cast<DrinkToolUI*>(Tool[static_cast<size_t>(i)]))
            return "Tool " + std::to_string(i) + " is neither a FoodToolUI nor a DrinkToolUI";
    if (!dynamic_cast<TowelFoodToolUI*>(Tool[kTowel])) return "Tool 3 is not a TowelFoodToolUI";
    return {};
}

void EatUI::Init(const eng::BoxedArray& initParams) {
    ServiceUI::Init(initParams);
    // Starts invisible so that SetupTowelFood has something to fade in.
    if (TissueBox) TissueBox->SetAlpha(0);
}

void EatUI::RegisterSteps(GameManager& gm) {
    TakeSlot(gm.AcSetupTowelFood, [this] { SetupTowelFood(); });
}

void EatUI::SetupFoodShelf() {
    CharacterEatUI* pet = Pet();
    pet->Preparing();
    for (int i = kItem0; i <= kItem2; ++i) Tool[static_cast<size_t>(i)]->Preparing();

    pet->transform().SetLocalPosition({kWalkFromX, 0, 0});
    pet->characterUI->PlayAnimation(0, StaticClass::walk, true);
    // The walk runs from 0 to 2 s and the items come in at 2.5 s, so the pet has arrived and is
    // ready half a second before the shelf fills.
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    seq.Insert(0, eng::Tweens::LocalMove(pet->transform(), {0, 0, 0}, kWalkSeconds)
                      .SetEase(eng::Ease::Linear)
                      .OnComplete([pet] { pet->Ready(); }));
    // The first item starts the clock as it becomes ready; the other two only get ready.
    PopInFirstTool(*Tool[kItem0], kItemsDelay);
    for (int i = kItem1; i <= kItem2; ++i) {
        InteractiveObjectUI& item = *Tool[static_cast<size_t>(i)];
        // The callback captures a reference to the tool object itself, not to a loop variable, so
        // it stays usable after the loop has ended.
        seq.Insert(kItemsDelay, eng::Tweens::Scale(item.transform(), 1.0f, kPopInSeconds)
                                    .SetEase(eng::Ease::OutBack)
                                    .OnComplete([&item] { item.Ready(); }));
    }
    RaiseActionSuggest();
}

void EatUI::SetupTowelFood() {
    // Both fades start together and last 0.5 s, which makes a cross-fade; either picture may be
    // absent from the layout.
    if (Cabinet) eng::Tweens::Fade(*Cabinet, 0, kShelfSwapSeconds);
    if (TissueBox) eng::Tweens::Fade(*TissueBox, 1, kShelfSwapSeconds);
    OfferTool(*Pet(), *Tool[kTowel]);
}

}  // namespace game
