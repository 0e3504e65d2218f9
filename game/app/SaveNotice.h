#pragma once
// A small notice over the top of the screen when the player's progress
// cannot be written (a read-only data folder, a full disk): what they see
// is their real progress, but nothing new will be kept. Its close button
// (or the back key) puts it away.
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
}

namespace game {

class SaveNotice : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "SaveNotice";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    eng::Button* CloseBtn = nullptr;

    // Opens the notice when the preference store cannot save.
    static void ShowIfUnsaved();

protected:
    void Start() override;
};

}  // namespace game
