#pragma once
// The room with pets and touch, plus owned furniture from the real prefabs
// and an analytics capture, for the pets' side of furniture.
#include <functional>
#include <memory>
#include <string>

#include "../RoomFixture.h"
#include "engine/core/Time.h"
#include "game/data/FurnitureData.h"
#include "game/platform/HandleFireBase.h"
#include "game/platform/PlatformTestSupport.h"
#include "game/world/Furniture.h"
#include "game/world/FurnitureManager.h"

namespace petfurniture_test {

class PetFurnitureFixture : public room_test::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // Pets that only idle stay where a test put them.
        data->staticGameData.actionIdleRate = 100;
        data->furnitureData.listFurniture = {
            Piece("Cushion", "fur_cushion", "Cushion", {2.5f, -5.2f, 0}),
            Piece("Trampoline", "fur_trampoline", "Trampoline", {-3, -5.2f, 0}),
            Piece("Plant", "fur_plant", "Plant", {0, -5.2f, 0}),
        };
        data->serviceData.FurnitureList = {room_test::Row("fur_cushion", game::ServiceType::furniture, 4),
                                           room_test::Row("fur_sofa", game::ServiceType::furniture, 4)};
        game::AnalyticsBackend::SetShared(analytics);
        eng::GameObject* managers = eng::GameObject::Create("FurnitureManagers");
        managers->SetActive(false);
        managers->AddComponent<game::HandleFireBase>();
        furniture = managers->AddComponent<game::FurnitureManager>();
        managers->SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        game::AnalyticsBackend::SetShared(nullptr);
        RoomFixture::TearDown();
    }

    static game::FurnitureClass Piece(std::string name, std::string id, const std::string& prefab, eng::Vec3 at) {
        game::FurnitureClass row;
        row.name = std::move(name);
        row.id = std::move(id);
        row.objectTemplate = {eng::AssetKind::Prefab, "furniture/" + prefab};
        row.position = at;
        row.isPub = true;
        return row;
    }
    // Bought, placed and popped in.
    game::Furniture* Place(const std::string& id) {
        furniture->CreateFurniture(id);
        Seconds(0.25);
        for (game::Furniture* f : furniture->ListFurniture)
            if (f->Id == id) return f;
        ADD_FAILURE() << id << " was not placed";
        return nullptr;
    }
    // Where a finger over the piece's drop area touches.
    eng::Vec2 CanvasOfPiece(game::Furniture* piece) const {
        return CanvasOf(piece->transform().position() + eng::Vec3{0, 1, 0});
    }
    bool Logged(const std::string& name) const {
        for (const auto& e : analytics->events)
            if (e.name == name) return true;
        return false;
    }
    // Frames until done holds, at most limit seconds of game time.
    static bool WaitFor(const std::function<bool()>& done, double limit) {
        double start = eng::Time::timeAsDouble();
        while (!done() && eng::Time::timeAsDouble() - start < limit) Frames(1);
        return done();
    }
    static game::CharacterState StateOf(game::Character* pet) { return pet->characterControl->state; }

    std::shared_ptr<platform_test::CaptureBackend> analytics = std::make_shared<platform_test::CaptureBackend>();
    game::FurnitureManager* furniture = nullptr;
};

}  // namespace petfurniture_test
