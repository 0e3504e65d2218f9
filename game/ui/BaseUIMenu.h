#pragma once
// A screen: built from its asset "UI/<id>", opened and closed by id through
// CanvasManager. Init reads the opening arguments each time it opens.
#include <string>

#include "engine/core/Boxed.h"
#include "game/ui/BaseUIComp.h"
#include "game/ui/UILayer.h"

namespace game {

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
};

}  // namespace game
