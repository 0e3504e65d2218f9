#pragma once
// The touch controller of action modules. The first finger picks up the
// item under it and drags it; while drawing is on, the drag lays stamps at
// least kStampSpacing apart. The erase camera renders the stamps into a
// texture the size of the screen, which a mask module's mask image shows.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/render/RenderTexture.h"
#include "game/app/Singleton.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace game {

class Item;

class GameControl : public Singleton<GameControl> {
public:
    static constexpr const char* kTypeName = "GameControl";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kStampSpacing = 0.2f;
    static constexpr float kRayLength = 100;

    eng::Camera* EraseCam = nullptr;
    eng::RenderTexture* eraseTexture = nullptr;
    eng::GameObject* tool = nullptr;
    eng::GameObject* ToolLineParent = nullptr;
    eng::AssetRef ToolTemplate{eng::AssetKind::Prefab, ""};
    bool haveObjectSelected = false;
    int itemMask = 0;
    Item* ItemSelected = nullptr;
    eng::Vec3 offset{};
    bool isDrawing = false;
    eng::Vec3 posBefore{};

    // A touch began at a screen position: picks up the item there, if any.
    bool OnClick(eng::Vec2 pos);
    void OnDrag(eng::Vec2 pos);
    void OnEndClick();
    // A stamp at a world position, far enough from the last one.
    void PlayDraw(eng::Vec3 pos);
    void ClearToolStamps();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    static eng::Vec3 ToWorld(eng::Vec2 screenPixels);
    std::unique_ptr<eng::RenderTexture> ownTexture_;
};

}  // namespace game
