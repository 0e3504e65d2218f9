#pragma once
// The mini game menu, opened from the room overlay: the memory match, the
// drive game, and the way back to the room. It stays loaded once opened
// and lies under the mini game it opens.
#include <string>

#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
}

namespace game {

class MiniGameUI : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "MiniGameUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    inline static const std::string FirstOpenKey = "firstopentminigameui";

    eng::Button* CloseBtn = nullptr;
    eng::Button* MemoryBtn = nullptr;
    eng::Button* DriveBtn = nullptr;

    void CloseBtnOnClick();
    void MemoryBtnOnClick();
    void DriveBtnOnClick();

protected:
    void Start() override;
};

}  // namespace game
