#pragma once
// A drink on the feeding shelf: a glass (image 0) with the drink in two
// halves over it (images 1 and 2). Its kind (cola, juice or milk) is picked
// at opening. Held to the pet's mouth it empties from the top, then the
// glass fades; like a food it hands on nothing itself.
#include <vector>

#include "engine/core/Reflect.h"
#include "game/services/DragToolUI.h"

namespace game {

class DrinkToolUI : public DragToolUI {
public:
    static constexpr const char* kTypeName = "DrinkToolUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kImages = 3;
    enum Kind { kCoke = 0, kJuice = 1, kMilk = 2 };
    static constexpr float kHalfSeconds = 1;  // each half of the drink empties in this

    // Hides the standard single picture: a drink is three.
    std::vector<eng::Image*> Img;
    std::vector<eng::AssetRef> sprDrinkCoke;
    std::vector<eng::AssetRef> sprDrinkJuice;
    std::vector<eng::AssetRef> sprDrinkMilk;

    void Init() override;
    // The upper half goes, then the lower.
    void Drinking();

protected:
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override {}
    eng::Image* FadedImage() const override { return Img.empty() ? nullptr : Img[0]; }
    eng::Ease FadeEase() const override { return eng::kDefaultEase; }

private:
    const std::vector<eng::AssetRef>& KindSprites(int kind) const;
};

}  // namespace game
