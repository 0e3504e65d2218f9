#pragma once
// Feeding ("eat"): the pet walks in to a shelf of three foods or drinks,
// which the player gives it in any order; the third one brings a tissue box
// and a napkin that wipes the pet's mouth.
#include "game/services/ServiceUI.h"

namespace eng {
class Image;
}

namespace game {

class CharacterEatUI;

class EatUI : public ServiceUI {
public:
    static constexpr const char* kTypeName = "EatUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    enum ToolIndex { kItem0 = 0, kItem1 = 1, kItem2 = 2, kTowel = 3 };
    static constexpr float kWalkSeconds = 2;
    // The shelf's items pop in this long after the screen opens.
    static constexpr float kItemsDelay = 2.5f;
    static constexpr float kWalkFromX = -1000;
    static constexpr float kShelfSwapSeconds = 0.5f;

    eng::Image* Cabinet = nullptr;
    eng::Image* TissueBox = nullptr;

    void Init(const eng::BoxedArray& initParams) override;
    const char* ServiceEventName() const override { return "eat"; }

    void SetupFoodShelf();
    void SetupTowelFood();

protected:
    void RegisterSteps(GameManager& gm) override;
    void SetupFirstStep() override { SetupFoodShelf(); }
    std::string LayoutFault() const override;

private:
    CharacterEatUI* Pet() const;
};

}  // namespace game
