#include "game/ui/BaseUIMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace game {

void BaseUIMenu::Reflect(eng::Reflector& r) {
    r.Enum("UILayer", UILayer, kUILayerNames);
    if (!r.IsReading()) r.State("UIID", UIID);
}

void BaseUIMenu::Init(const eng::BoxedArray&) {}
void BaseUIMenu::Close() { gameObject().SetActive(false); }
void BaseUIMenu::OnBackClick() {}

}  // namespace game
