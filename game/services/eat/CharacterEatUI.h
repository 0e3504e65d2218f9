#pragma once
// The pet at the feeding shelf. It eats a food held to its mouth (and is left
// with crumbs), drinks a drink held to it, and has its mouth wiped by the
// napkin. It counts the items: the third one, whichever it is, brings the
// napkin while it is still being eaten or drunk.
#include <vector>

#include "game/services/StandardTargetUI.h"

namespace eng {
class Image;
}

namespace game {

class DrinkToolUI;
class FoodToolUI;
class TowelFoodToolUI;

class CharacterEatUI : public StandardTargetUI {
public:
    static constexpr const char* kTypeName = "CharacterEatUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kItems = 3;
    static constexpr int kTowelPathPoints = 3;

    eng::GameObject* PosFood = nullptr;
    eng::GameObject* PosDrink = nullptr;
    std::vector<eng::GameObject*> pathTowelFood;
    eng::Image* foodCrumbs = nullptr;
    int count = 0;  // items eaten or drunk so far

    void Init() override;

    void PlayWithFood(FoodToolUI& food);
    void PlayWithDrink(DrinkToolUI& drink);
    void PlayWithTowelFood(TowelFoodToolUI& towel);

    // The pet view, the two holding points, the three wiping points and the crumbs are all set.
    bool LayoutComplete() const;

private:
    // An item reached the pet: the hint moves on, and the third brings the napkin.
    void CountItem();
};

}  // namespace game
