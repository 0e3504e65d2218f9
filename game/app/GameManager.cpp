/*
 * Runs the room: opens the loading screen, loads the static data and then the player's progress,
 * places furniture and pets, and later flies the camera to new deliveries. WaitLoadData is the
 * loading path and sets isDataLoaded at its end. CreateBox and IntroFurniture share FlyCameraTo,
 * which calls back on arrival. MapExpansion moves the limit markers, refits the walls and rescans
 * the path grid, in that order. Other managers are looked up through Ins() at each use and may be
 * absent.
 */
#include "game/app/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/app/AppServices.h"
#include "engine/assets/Assets.h"
#include "game/app/SaveNotice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/pathfinding/GridPathfinder.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/FurnitureData.h"
#include "game/data/StaticDataManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"
#include "game/ui/TransitionGUI.h"
#include "game/world/CharacterManager.h"
#include "game/world/Furniture.h"
#include "game/world/FurnitureManager.h"
#include "game/world/GiftBox.h"
#include "game/world/RoomBounds.h"
#include "game/world/RoomTuning.h"

namespace game {

void GameManager::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.Field("Cam", Cam);
    r.Field("Map", Map);
    r.Field("LimitLeft", LimitLeft);
    r.Field("LimitRight", LimitRight);
    r.State("isDataLoaded", isDataLoaded);
    r.Field("pathfinder", pathfinder);
    r.Field("CreateCharacterPos", CreateCharacterPos);
    r.Field("multiPos", multiPos);
    r.Field("PetBoxTemplate", PetBoxTemplate);
    r.Field("FurnitureBoxTemplate", FurnitureBoxTemplate);
    r.Field("CoinsBoxTemplate", CoinsBoxTemplate);
    r.Field("HeartBoxTemplate", HeartBoxTemplate);
    // The event slots are only written out, as listener counts; there is nothing to read back into
    // them.
    if (!r.IsReading()) {
        const std::pair<const char*, const eng::Event<>*> slots[] = {
            {"AcSetupBrushTheTrash", &AcSetupBrushTheTrash}, {"AcSetupTakeAShower", &AcSetupTakeAShower},
            {"AcSetupDry", &AcSetupDry},                     {"AcFeverReducerPaste", &AcFeverReducerPaste},
            {"AcSetupCutNail", &AcSetupCutNail},             {"AcSetupPaintJars", &AcSetupPaintJars},
            {"AcSetupTypeMedicine", &AcSetupTypeMedicine},   {"AcSetupBandage", &AcSetupBandage},
            {"AcSetupBrushTeeth", &AcSetupBrushTeeth},       {"AcSetupTowelTeeth", &AcSetupTowelTeeth},
            {"AcSetupTowelFood", &AcSetupTowelFood},         {"AcCompleteUI", &AcCompleteUI}};
        for (auto& [name, slot] : slots) r.State(name, slot->Count());
    }
    r.State("curGiftBox", curGiftBox ? &curGiftBox->gameObject() : nullptr);
    r.State("isOpenedInternetPopup", isOpenedInternetPopup);
}

void GameManager::Start() {
    eng::Time::SetTargetFrameRate(60);
    if (CanvasManager* canvas = CanvasManager::Ins())
        canvas->OpenUI(StaticClass::LoadingUI, {}, CanvasManager::kInFront, true);
    else
        eng::Log::Error("GameManager: no CanvasManager in the scene; the loading screen cannot open");
}

void GameManager::Update() { WatchInternet(); }

// Compares the connection with the previous frame's: a drop sets the time scale to 0, a return
// sets it to 1. Camera flights stand still meanwhile, since tweens run on scaled time by default.
void GameManager::WatchInternet() {
    const bool online = eng::AppServices::reachability().IsOnline();
    // Written on changes only: writing it every frame would undo every other change of the time scale.
    if (online != wasOnline_) eng::Time::SetTimeScale(online ? 1.0f : 0.0f);
    wasOnline_ = online;

    // The new state is already stored, so a missing canvas holds up the popup but not the time
    // scale.
    CanvasManager* canvas = CanvasManager::Ins();
    if (!canvas) return;
    if (!online) {
        // Set on each offline frame, so the popup is closed once on the first online frame and
        // then left alone.
        isOpenedInternetPopup = true;
        canvas->OpenUI(StaticClass::InternetPopup, {}, CanvasManager::kInFront, true);
    } else if (isOpenedInternetPopup) {
        canvas->CloseUI(StaticClass::InternetPopup);
        isOpenedInternetPopup = false;
    }
}

eng::Routine GameManager::WaitLoadData() {
    StaticDataManager* statics = StaticDataManager::Ins();
    if (!statics) {
        eng::Log::Error("GameManager: no StaticDataManager in the scene; the room cannot be populated");
        co_return;
    }
    StartCoroutine(statics->LoadData());
    // Looks the manager up afresh at each check instead of keeping the pointer across frames.
    co_await eng::WaitUntil([] { return StaticDataManager::Ins() && StaticDataManager::Ins()->IsDataLoaded; });

    DynamicDataManager* progress = DynamicDataManager::Ins();
    if (!progress) {
        eng::Log::Error("GameManager: no DynamicDataManager in the scene; the room cannot be populated");
        co_return;
    }
    progress->LoadData();
    co_await eng::WaitUntil([] { return DynamicDataManager::Ins() && DynamicDataManager::Ins()->IsDataLoaded; });
    SaveNotice::ShowIfUnsaved();
    // Furniture is loaded before the pets; either step is skipped if its manager is absent.
    if (FurnitureManager* furniture = FurnitureManager::Ins()) furniture->LoadFurniture();
    if (CharacterManager* roster = CharacterManager::Ins()) {
        roster->LoadCharacter(CreateCharacterPos);
        StartCoroutine(roster->CallCreateTrash());
        StartCoroutine(roster->CallSpeakingCharacter());
    }
    // Reached even without a furniture or character manager, but not after the two early returns
    // above.
    isDataLoaded = true;
}

eng::Routine GameManager::AutoCallMissionCharacter() {
    for (;;) {
        // Waits first, so the first mission call comes one full interval after the start. The
        // interval is read again each round.
        co_await eng::WaitForSeconds(static_cast<float>(RoomTuning().timeAutoCallMission));
        if (CharacterManager* roster = CharacterManager::Ins()) roster->CallMissionCharacter();
    }
}

void GameManager::FlyCameraTo(float x, std::function<void()> onArrive) {
    if (!Cam) {
        eng::Log::Error("GameManager has no camera to move");
        return;
    }
    eng::Transform& cam = Cam->transform();
    // Time follows distance, so twice the distance takes twice as long; onArrive runs when the
    // tween completes.
    float seconds = std::abs(x - cam.position().x) / kCameraSpeed;
    eng::Tweens::MoveX(cam, x, seconds).OnComplete([onArrive = std::move(onArrive)] {
        if (onArrive) onArrive();
    });
}

void GameManager::CreateBox(eng::Vec3 pos, std::function<void()> acFinish, const eng::AssetRef& boxTemplate,
                            const std::string& UIcall) {
    if (!Map) {
        eng::Log::Error("GameManager has no Map to place a gift box in");
        return;
    }
    // The box and its GiftBox are checked before any screen is closed, so a bad template leaves
    // the UI as it was.
    eng::GameObject* box = eng::Assets::Instantiate(boxTemplate, &Map->transform());
    if (!box) return;  // the loader logged why
    box->transform().SetPosition(pos);
    GiftBox* gift = box->GetComponent<GiftBox>();
    if (!gift) {
        eng::Log::Error("GameManager: the box template " + boxTemplate.name + " has no GiftBox; nothing is delivered");
        eng::GameObject::Destroy(box);
        return;
    }
    curGiftBox = gift;
    // acFinish goes to the gift box; it is not called here.
    gift->Setup(std::move(acFinish));
    if (CanvasManager* canvas = CanvasManager::Ins()) {
        canvas->CloseUI(StaticClass::GamePlayUI);
        canvas->CloseUI(UIcall);
    }
    if (TransitionGUI* shield = TransitionGUI::Ins()) shield->HideScreen();
    // The box may be destroyed during the flight, so the raw pointer is used only while this
    // handle is alive.
    eng::Handle boxHandle = box->handle();
    FlyCameraTo(pos.x, [gift, boxHandle] {
        if (eng::IsAlive(boxHandle)) gift->AutoOpent();
    });
}

void GameManager::IntroFurniture(const FurnitureClass& furClass, std::function<void()> finish) {
    if (TransitionGUI* shield = TransitionGUI::Ins()) shield->HideScreen();
    // Only the id is captured, as furClass may be gone on arrival. The piece is created before the
    // screen is shown again, and finish runs last.
    FlyCameraTo(furClass.position.x, [id = furClass.id, finish = std::move(finish)] {
        if (FurnitureManager* furniture = FurnitureManager::Ins()) furniture->CreateFurniture(id);
        if (TransitionGUI* shield = TransitionGUI::Ins()) shield->UnHideScreen();
        if (finish) finish();
    });
}

void GameManager::BuyFurniture(const FurnitureClass& furClass, const std::string& UIcall) {
    CanvasManager* canvas = CanvasManager::Ins();
    if (!canvas) return;
    // Nothing is bought here: the piece is passed to the purchase screen, and the calling screen
    // closes after that one is opened.
    canvas->OpenUI(StaticClass::BuyUI, {furClass}, CanvasManager::kInFront, true);
    canvas->CloseUI(UIcall);
}

void GameManager::MapExpansion() {
    std::vector<float> xs;
    // Without a manager the list stays empty, and the range comes from the camera and the arrival
    // point alone.
    if (FurnitureManager* furniture = FurnitureManager::Ins())
        for (const Furniture* piece : furniture->ListFurniture) xs.push_back(piece->transform().position().x);
    MapExpansion(xs);
}

void GameManager::MapExpansion(std::span<const float> furnitureX) {
    // Starts as a single point and only grows. With the camera at 2, the arrival point at 0 and
    // furniture at -5 and 8, it ends as -5 to 8, and the markers go kLimitMargin beyond each end.
    float camX = Cam ? Cam->transform().position().x : 0.0f;
    float left = camX, right = camX;
    // A bought piece is set up with the camera beside it, which may be far
    // from the pets: their arrival point always stays in the room.
    if (CreateCharacterPos) {
        const float home = CreateCharacterPos->transform().position().x;
        left = std::min(left, home);
        right = std::max(right, home);
    }
    for (float x : furnitureX) {
        if (left >= x) left = x;
        if (right <= x) right = x;
    }
    if (LimitLeft) LimitLeft->transform().SetPosition({left - kLimitMargin, 0, -10});
    if (LimitRight) LimitRight->transform().SetPosition({right + kLimitMargin, 0, -10});
    // The side walls follow the markers before the grid is scanned around them.
    if (RoomBounds* bounds = RoomBounds::Ins()) bounds->Refit();
    // Widening already scans, so the separate scan is needed only when the grid kept its shape.
    if (!WidenGridToMarkers()) ScanAStar();
}

// Returns true only if the grid was widened, and so scanned.
bool GameManager::WidenGridToMarkers() {
    if (!pathfinder || !LimitLeft || !LimitRight) return false;
    // A pet can be carried anywhere between the markers, so the grid must reach them; it never shrinks.
    const float half = pathfinder->width * pathfinder->nodeSize / 2;
    // With centre 0, 20 nodes of 0.5 and markers at -8 and 6, the grid spans -5 to 5; the union is
    // -8 to 6, which gives 28 nodes around a new centre of -1.
    const float left = std::min(pathfinder->centre.x - half, LimitLeft->transform().position().x);
    const float right = std::max(pathfinder->centre.x + half, LimitRight->transform().position().x);
    // The small subtraction absorbs float error: 28.00001 nodes stay 28 instead of becoming 29, so
    // repeated calls do not widen an unchanged room.
    const int width = static_cast<int>(std::ceil((right - left) / pathfinder->nodeSize - 1e-4f));
    if (width <= pathfinder->width) return false;
    pathfinder->SetShape({(left + right) / 2, pathfinder->centre.y}, width, pathfinder->height);  // scans
    return true;
}

void GameManager::ScanAStar() {
    if (pathfinder)
        pathfinder->Scan();
    else
        eng::Log::Error("GameManager has no pathfinder to rescan");
}

}  // namespace game
