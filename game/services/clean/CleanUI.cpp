#include "game/services/clean/CleanUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/app/GameManager.h"
#include "game/services/InteractiveObjectUI.h"
#include "game/services/clean/CharacterTargetUI.h"

namespace game {

CharacterTargetUI* CleanUI::Pet() const { return dynamic_cast<CharacterTargetUI*>(Character); }

InteractiveObjectUI* CleanUI::ToolAt(ToolIndex index) const {
    auto i = static_cast<size_t>(index);
    if (i < Tool.size() && Tool[i]) return Tool[i];
    eng::Log::Error("CleanUI has no tool " + std::to_string(i) + " (brush, shower, towel)");
    return nullptr;
}

void CleanUI::RegisterSteps(GameManager& gm) {
    const eng::Handle owner = gameObject().handle();
    gm.AcSetupBrushTheTrash.Clear();
    gm.AcSetupBrushTheTrash.Add([this] { SetupBrushTheTrash(); }, owner);
    gm.AcSetupTakeAShower.Clear();
    gm.AcSetupTakeAShower.Add([this] { SetupTakeAShower(); }, owner);
    gm.AcSetupDry.Clear();
    gm.AcSetupDry.Add([this] { SetupDry(); }, owner);
}

void CleanUI::SetupBrushTheTrash() {
    CharacterTargetUI* pet = Pet();
    InteractiveObjectUI* brush = ToolAt(kBrush);
    if (!pet || !brush) return;
    pet->Preparing();
    brush->Preparing();
    pet->Ready();
    PopInFirstTool(*brush, kFirstToolDelay);
    RaiseActionSuggest();
}

void CleanUI::SetupTakeAShower() {
    CharacterTargetUI* pet = Pet();
    InteractiveObjectUI* shower = ToolAt(kShower);
    if (!pet || !shower) return;
    pet->Preparing();
    shower->Preparing();
    // The pet keeps the pose the brushing left it in.
    PopInTool(*shower, [pet] { pet->Accept(); });
    RaiseActionSuggest();
}

void CleanUI::SetupDry() {
    CharacterTargetUI* pet = Pet();
    InteractiveObjectUI* towel = ToolAt(kTowel);
    if (!pet || !towel) return;
    pet->Preparing();
    towel->Preparing();
    PopInTool(*towel, [pet] { pet->Ready(); });
    RaiseActionSuggest();
}

}  // namespace game
