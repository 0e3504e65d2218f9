/*
 * Runs a single-picture food: Init draws one sprite from spr, and a drop on the pet is passed on
 * to its PlayWithFood.
 */
#include "game/services/eat/FoodToolUI.h"

#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/services/eat/CharacterEatUI.h"

namespace game {

void FoodToolUI::Reflect(eng::Reflector& r) {
    ReflectStandard(r);
    r.Field("spr", spr, eng::AssetKind::Sprite);
}

void FoodToolUI::Init() {
    DragToolUI::Init();
    if (!Img || spr.empty()) return;
    // Range leaves out its upper bound, so 4 sprites give an index from 0 to 3; an empty list has
    // already returned above.
    Img->sprite.Set(spr[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(spr.size())))].name);
    Img->SetNativeSize();
}

bool FoodToolUI::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterEatUI>(hit, [this](CharacterEatUI& pet) { pet.PlayWithFood(*this); });
}

}  // namespace game
