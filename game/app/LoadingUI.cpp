/*
 * Uses the bar's own tweens as a timetable. Init fills the first half; its completion starts the
 * services, the data load and the second half; the second completion opens the home screen and
 * closes this one. Each half takes loadingTime / 2, so 2 s at the default of 4. The second half
 * runs on time alone, alongside the data load. Without a LoadingFill image neither completion can
 * happen.
 */
#include "game/app/LoadingUI.h"

#include <algorithm>

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/app/GameManager.h"
#include "game/platform/AdsManager.h"
#include "game/platform/HandleFireBase.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"

namespace game {

void LoadingUI::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("LoadingFill", LoadingFill);
    r.Field("loadingTime", loadingTime);
    r.Field("Paw", Paw);
}

void LoadingUI::Init(const eng::BoxedArray&) {
    WalkPaws();
    if (!LoadingFill) {
        eng::Log::Error("LoadingUI has no LoadingFill image; the home screen will not open");
        return;
    }
    LoadingFill->fillAmount = 0;
    // Init may run again on the same screen; killing the old fill keeps two tweens from driving
    // the bar.
    fill_.Kill();
    fill_ = eng::Tweens::FillAmount(*LoadingFill, 0.5f, loadingTime * 0.5f)
                .SetEase(eng::Ease::Linear)
                .OnComplete([this] { OnHalfFull(); });
}

// Paw i starts at 0.5 * i seconds, fades in for 1 s and out for 1 s. The steps overlap: at 1 s paw
// 0 is fully visible, paw 1 is half way and paw 2 is just starting. With five paws the last starts
// at 2 s and ends at 4 s, where the loop restarts.
void LoadingUI::WalkPaws() {
    for (eng::Image* paw : Paw)
        if (paw) paw->color = eng::Color{1, 1, 1, 0};
    pawWalk_.Kill();
    pawWalk_ = eng::Tweens::Sequence();
    int count = std::min(static_cast<int>(Paw.size()), kWalkingPaws);
    for (int i = 0; i < count; ++i) {
        // A missing paw keeps its time slot, so the others stay in step and the walk merely shows
        // a gap.
        if (!Paw[i]) continue;
        float at = kPawStep * static_cast<float>(i);
        pawWalk_.Insert(at, eng::Tweens::Fade(*Paw[i], 1, kPawFade).SetEase(eng::Ease::Linear));
        pawWalk_.Insert(at + kPawFade, eng::Tweens::Fade(*Paw[i], 0, kPawFade).SetEase(eng::Ease::Linear));
    }
    // The loop has no end of its own, so it is linked to this object as well as killed in Close.
    pawWalk_.SetLoops(eng::kLoopForever, eng::LoopType::Restart).SetLink(handle());
}

// Each manager is optional: the bar's second half starts whichever of them are absent.
void LoadingUI::OnHalfFull() {
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->Initialize();
    if (AdsManager* ads = AdsManager::Instance()) ads->Init();
    if (GameManager* game = GameManager::Ins())
        StartCoroutine(game->WaitLoadData());
    else
        eng::Log::Error("LoadingUI: no GameManager; the room cannot be populated");
    fill_ = eng::Tweens::FillAmount(*LoadingFill, 1, loadingTime * 0.5f)
                .SetEase(eng::Ease::Linear)
                .OnComplete([this] { OnFull(); });
}

// The home screen is opened before this one closes, so there is no moment with neither of them up.
void LoadingUI::OnFull() {
    if (CanvasManager* canvas = CanvasManager::Ins())
        canvas->OpenUI(StaticClass::HomeUI, {}, CanvasManager::kInFront, true);
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowBanner();
        ads->ShowAOA(nullptr, false);
    }
    Close();
}

void LoadingUI::Close() {
    // A closed loading screen leaves nothing running.
    pawWalk_.Kill();
    fill_.Kill();
    BaseUIMenu::Close();
}

}  // namespace game
