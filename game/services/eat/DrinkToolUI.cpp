/*
 * Runs a drink built from three stacked pictures. Init draws one kind at random and dresses the
 * pictures from that kind's sprite list; a drop goes through PlayOn to the pet's PlayWithDrink,
 * and Drinking empties the glass in two timed fades. Pictures and sprites are matched by position,
 * so their order in the layout matters.
 */
#include "game/services/eat/DrinkToolUI.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/audio/LoopingSound.h"
#include "game/services/eat/CharacterEatUI.h"

namespace game {

void DrinkToolUI::Reflect(eng::Reflector& r) {
    InteractiveObjectUI::Reflect(r);
    ReflectFlags(r);
    r.Field("Img", Img);
    r.Field("sprDrinkCoke", sprDrinkCoke, eng::AssetKind::Sprite);
    r.Field("sprDrinkJuice", sprDrinkJuice, eng::AssetKind::Sprite);
    r.Field("sprDrinkMilk", sprDrinkMilk, eng::AssetKind::Sprite);
}

const std::vector<eng::AssetRef>& DrinkToolUI::KindSprites(int kind) const {
    switch (kind) {
        case kCoke: return sprDrinkCoke;
        case kJuice: return sprDrinkJuice;
        default: return sprDrinkMilk;
    }
}

void DrinkToolUI::Init() {
    DragToolUI::Init();
    // Range leaves out its upper bound, so the draw is 0, 1 or 2, one for each Kind.
    const std::vector<eng::AssetRef>& sprites = KindSprites(eng::Random::Range(0, 3));
    // The shorter list sets the count: with 3 pictures and 2 sprites, picture 2 keeps its layout
    // sprite.
    for (size_t k = 0; k < Img.size() && k < sprites.size(); ++k) {
        if (!Img[k]) continue;
        Img[k]->sprite.Set(sprites[k].name);
        Img[k]->SetNativeSize();
    }
}

void DrinkToolUI::Drinking() {
    if (Img.size() < kImages || !Img[1] || !Img[2]) return;
    // Image 2 fades from 0 to 1 s and image 1 from 1 to 2 s, so the completion runs at 2 s.
    eng::Tweens::Sequence()
        .SetLink(gameObject().handle())
        .Insert(0, eng::Tweens::Fade(*Img[2], 0, kHalfSeconds))
        .Insert(kHalfSeconds, eng::Tweens::Fade(*Img[1], 0, kHalfSeconds))
        .OnComplete([this] {
            // Empty: the lapping stops here, not when the glass has faded.
            if (auto* sound = gameObject().GetComponent<LoopingSound>()) sound->Stop();
        });
}

bool DrinkToolUI::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterEatUI>(hit, [this](CharacterEatUI& pet) { pet.PlayWithDrink(*this); });
}

}  // namespace game
