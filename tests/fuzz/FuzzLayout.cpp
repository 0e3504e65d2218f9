// A screen, prefab or scene layout: JSON through the reflector into every
// game and engine component, as the content loader builds it.
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/GameModule.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool init = [] {
        fuzzing::InitEngineOnce();
        game::RegisterGameModule();
        eng::Assets::SetContentRoot(fuzzing::Scratch());
        return true;
    }();
    (void)init;
    fuzzing::WriteFile(fuzzing::Scratch() + "/ui/Fuzz.json", fuzzing::Text(data, size));
    eng::Assets::ClearCache();
    std::string error;
    eng::GameObject* host = eng::GameObject::Create("Host");
    eng::Assets::InstantiateLayout("UI/Fuzz", &host->transform(), &error);
    eng::World::Reset();
    return 0;
}
