#include "game/minigames/MiniGameUI.h"

#include "engine/canvas/Button.h"
#include "engine/core/Reflect.h"
#include "engine/render/Atlas.h"
#include "game/data/DynamicDataManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"

namespace game {
namespace {

void Open(const char* id, const eng::BoxedArray& args, bool keep) {
    if (CanvasManager* canvas = CanvasManager::Ins()) canvas->OpenUI(id, args, CanvasManager::kInFront, keep);
}

}  // namespace

void MiniGameUI::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("CloseBtn", CloseBtn);
    r.Field("MemoryBtn", MemoryBtn);
    r.Field("DriveBtn", DriveBtn);
}

void MiniGameUI::Start() {
    if (CloseBtn) CloseBtn->onClick.Add([this] { CloseBtnOnClick(); }, handle());
    if (MemoryBtn) MemoryBtn->onClick.Add([this] { MemoryBtnOnClick(); }, handle());
    if (DriveBtn) DriveBtn->onClick.Add([this] { DriveBtnOnClick(); }, handle());
    // A finger on a game's button: its pages are read before the tap opens it.
    if (MemoryBtn) MemoryBtn->onPointerDown.Add([] { eng::Atlas::Prefetch("minigames/memory/"); }, handle());
    if (DriveBtn) DriveBtn->onPointerDown.Add([] { eng::Atlas::Prefetch("minigames/drive/"); }, handle());
    if (DynamicDataManager* data = DynamicDataManager::Ins()) data->SaveDataPrefs(FirstOpenKey, 1);
}

void MiniGameUI::CloseBtnOnClick() {
    Close();
    BackToRoom();
}

// Each mini game is built anew and destroys itself when it closes.
void MiniGameUI::MemoryBtnOnClick() { Open(StaticClass::GameMemoryUI, {}, false); }
void MiniGameUI::DriveBtnOnClick() { Open(StaticClass::GameDriveUI, {}, false); }

}  // namespace game
