#pragma once
// The home scene's controller: frame rate, the loading screen, the internet
// watchdog that freezes game time while the device is offline, the start-up
// data wait, the camera flights to new furniture and gift boxes, and the
// room's edge markers.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "game/app/Singleton.h"

namespace eng {
class Camera;
class GameObject;
class GridPathfinder;
}  // namespace eng

namespace game {

struct FurnitureClass;
class GiftBox;

class GameManager : public Singleton<GameManager> {
public:
    static constexpr const char* kTypeName = "GameManager";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // Edge markers stand this far beyond the outermost piece of furniture.
    static constexpr float kLimitMargin = 7;
    // The camera flies to new furniture and boxes at this speed (world units a second).
    static constexpr float kCameraSpeed = 6;

    eng::Camera* Cam = nullptr;
    eng::GameObject* Map = nullptr;
    eng::GameObject* LimitLeft = nullptr;
    eng::GameObject* LimitRight = nullptr;
    bool isDataLoaded = false;
    eng::GridPathfinder* pathfinder = nullptr;
    eng::GameObject* CreateCharacterPos = nullptr;
    // Set in the scene; nothing reads them.
    std::vector<eng::GameObject*> multiPos;
    eng::AssetRef PetBoxTemplate{eng::AssetKind::Prefab, ""};
    eng::AssetRef FurnitureBoxTemplate{eng::AssetKind::Prefab, ""};
    eng::AssetRef CoinsBoxTemplate{eng::AssetKind::Prefab, ""};
    eng::AssetRef HeartBoxTemplate{eng::AssetKind::Prefab, ""};

    // Step slots of the care services: a service screen refills them in its
    // Init and its tools raise the next one; this class only holds them.
    eng::Event<> AcSetupBrushTheTrash, AcSetupTakeAShower, AcSetupDry, AcFeverReducerPaste, AcSetupCutNail,
        AcSetupPaintJars, AcSetupTypeMedicine, AcSetupBandage, AcSetupBrushTeeth, AcSetupTowelTeeth,
        AcSetupTowelFood, AcCompleteUI;

    GiftBox* curGiftBox = nullptr;  // the box most recently placed by CreateBox
    bool isOpenedInternetPopup = false;

    // Loads the catalogues, then the player's progress, then marks the room
    // populated. Run by the loading screen.
    eng::Routine WaitLoadData();
    // Endless once started: every timeAutoCallMission seconds a free pet is
    // sent to play on furniture. The start-up does not start it.
    eng::Routine AutoCallMissionCharacter();
    // Places a copy of boxTemplate in the room at pos (its GiftBox pops up
    // and takes acFinish), closes the overlay and the screen that asked,
    // raises the input shield and flies the camera to the box, which opens
    // on arrival.
    void CreateBox(eng::Vec3 pos, std::function<void()> acFinish, const eng::AssetRef& boxTemplate,
                   const std::string& UIcall);
    // Raises the shield and flies the camera to a bought piece's place; on
    // arrival lowers the shield and calls finish.
    void IntroFurniture(const FurnitureClass& furClass, std::function<void()> finish);
    // Opens the purchase dialog with [furClass] (a copy of the row) and
    // closes the screen that asked.
    void BuyFurniture(const FurnitureClass& furClass, const std::string& UIcall);
    // The edge markers enclose the camera and every placed piece
    // (FurnitureManager's list); then the walkable grid reaches them and is rescanned.
    void MapExpansion();
    // Places the edge markers kLimitMargin beyond the camera's x and every
    // given x (the furniture's positions, in list order), then the walkable
    // grid reaches them and is rescanned.
    void MapExpansion(std::span<const float> furnitureX);
    void ScanAStar();

protected:
    void Start() override;
    void Update() override;

private:
    void WatchInternet();
    // Grows the walkable grid out to the edge markers; true when it did (and rescanned).
    bool WidenGridToMarkers();
    // Along x only, at kCameraSpeed with the default ease; onArrive once there.
    void FlyCameraTo(float x, std::function<void()> onArrive);
    bool wasOnline_ = true;
};

}  // namespace game
