#pragma once
// The nail polish jar: a standard drag tool showing the chosen design's
// glass and paint. On the paw its lid slides off, the glass fades and the
// paint is worked over the five pads. It is never used up: after painting
// it waits beside the paw for the next design.
#include <vector>

#include "engine/core/Reflect.h"
#include "game/services/DragToolUI.h"

namespace game {

class CharacterHandUI;

class PaintJarsToolUI : public DragToolUI {
public:
    static constexpr const char* kTypeName = "PaintJarsToolUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr size_t kLid = 2;
    static constexpr float kOpenSeconds = 1;

    std::vector<eng::GameObject*> ImgTrans;  // [2] the lid
    eng::Image* ImgCore = nullptr;
    eng::Image* ImgBody = nullptr;
    eng::GameObject* pos = nullptr;  // where the lid goes
    CharacterHandUI* target = nullptr;

    // Hidden, dressed in the first design of the catalogue.
    void Init() override;
    void Setup(const eng::AssetRef& sprBody, const eng::AssetRef& sprCore);
    void OpentJars();

protected:
    bool PlayOn(eng::GameObject& hit) override;
    void RaiseNextStep() override {}
};

}  // namespace game
