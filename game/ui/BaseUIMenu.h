#pragma once
// A screen: built from its asset "UI/<id>", opened and closed by id through
// CanvasManager. Init reads the opening arguments each time it opens.
//
// The event stream hears screen_open when CanvasManager opens a screen that
// was not showing, and screen_close when it stops showing (deactivated or
// destroyed, however that happens). A screen that overrides OnDisable calls
// the base version.
#include <string>

#include "engine/core/Boxed.h"
#include "game/ui/BaseUIComp.h"
#include "game/ui/UILayer.h"

namespace game {

class CanvasManager;

class BaseUIMenu : public BaseUIComp {
public:
    static constexpr const char* kTypeName = "BaseUIMenu";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    game::UILayer UILayer = game::UILayer::Menu;
    std::string UIID;

    virtual void Init(const eng::BoxedArray& initParams);
    // Deactivates the screen; kept screens stay in the cache.
    virtual void Close();
    virtual void OnBackClick();

protected:
    void OnDisable() override;
    // Closes through the screen manager, which keeps track of what shows, or
    // directly when there is none.
    void CloseSelf();
    // Opens the room overlay as a screen's way back does: its buttons pop in
    // one after another from 0.1 s.
    static void BackToRoom();

private:
    friend class CanvasManager;
    // Called by the manager after an opening; emits screen_open on a change.
    void AnnounceOpen();
    bool announcedOpen_ = false;
};

}  // namespace game
