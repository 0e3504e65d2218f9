#include "game/app/IdleScene.h"

#include "engine/core/Scene.h"
#include "game/app/LaunchCount.h"

namespace game {

void IdleScene::Start() {
    LaunchCount::CountThisLaunch();
    Invoke("LoadNextScene", kDelaySeconds, [this] { LoadNextScene(); });
}

void IdleScene::LoadNextScene() { eng::SceneManager::LoadSceneAdditive(kNextScene); }

}  // namespace game
