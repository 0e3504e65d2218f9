/*
 * Plays the feeding scenes and keeps count of the items given. Food and drink mark the tool
 * completed and build a sequence that ends by making the pet ready again and completing the tool,
 * while CountItem runs at the start. The third item raises the napkin step; the napkin then fades
 * the crumbs that food left visible. The play methods use the layout's pointers without testing
 * them, so LayoutComplete must hold before they are called.
 */
#include "game/services/eat/CharacterEatUI.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/core/Reflect.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameManager.h"
#include "game/audio/Sfx.h"
#include "game/services/CharacterUI.h"
#include "game/services/UIManager.h"
#include "game/services/eat/DrinkToolUI.h"
#include "game/services/eat/FoodToolUI.h"
#include "game/services/eat/TowelFoodToolUI.h"
#include "game/ui/StaticClass.h"

namespace game {
namespace {

constexpr int kSfxTowel = 26;
constexpr int kSfxDrink = 28;
constexpr int kSfxCrunch = 29;
constexpr int kSfxNom = 30;
constexpr float kWipePassSeconds = 0.5f;
constexpr int kWipePasses = 3;

eng::Vec3 At(const eng::GameObject* node) { return node->transform().position(); }

}  // namespace

void CharacterEatUI::Reflect(eng::Reflector& r) {
    r.Field("boxCol", boxCol);
    r.Field("characterUI", characterUI);
    r.Field("glow", glow);
    r.Field("PosFood", PosFood);
    r.Field("PosDrink", PosDrink);
    r.Field("pathTowelFood", pathTowelFood);
    r.Field("foodCrumbs", foodCrumbs);
    // The count changes during play, so it is registered as state, apart from the layout's
    // references.
    r.State("count", count);
}

bool CharacterEatUI::LayoutComplete() const {
    if (!characterUI || !PosFood || !PosDrink || !foodCrumbs || pathTowelFood.size() != kTowelPathPoints)
        return false;
    for (const eng::GameObject* p : pathTowelFood)
        if (!p) return false;
    return true;
}

void CharacterEatUI::Init() {
    StandardTargetUI::Init();
    // Crumbs stay off until a food is finished; a drink does not show them.
    if (foodCrumbs) foodCrumbs->gameObject().SetActive(false);
}

void CharacterEatUI::CountItem() {
    // Tested before the increment: counts 0 and 1 raise the hint, and 2, the third item, raises
    // the napkin. A further item would raise the napkin again.
    if (count >= kItems - 1) {
        if (GameManager* gm = GameManager::Ins()) gm->AcSetupTowelFood.InvokeIfAny();
    } else if (UIManager* ui = UIManager::Ins()) {
        ui->ActionSuggest.InvokeIfAny();
    }
    ++count;
}

void CharacterEatUI::PlayWithFood(FoodToolUI& food) {
    Preparing();
    // Set before any movement, so the food already counts as used while it is being eaten.
    food.isCompleted = true;
    eng::Transform& t = food.transform();
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    seq.Insert(0, eng::Tweens::Move(t, At(PosFood), 0.5f).OnComplete([this, &food] {
        food.LoopSound(kSfxNom);  // chewing until the food is gone
        if (eng::TrackEntry* bite = characterUI->PlayAnimation(0, StaticClass::idle_eat, false))
            bite->OnComplete([this](eng::TrackEntry& e) {
                // Return to idle only if the bite is still the current animation.
                if (e.IsCurrent()) characterUI->PlayAnimation(0, StaticClass::idle, true);
            });
    }));
    // Shrinks from 1 to 2 s, after the food reaches the mouth at 0.5 s. Its end is the sequence's
    // end, when the crunch plays and the crumbs appear.
    seq.Insert(1, eng::Tweens::Scale(t, 0.0f, 1));
    seq.OnComplete([this, &food] {
        Ready();
        Sfx::Play(kSfxCrunch);
        food.Complete();
        foodCrumbs->gameObject().SetActive(true);
    });
    // Called as the sequence begins, not from its completion, so the next hint or the napkin does
    // not wait for the eating to end.
    CountItem();
}

void CharacterEatUI::PlayWithDrink(DrinkToolUI& drink) {
    Preparing();
    drink.isCompleted = true;
    eng::Transform& t = drink.transform();
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    seq.Insert(0, eng::Tweens::Move(t, At(PosDrink), 0.5f).OnComplete([&drink] {
        drink.LoopSound(kSfxDrink);  // until it is empty
        drink.Drinking();
    }));
    // Held to the mouth while it empties.
    seq.Insert(0.5f, eng::Tweens::Move(t, At(PosDrink), 3));
    seq.OnComplete([this, &drink] {
        Ready();
        drink.Complete();
    });
    CountItem();
}

// The napkin reaches the first point at 0.7 s and wipes from 1 to 2.5 s, three passes of 0.5 s,
// then completes. It is not counted as an item.
void CharacterEatUI::PlayWithTowelFood(TowelFoodToolUI& towel) {
    ObjectExit();
    eng::Transform& t = towel.transform();
    std::vector<eng::Vec3> path;
    for (const eng::GameObject* p : pathTowelFood) path.push_back(At(p));
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    // front() needs a path with at least one point, which LayoutComplete ensures by requiring
    // exactly three.
    seq.Insert(0, eng::Tweens::Move(t, path.front(), 0.7f).SetEase(eng::Ease::Linear));
    seq.Insert(1, eng::Tweens::MovePath(t, path, kWipePassSeconds, eng::PathType::Linear, 10)
                      .SetEase(eng::Ease::Linear)
                      .SetLoops(kWipePasses, eng::LoopType::Yoyo)
                      .OnStart([this, &towel] {
                          towel.LoopSound(kSfxTowel);
                          towel.UsingDirty();
                          // Runs beside the sequence and takes 1 s, so the crumbs are gone at 2 s,
                          // before the last pass ends.
                          eng::Tweens::Fade(*foodCrumbs, 0, 1);
                      }));
    seq.OnComplete([&towel] { towel.Complete(); });
}

}  // namespace game
