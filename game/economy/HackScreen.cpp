/*
 * Turns taps on a panel of buttons into debug actions. Start attaches the handlers, and Init, run
 * at an opening, refreshes the flag labels and pops the card in. The flags themselves live in
 * HackManager; the panel only writes them and reads them back for its labels. Handlers that open a
 * mini game or a pet service close the panel only once the opening has succeeded, so a failed one
 * leaves it in place, while OpenInjections clears the screens first and has its own way back.
 */
#include "game/economy/HackScreen.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/economy/TutorialLessons.h"
#include "game/services/ServiceEntry.h"
#include "game/services/injection/InjectionsUI.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"
#include "game/ui/TransitionGUI.h"

namespace game {

void HackScreen::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("HackCoinBtn", HackCoinBtn);
    r.Field("HackHeartBtn", HackHeartBtn);
    r.Field("OffUIGamePlayBtn", OffUIGamePlayBtn);
    r.Field("OnUIGamePlayBtn", OnUIGamePlayBtn);
    r.Field("OffPopcornBtn", OffPopcornBtn);
    r.Field("OnPopcornBtn", OnPopcornBtn);
    r.Field("OffSuggestBtn", OffSuggestBtn);
    r.Field("OnSuggestBtn", OnSuggestBtn);
    r.Field("OpentUIServiceBtn", OpentUIServiceBtn);
    r.Field("OpentMemoryGame", OpentMemoryGame);
    r.Field("OpentDriveGame", OpentDriveGame);
    r.Field("TutorialSleepBtn", TutorialSleepBtn);
    r.Field("TutorialBrushTeethBtn", TutorialBrushTeethBtn);
    r.Field("CloseBtn", CloseBtn);
    r.Field("OpenServiceBtns", OpenServiceBtns);
    r.Field("OpenServiceIds", OpenServiceIds);
    r.Field("UIGamePlayState", UIGamePlayState);
    r.Field("PopcornState", PopcornState);
    r.Field("SuggestState", SuggestState);
    r.Field("Card", Card);
}

// A field left unset is skipped here, so Start can list the buttons without testing each one.
void HackScreen::Bind(eng::Button* button, std::function<void()> action) {
    if (button) button->onClick.Add(std::move(action), handle());
}

void HackScreen::Start() {
    // Makes a click handler out of a DynamicDataManager method. The store is looked up at the tap,
    // not in Start, so it may appear later; a tap without one does nothing. Each tap adds kGift,
    // 100 coins or 100 hearts.
    auto addTo = [](void (DynamicDataManager::*add)(int)) {
        return [add] {
            if (DynamicDataManager* store = DynamicDataManager::Ins()) (store->*add)(kGift);
        };
    };
    Bind(HackCoinBtn, addTo(&DynamicDataManager::AddNumCoin));
    Bind(HackHeartBtn, addTo(&DynamicDataManager::AddNumHeart));
    // The flags are stored as "off", so the Off button of a pair writes true and the On button
    // writes false.
    Bind(OffUIGamePlayBtn, [this] { SetFlag(&HackManager::isOffUIGamePlay, true); });
    Bind(OnUIGamePlayBtn, [this] { SetFlag(&HackManager::isOffUIGamePlay, false); });
    Bind(OffPopcornBtn, [this] { SetFlag(&HackManager::isOffPopcorn, true); });
    Bind(OnPopcornBtn, [this] { SetFlag(&HackManager::isOffPopcorn, false); });
    Bind(OffSuggestBtn, [this] { SetFlag(&HackManager::isOffSuggest, true); });
    Bind(OnSuggestBtn, [this] { SetFlag(&HackManager::isOffSuggest, false); });
    Bind(OpentUIServiceBtn, [this] { OpentUIService(); });
    Bind(OpentMemoryGame, [this] { OpenMiniGame(StaticClass::GameMemoryUI); });
    Bind(OpentDriveGame, [this] { OpenMiniGame(StaticClass::GameDriveUI); });
    Bind(TutorialSleepBtn, [this] {
        if (TutorialLessons::StartSleep()) LeaveHome(true);
    });
    Bind(TutorialBrushTeethBtn, [this] {
        if (TutorialLessons::StartBrushTeeth()) LeaveHome(false);
    });
    // Stops at the end of the shorter list: with five buttons and three ids, the last two buttons
    // get no handler. Each handler keeps its own copy of the id and does not look into the list
    // again.
    for (size_t i = 0; i < OpenServiceBtns.size() && i < OpenServiceIds.size(); ++i)
        Bind(OpenServiceBtns[i], [this, id = OpenServiceIds[i]] {
            // This screen takes no pet look and has to be told to play its level, so it does not
            // go through RouteFor.
            if (id == StaticClass::InjectionsUI) {
                OpenInjections();
                return;
            }
            if (OpenForFirstPet(ServiceEntry::RouteFor(id).screen)) LeaveHome(false);
        });
    Bind(CloseBtn, [this] { StepAside(); });
}

void HackScreen::Init(const eng::BoxedArray&) {
    ShowFlags();
    if (!Card) return;
    // An opening during the previous pop would otherwise leave two tweens writing the same scale.
    pop_.Kill();
    Card->transform().SetLocalScale({0, 0, 0});
    pop_ = eng::Tweens::Scale(Card->transform(), 1.0f, kPopSeconds).SetEase(eng::Ease::OutBack).SetUpdate(true);
}

// The member pointer names the flag to write, which lets six buttons share this method. The labels
// are redrawn after the write, or they would show the old value.
void HackScreen::SetFlag(bool HackManager::*flag, bool value) {
    HackManager* hack = HackManager::Ins();
    if (!hack) {
        eng::Log::Error("HackScreen: no HackManager in the scene");
        return;
    }
    hack->*flag = value;
    ShowFlags();
}

// Without a HackManager each flag counts as not set, so the labels read "shown", "on" and "on".
void HackScreen::ShowFlags() {
    HackManager* hack = HackManager::Ins();
    auto show = [](eng::Text* text, bool off, const char* offWord, const char* onWord) {
        if (text) text->text = off ? offWord : onWord;
    };
    show(UIGamePlayState, hack && hack->isOffUIGamePlay, "hidden", "shown");
    show(PopcornState, hack && hack->isOffPopcorn, "off", "on");
    show(SuggestState, hack && hack->isOffSuggest, "off", "on");
}

void HackScreen::OpentUIService() {
    if (OpenForFirstPet(StaticClass::EatUI)) LeaveHome(false);
}

bool HackScreen::OpenForFirstPet(const char* screen) {
    StaticDataManager* data = StaticDataManager::Ins();
    CanvasManager* canvas = CanvasManager::Ins();
    // One message covers three cases: no static data, an empty pet list and no canvas manager. The
    // list must be known to hold a pet before front() is called on it.
    if (!data || data->petData.listPet.empty() || !canvas) {
        eng::Log::Error(std::string("HackScreen: no pet in the catalogue to open ") + screen + " with");
        return false;
    }
    // True only if a screen really came back; callers close the home and the panel on that answer.
    return canvas->OpenUI(screen, {data->petData.listPet.front().skin}, CanvasManager::kInFront, false) != nullptr;
}

void HackScreen::OpenInjections() {
    CanvasManager* canvas = CanvasManager::Ins();
    if (!canvas) return;
    // Home and panel close before the opening is tried, which is why the failure path below has to
    // end in BackToRoom.
    LeaveHome(false);
    // Kept once built, as its close only hides it.
    BaseUIMenu* opened = canvas->OpenUI(StaticClass::InjectionsUI, {}, CanvasManager::kInFront, true);
    // The cast gives null both when nothing opened and when the screen is of another type; in the
    // second case it is closed again below.
    if (auto* injections = dynamic_cast<InjectionsUI*>(opened)) {
        injections->PlayLevel();
        return;
    }
    // The loader has said what is wrong with the file; the player is not left on the panel.
    eng::Log::Error(std::string("HackScreen: ") + StaticClass::InjectionsUI + " could not be opened; back to the room");
    if (opened) canvas->CloseUI(opened);
    BackToRoom();
}

// Opening the game and closing the panel sit in one callback, given to the transition if there is
// one and run at once if not. The id is kept as a pointer, not as a copy of the text, so pass a
// constant and not a string built for the call.
void HackScreen::OpenMiniGame(const char* id) {
    auto open = [this, id] {
        CanvasManager* canvas = CanvasManager::Ins();
        if (canvas && canvas->OpenUI(id, {}, CanvasManager::kInFront, false)) StepAside();
    };
    if (TransitionGUI* transition = TransitionGUI::Ins())
        transition->ShowTransition(open, nullptr);
    else
        open();
}

void HackScreen::StepAside() {
    if (CanvasManager* canvas = CanvasManager::Ins()) canvas->CloseUI(this);
}

void HackScreen::LeaveHome(bool intoRoom) {
    // What the panel opens ends in the room overlay: the home under the panel
    // goes too, or the overlay would come back over it. A lesson that points
    // into the room needs the room in sight at once.
    CanvasManager* canvas = CanvasManager::Ins();
    // With no home open there is nothing to uncover, so intoRoom has no effect then; the panel
    // itself closes in either case.
    if (canvas && canvas->IsScreenActive(StaticClass::HomeUI)) {
        canvas->CloseUI(StaticClass::HomeUI);
        if (intoRoom) BackToRoom();
    }
    StepAside();
}

}  // namespace game
