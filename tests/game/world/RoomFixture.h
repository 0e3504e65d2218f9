#pragma once
// The room as the home scene has it, without the screens: a camera, the room
// root with the room prefab (edge markers, floor, walkable grid, touch control,
// roster), the pools, the catalogues in memory and a fresh player store.
// Fingers are injected in canvas units (1080 x 1920, y down).
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/pathfinding/GridPathfinder.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/TempDir.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/GameModule.h"
#include "game/app/GameManager.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/ui/PoolController.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"
#include "game/world/CharacterManager.h"
#include "game/world/SpeakingBox.h"
#include "game/world/TouchControl.h"
#include "game/world/TrashItem.h"
#include "support/EngineTest.h"

namespace room_test {

inline game::ServiceClass Row(std::string id, game::ServiceType type, int weight,
                              std::string sprite = "icons/happy") {
    game::ServiceClass row;
    row.name = id;
    row.id = std::move(id);
    row.spr = {eng::AssetKind::Sprite, std::move(sprite)};
    row.weight = weight;
    row.serviceType = type;
    return row;
}

class RoomFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::RegisterGameModule();
        ASSERT_TRUE(eng::Renderer::Init({.headless = true, .width = 540, .height = 960}));
        // Render tests run before may have emptied the atlas.
        if (!eng::Atlas::FindSprite("room/wall")) {
            ASSERT_TRUE(eng::Atlas::LoadDefault());
        }
        eng::EventSystem::Init();
        game::DynamicDataManager::OpenDataFolder(dataDir.path());

        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();

        data = eng::GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
        data->IsDataLoaded = true;
        data->serviceData.ServiceList = {Row("clear", game::ServiceType::service, 10, "icons/bath")};
        data->serviceData.EmojiList = {Row("happy", game::ServiceType::emoji, 10)};
        data->petData.listPet = {PetRow("pet_cat", "cat", "hearts"), PetRow("pet_dog", "dog", "dots")};
        progress = eng::GameObject::Create("DynamicDataManager")->AddComponent<game::DynamicDataManager>();

        manager = eng::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
        manager->SetEnabled(false);  // no loading screen, no watchdog: only its fields
        manager->Cam = camera;
        manager->Map = eng::GameObject::Create("Map");

        eng::GameObject* pools = eng::GameObject::Create("PoolController");
        pools->SetActive(false);
        pool = pools->AddComponent<game::PoolController>();
        pool->touchPointTemplate = {eng::AssetKind::Prefab, "world/TouchPoint"};
        pool->speakingBoxTemplate = {eng::AssetKind::Prefab, "world/SpeakingBox"};
        pool->trashItemTemplate = {eng::AssetKind::Prefab, "world/TrashItem"};
        pool->starEffectTemplate = {eng::AssetKind::Prefab, "world/StarEffect"};
        pools->SetActive(true);

        std::string error;
        room = eng::Assets::InstantiateLayout("prefab:world/Room", &manager->Map->transform(), &error);
        ASSERT_NE(room, nullptr) << error;
        manager->LimitLeft = Node("LimitLeft");
        manager->LimitRight = Node("LimitRight");
        manager->CreateCharacterPos = Node("CreateCharacterPos");
        roster = game::CharacterManager::Ins();
        touch = game::TouchControl::Ins();
        ASSERT_NE(roster, nullptr);
        ASSERT_NE(touch, nullptr);
        Frames(1);  // pools fill, the grid scans its obstacles
        eng::GridPathfinder::active()->Scan();
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::EventSystem::Shutdown();
        eng::Renderer::Shutdown();
        game::DynamicDataManager::CloseDataFolder();
    }

    static game::PetClass PetRow(std::string id, std::string skin, std::string pad) {
        game::PetClass pet;
        pet.name = id;
        pet.id = std::move(id);
        pet.skin = {std::move(skin), std::move(pad)};
        return pet;
    }

    eng::GameObject* Node(const std::string& path) const {
        eng::Transform* t = room->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }

    // A running pet with a look, standing at pos.
    game::Character* AddPet(eng::Vec3 pos, const std::string& kind = "cat",
                            const std::string& pad = "hearts") {
        game::Character* pet = roster->CreateCharacter(pos);
        pet->SetupSkin({kind, pad});
        pet->Init();
        return pet;
    }

    // Items lying in the room, from the pool.
    std::vector<eng::GameObject*> ItemsShown() const {
        std::vector<eng::GameObject*> shown;
        for (eng::Transform* t : pool->transform().children())
            if (t->gameObject().activeSelf() && t->gameObject().GetComponent<game::TrashItem>())
                shown.push_back(&t->gameObject());
        return shown;
    }

    std::string BodyAnimation(game::Character* pet) const { return TrackAnimation(pet->anim, 0); }
    static std::string TrackAnimation(eng::SkeletonAnimation* anim, int track) {
        eng::TrackEntry* e = anim && anim->state() ? anim->state()->Current(track) : nullptr;
        return e ? e->GetAnimation().Name() : std::string();
    }

    // Where a world point is on the canvas (y down), as a finger would touch it.
    eng::Vec2 CanvasOf(eng::Vec3 world) const {
        return eng::Screen::ScreenToCanvas(camera->WorldToScreen(world));
    }
    // The pet's touch area, half way up its body.
    eng::Vec2 CanvasOfPet(game::Character* pet) const {
        return CanvasOf(pet->transform().position() + eng::Vec3{0, 1.1f, 0});
    }

    // A finger moved in a straight line, one step a frame.
    static void Drag(eng::Vec2 from, eng::Vec2 to, int frames, int finger = 0) {
        for (int i = 1; i <= frames; ++i) Move(from + (to - from) * (static_cast<float>(i) / frames), finger);
    }

    TempDir dataDir;
    eng::Camera* camera = nullptr;
    game::StaticDataManager* data = nullptr;
    game::DynamicDataManager* progress = nullptr;
    game::GameManager* manager = nullptr;
    game::PoolController* pool = nullptr;
    eng::GameObject* room = nullptr;
    game::CharacterManager* roster = nullptr;
    game::TouchControl* touch = nullptr;
};

}  // namespace room_test
