#include "game/app/IdleScene.h"

#include "engine/core/Scene.h"

namespace game {

void IdleScene::Start() {
    Invoke("LoadNextScene", kDelaySeconds, [this] { LoadNextScene(); });
}

void IdleScene::LoadNextScene() { eng::SceneManager::LoadSceneAdditive(kNextScene); }

}  // namespace game
