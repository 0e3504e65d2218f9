/*
 * Runs the start-up bar as a single coroutine: Start delays Init, Init starts IEInit, and each
 * wait there lasts at least as long as the fill begun before it. The home scene loads in the
 * background during the last fill. Once it is in, the routine makes it the active scene, fades the
 * differing pictures and unloads the two start-up scenes.
 */
#include "game/app/LoadingScene.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/UIDrawable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "game/app/IdleScene.h"
#include "game/platform/AdsManager.h"

namespace game {

void LoadingScene::Reflect(eng::Reflector& r) {
    r.Field("fillImage", fillImage);
    r.Field("crossFade", crossFade);
}

void LoadingScene::Start() { Invoke("Init", kInitDelay, [this] { Init(); }); }

void LoadingScene::Init() { StartCoroutine(IEInit()); }

// With a count of 1 the two phases take 2 + 3 = 5 s; with any other count, such as 0 when there is
// no AdsManager, they take 1 + 2 = 3 s.
std::pair<float, float> LoadingScene::PhaseLengths(int openGameCount) {
    // The second launch gets a slower bar.
    return openGameCount == 1 ? std::pair{2.0f, 3.0f} : std::pair{1.0f, 2.0f};
}

// The previous fill is killed so that two tweens never write the same fillAmount.
void LoadingScene::Fill(float amount, float seconds) {
    if (!fillImage) return;
    fill_.Kill();
    fill_ = eng::Tweens::FillAmount(*fillImage, amount, seconds);
}

void LoadingScene::FadeOut(float seconds) {
    // Empty entries and objects without a UIDrawable are skipped.
    for (eng::GameObject* object : crossFade)
        if (eng::UIDrawable* d = object ? object->GetComponent<eng::UIDrawable>() : nullptr)
            eng::Tweens::Fade(*d, 0, seconds).SetEase(eng::Ease::Linear);
}

eng::Routine LoadingScene::IEInit() {
    Fill(0.2f, 0.3f);
    co_await eng::WaitForSeconds(0.5f);

    AdsManager* ads = AdsManager::Instance();
    if (ads) ads->Init();
    auto [toMost, toFull] = PhaseLengths(ads ? ads->OpenGameCount() : 0);
    Fill(0.7f, toMost);
    co_await eng::WaitForSeconds(toMost);

    auto home = eng::SceneManager::LoadSceneAsync(kHomeScene);
    Fill(1.0f, toFull);
    // The fill time is a minimum: a load that takes longer leaves the bar full while the loop
    // below checks once a frame.
    co_await eng::WaitForSeconds(toFull);
    while (!home->isDone) co_await eng::WaitForEndOfFrame();
    // Leaving here skips the fade and both unloads, so the player keeps a visible screen.
    if (home->failed) {
        eng::Log::Error("The home scene did not load; the game stays on the loading screen");
        co_return;
    }
    // Objects made from now on belong to the home scene, not to one about to go.
    eng::SceneManager::SetActiveScene(eng::SceneManager::GetSceneByName(kHomeScene));
    if (AdsManager* adverts = AdsManager::Instance()) adverts->ShowAOA(nullptr, false);

    FadeOut(kUnloadDelay);
    co_await eng::WaitForSeconds(kUnloadDelay);
    // The loading scene, which holds this component, goes last, with no step left to run after it.
    eng::SceneManager::UnloadScene("Idle");
    eng::SceneManager::UnloadScene(IdleScene::kNextScene);
}

}  // namespace game
