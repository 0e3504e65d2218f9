#pragma once
// One design in the nail care's pad-choice panel: its button shows the
// design's icon; a click closes the panel, lays the design on the pads and
// fills the paint jar with it, and offers the jar.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "game/data/PadData.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace game {

class CharacterHandUI;

class PadItem : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "PadItem";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    CharacterHandUI* charHandUI = nullptr;
    eng::Button* Btn = nullptr;
    eng::Image* Img = nullptr;
    std::vector<eng::AssetRef> sprPad;
    PadClass thisPad;

    void Setup(const PadClass& padClass, CharacterHandUI* charhandui);

protected:
    void Start() override;

private:
    void OnClick();
};

}  // namespace game
