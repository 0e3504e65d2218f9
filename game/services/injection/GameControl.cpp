#include "game/services/injection/GameControl.h"

#include <algorithm>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "game/services/injection/Item.h"
#include "game/ui/TransitionGUI.h"

namespace game {

void GameControl::Reflect(eng::Reflector& r) {
    Singleton<GameControl>::Reflect(r);
    r.Field("EraseCam", EraseCam);
    r.State("eraseTexture", eraseTexture ? eraseTexture->name() : std::string());
    r.Field("tool", tool);
    r.Field("ToolLineParent", ToolLineParent);
    r.Field("ToolTemplate", ToolTemplate, eng::AssetKind::Prefab);
    r.State("haveObjectSelected", haveObjectSelected);
    r.State("itemMask", itemMask);
    r.State("ItemSelected", ItemSelected ? &ItemSelected->gameObject() : nullptr);
    if (!r.IsReading()) {
        r.State("offset.x", offset.x);
        r.State("offset.y", offset.y);
    }
    r.Field("isDrawing", isDrawing);
    if (!r.IsReading()) {
        r.State("posBefore.x", posBefore.x);
        r.State("posBefore.y", posBefore.y);
    }
}

void GameControl::Start() {
    itemMask = static_cast<int>(eng::Layers::Mask({"Item"}));
    // The screen as the player sees it: the 9:16 view, not the bars around it.
    const eng::Viewport view = eng::Screen::viewport();
    const int w = std::max(1, static_cast<int>(view.w)), h = std::max(1, static_cast<int>(view.h));
    ownTexture_ = std::make_unique<eng::RenderTexture>("erase texture of " + gameObject().Path(), w, h);
    eraseTexture = ownTexture_.get();
    if (!EraseCam) return;
    EraseCam->SetTargetTexture(eraseTexture);
    // Off in the layout until now, so it never draws a frame onto the screen.
    EraseCam->SetEnabled(true);
    // The stamps are drawn for the mask alone; the room camera leaves their layers be.
    if (eng::Camera* room = eng::Camera::main()) room->cullingMask &= ~EraseCam->cullingMask;
}

void GameControl::Update() {
    if (eng::Input::touchCount() < 1) return;
    const eng::Touch& touch = eng::Input::GetTouch(0);
    // The overlay's shield keeps touches from the canvas; the items lie under
    // it in the world, so they are kept from them here: nothing is picked up
    // or moved while the screen is covered.
    const TransitionGUI* transition = TransitionGUI::Ins();
    const bool covered = transition && transition->gameObject().activeInHierarchy();
    switch (touch.phase) {
        case eng::TouchPhase::Began:
            haveObjectSelected = false;
            if (!covered) OnClick(touch.position);
            break;
        case eng::TouchPhase::Moved:
            if (haveObjectSelected && !covered) OnDrag(touch.position);
            break;
        case eng::TouchPhase::Ended:
            if (haveObjectSelected) OnEndClick();
            break;
        default:
            break;
    }
}

void GameControl::OnDisable() {
    // A closed screen keeps no stroke: the next play starts with a clean mask.
    if (ItemSelected) OnEndClick();
    haveObjectSelected = false;
    isDrawing = false;
    ClearToolStamps();
}

eng::Vec3 GameControl::ToWorld(eng::Vec2 screenPixels) {
    eng::Camera* cam = eng::Camera::main();
    return cam ? cam->ScreenToWorld(screenPixels) : eng::Vec3{};
}

bool GameControl::OnClick(eng::Vec2 pos) {
    const eng::Vec3 world = ToWorld(pos);
    const auto hits = eng::Physics2D::OverlapPointAll(world.xy(), static_cast<uint32_t>(itemMask));
    if (hits.empty()) return false;
    auto* item = hits.front().object->GetComponent<Item>();
    if (!item) {
        eng::Log::Info("not item");
        return false;
    }
    if (!item->isEnableControl) return false;
    ItemSelected = item;
    haveObjectSelected = true;
    item->Selected();
    const eng::Vec3 at = item->transform().position();
    offset = {world.x - at.x, world.y - at.y, 0};
    return true;
}

void GameControl::OnDrag(eng::Vec2 pos) {
    if (!ItemSelected || !ItemSelected->isEnableControl) return;
    // A finger held on from a module that has ended drags its hidden item no
    // further, and so lays no stamps on the next module's mask.
    if (!ItemSelected->gameObject().activeInHierarchy()) return;
    const eng::Vec3 world = ToWorld(pos);
    const eng::Vec3 to{world.x - offset.x, world.y - offset.y, 0};
    ItemSelected->transform().SetPosition(to);
    PlayDraw(to);
}

void GameControl::OnEndClick() {
    haveObjectSelected = false;
    if (ItemSelected) ItemSelected->DeSelected();
    ItemSelected = nullptr;
}

void GameControl::PlayDraw(eng::Vec3 pos) {
    if (!isDrawing || (pos - posBefore).Length() < kStampSpacing) return;
    eng::GameObject* stamp = eng::Assets::Instantiate(ToolTemplate, ToolLineParent ? &ToolLineParent->transform() : nullptr);
    if (!stamp) return;
    stamp->transform().SetPosition(pos);
    posBefore = pos;
}

void GameControl::ClearToolStamps() {
    if (!ToolLineParent) return;
    for (eng::Transform* child : ToolLineParent->transform().children()) eng::GameObject::Destroy(&child->gameObject());
}

}  // namespace game
