/*
 * Waits a fixed delay, then loads the next scene on top of this one. The cover is hidden only when
 * that load succeeds, so a failure leaves the picture up instead of an empty screen.
 */
#include "game/app/IdleScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"

namespace game {

void IdleScene::Reflect(eng::Reflector& r) { r.Field("cover", cover); }

void IdleScene::Start() {
    Invoke("LoadNextScene", kDelaySeconds, [this] { LoadNextScene(); });
}

void IdleScene::LoadNextScene() {
    if (eng::SceneManager::LoadSceneAdditive(kNextScene) && cover) cover->SetActive(false);
}

}  // namespace game
