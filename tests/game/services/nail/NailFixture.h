#pragma once
// The nail care screen from its layout, over the shipped pad catalogue, and
// where its pieces are.
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "game/data/StaticDataManager.h"
#include "game/services/DragToolUI.h"
#include "game/services/framework/ServiceFixture.h"
#include "game/services/nail/CharacterHandUI.h"
#include "game/services/nail/NailUI.h"
#include "game/services/nail/Pad.h"
#include "game/services/nail/PadItem.h"
#include "game/ui/StaticClass.h"

namespace service_test {

class NailTest : public ServiceTest {
protected:
    // The paw slides in for 1 s; the scissors pop in at 2.5 s, for 0.3 s.
    static constexpr double kScissorsReady = 2.8;
    static constexpr double kCutSeconds = 10.5;
    static constexpr double kPaintSeconds = 21.5;

    void SetUp() override {
        ServiceTest::SetUp();
        statics = eng::GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
        statics->StartCoroutine(statics->LoadData());
        for (int frame = 0; frame < 60 && !statics->IsDataLoaded; ++frame) Frames(1);
        ASSERT_TRUE(statics->IsDataLoaded);
    }

    game::NailUI* OpenNail(const game::PetSkinSave& look) {
        nail = Open<game::NailUI>(game::StaticClass::NailUI, {look}, false);
        return nail;
    }
    game::DragToolUI& scissors() const { return ToolAt(game::NailUI::kScrisor); }
    game::DragToolUI& jar() const { return ToolAt(game::NailUI::kPaintJars); }
    game::CharacterHandUI& paw() const { return *dynamic_cast<game::CharacterHandUI*>(nail->Character); }
    float PanelX() const { return paw().PickPadPanel->anchoredPosition().x; }
    bool CompleteShown() const { return paw().CompleteButton->gameObject().activeSelf(); }
    std::string PadSprite(int i) const { return paw().pad[static_cast<size_t>(i)]->img->sprite.ref.name; }

    // Drags the tool towards the paw, a step a frame, until the paw takes it;
    // hitTime is the game time of the drop. Then lifts the finger.
    void UseOnPaw(game::DragToolUI& tool) {
        for (int i = 0; i < 1800 && !tool.IsReady; ++i) Frames(1);
        ASSERT_TRUE(tool.IsReady);
        Press(tool.gameObject());
        const eng::Vec2 to = PointOf(paw().gameObject());
        for (int i = 0; i < 120 && tool.IsPicked; ++i) MoveStep(to, 24);
        ASSERT_FALSE(tool.IsPicked) << "the paw never took the tool";
        hitTime = eng::Time::timeAsDouble() - eng::Time::deltaTime();
        Release();
    }
    double SinceHit() const { return eng::Time::timeAsDouble() - hitTime; }
    void Until(double sinceHit) {
        while (SinceHit() < sinceHit) Frames(1);
    }
    // The scissors' whole trim, until the panel is in.
    void Trim() {
        UseOnPaw(scissors());
        Until(kCutSeconds + game::CharacterHandUI::kPanelSeconds + 0.05);
    }
    void Choose(int design) { Click(*paw().listPadCur[static_cast<size_t>(design)]->Btn); }
    // A design chosen, its jar dropped on the paw and the whole painting.
    void Paint(int design) {
        Choose(design);
        UseOnPaw(jar());
        Until(kPaintSeconds + 0.05);
    }

    game::StaticDataManager* statics = nullptr;
    game::NailUI* nail = nullptr;
    double hitTime = 0;

private:
    game::DragToolUI& ToolAt(int i) const { return *dynamic_cast<game::DragToolUI*>(nail->Tool[static_cast<size_t>(i)]); }
};

}  // namespace service_test
