/*
 * Turns the Escape or Back key into a click on the front screen's way-out button. Update calls
 * Back, which finds the screen, then the button, then casts a ray at the button's screen point.
 * The click is delivered only if the front hit belongs to that button.
 */
#include "game/ui/BackKey.h"

#include <SDL_keycode.h>

#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/ui/BaseUIMenu.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

bool IsBackButton(const std::string& name) {
    return name == BackKey::kCloseButtonName || name == BackKey::kHomeButtonName;
}

// Depth first, later siblings drawn over earlier ones: the last match is in front.
eng::Button* LastBackButton(eng::Transform& node) {
    eng::Button* found = nullptr;
    for (eng::Transform* child : node.children()) {
        // An inactive child is skipped with its whole branch, so buttons in a hidden panel are not
        // found.
        if (!child->gameObject().activeSelf()) continue;
        if (eng::Button* inner = LastBackButton(*child)) found = inner;
        // Checked after the recursion, so a matching child replaces a match inside it. For two
        // matching siblings, the later one wins.
        if (IsBackButton(child->gameObject().name()))
            if (eng::Button* b = child->gameObject().GetComponent<eng::Button>()) found = b;
    }
    return found;
}

}  // namespace

void BackKey::Update() {
    if (eng::Input::GetKeyDown(SDLK_ESCAPE) || eng::Input::GetKeyDown(SDLK_AC_BACK)) Back();
}

eng::GameObject* BackKey::FrontScreen() {
    CanvasManager* canvas = CanvasManager::Ins();
    if (!canvas) return nullptr;
    // Both loops run backwards because later layers and later siblings are drawn in front; the
    // first active screen met is the front one.
    for (auto layer = canvas->UILayerParents.rbegin(); layer != canvas->UILayerParents.rend(); ++layer) {
        const auto& screens = (*layer)->transform().children();
        for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
            eng::GameObject& screen = (*it)->gameObject();
            if (screen.activeInHierarchy() && screen.GetComponent<BaseUIMenu>()) return &screen;
        }
    }
    return nullptr;
}

eng::Button* BackKey::FrontBackButton() {
    // Only the screen in front counts.
    eng::GameObject* screen = FrontScreen();
    return screen ? LastBackButton(screen->transform()) : nullptr;
}

bool BackKey::Back() {
    eng::Button* button = FrontBackButton();
    // A disabled button still counts as the way out, so the key does nothing instead of falling
    // through to another button.
    if (!button || !button->interactable) return false;
    eng::EventSystem::NodePoint at = eng::EventSystem::ScreenPointOf(button->gameObject());
    if (!at.onScreen) return false;
    std::vector<eng::GameObject*> hits = eng::EventSystem::RaycastAll(at.screen);
    // The hit may be a child of the button, such as its label, hence the ancestry test. Anything
    // else in front blocks the key as it would block a tap.
    if (hits.empty() || !hits.front()->transform().IsChildOf(&button->transform())) return false;
    eng::PointerEvent click;
    click.screenPosition = at.screen;
    click.canvasPosition = at.canvas;
    click.pressed = click.hit = hits.front();
    button->OnPointerClick(click);
    return true;
}

}  // namespace game
