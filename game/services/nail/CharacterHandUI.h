#pragma once
// The paw of nail care: four claws the scissors trim (3, 2, 1, 0), five pads
// the paint jar paints (0 to 4), and the sliding panel of pad designs in
// between. Each finished painting is worn by the pet in the room at once
// and saved as its look; the Complete button then ends the service.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/RoutineScheduler.h"
#include "game/data/PadData.h"
#include "game/services/StandardTargetUI.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace eng

namespace game {

class Nail;
class Pad;
class PadItem;
class PaintJarsToolUI;
struct PetSkinSave;

class CharacterHandUI : public StandardTargetUI {
public:
    static constexpr const char* kTypeName = "CharacterHandUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kNails = 4;
    static constexpr int kPads = 5;
    // The panel's anchored x, out of view and in.
    static constexpr float kPanelOutX = 600;
    static constexpr float kPanelInX = -50;
    static constexpr float kPanelSeconds = 1;
    static constexpr float kPanelCloseDelay = 0.5f;
    static constexpr float kButtonPopInSeconds = 0.3f;
    // Painting: the jar reaches pad i at kPadStart + kPadEvery * i.
    static constexpr float kPadStart = 0.5f;
    static constexpr float kPadEvery = 4;
    static constexpr float kPaintSeconds = 2.5f;
    static constexpr float kPassSeconds = 1;
    static constexpr int kPasses = 3;
    static constexpr float kJarHomeAt = 20.5f;
    // The jar's paint sound (0.7 s) is played again at this pace for a pass.
    static constexpr float kPaintSoundEvery = 0.75f;

    std::vector<Nail*> nail;
    std::vector<Pad*> pad;
    eng::GameObject* jarsPos = nullptr;
    eng::AssetRef PadItemTemplate{eng::AssetKind::Prefab, ""};
    eng::RectTransform* PickPadPanel = nullptr;
    eng::GameObject* content = nullptr;
    std::vector<PadItem*> listPadCur;
    eng::Button* CompleteButton = nullptr;
    eng::GameObject* PJ = nullptr;
    PaintJarsToolUI* paintJarsToolUI = nullptr;
    PadClass padCurrent;  // no id until a painting has finished
    PadClass padTmp;
    eng::RoutineHandle suggestPickPadRoutine;
    eng::Image* paw = nullptr;  // the paw's picture, in the pet's own fur

    void Init() override;

    void PlayWithScrisor(eng::Transform& scrisor);
    void PlayWithPaintJars(eng::Transform& paintjars);
    void PaintJarsPlay();
    // The pads show the pet's current design (the layout's when it has none).
    void InitSetupPad(const PetSkinSave& petSkinSave);
    // The paw is the pet's own: sprite services/nail/paw_<kind> (the layout's when the kind has none).
    void WearFur(const PetSkinSave& petSkinSave);
    void OpentPickPadPanel();
    void ClosePickPadPanel();
    void SetupPadInHand(const std::vector<eng::AssetRef>& spr, const PadClass& padCur);
    void CompleteBtnOnClick();
    bool IsPainting() const { return painting_; }

    // The serviced pet wears the design in the room and its look file says so.
    static void WearOnPetInService(const std::string& padId);

protected:
    void Awake() override;
    void Start() override;

private:
    bool LayoutComplete() const;
    eng::Routine WaitSuggestPickPad();
    void BuildPadList();
    bool painting_ = false;
};

}  // namespace game
