/*
 * Hands the engine's ComponentRegistry the game's component classes, one explicit template call
 * per type, in a single pass without branches. Two command classes are registered along the way,
 * and the service and minigame modules come last through functions of their own. Adding a
 * component to the list takes its header above and a line in the function.
 */
#include "game/GameModule.h"

#include "engine/core/ComponentRegistry.h"
#include "game/app/GameManager.h"
#include "game/app/Home.h"
#include "game/app/IdleScene.h"
#include "game/app/InternetPopup.h"
#include "game/app/SaveNotice.h"
#include "game/app/LoadingScene.h"
#include "game/app/LoadingUI.h"
#include "game/app/Settingwifi.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LoopingSound.h"
#include "game/audio/ButtonAudio.h"
#include "game/audio/ButtonCustom.h"
#include "game/audio/SettingsPanel.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/economy/AnimPopup.h"
#include "game/economy/BuyUI.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/CurrencyEffect.h"
#include "game/economy/EffectCurrencyUI.h"
#include "game/economy/HackManager.h"
#include "game/economy/HackScreen.h"
#include "game/economy/HomeUI.h"
#include "game/economy/ClubPopup.h"
#include "game/economy/NewPetUI.h"
#include "game/economy/ItemPetClub.h"
#include "game/economy/ItemShopFurniture.h"
#include "game/economy/MoreCurrencyPopup.h"
#include "game/economy/PopIn.h"
#include "game/economy/ShopUI.h"
#include "game/economy/SwipeScreen.h"
#include "game/economy/TutorialGUI.h"
#include "game/platform/AdvertView.h"
#include "game/platform/HandleAppsflyer.h"
#include "game/platform/HandleFireBase.h"
#include "game/platform/MAX_Manager.h"
#include "game/platform/NotificationManager.h"
#include "game/platform/Rate.h"
#include "game/platform/RatePopup.h"
#include "game/minigames/MinigameComponents.h"
#include "game/services/ServiceComponents.h"
#include "game/services/brushteeth/BrushTeethComponents.h"
#include "game/services/fever/FeverComponents.h"
#include "game/services/treatment/TreatmentComponents.h"
#include "game/services/clean/CleanComponents.h"
#include "game/services/eat/EatComponents.h"
#include "game/services/endoscopic/EndoscopicComponents.h"
#include "game/services/injection/InjectionComponents.h"
#include "game/services/nail/NailComponents.h"
#include "game/ui/BackKey.h"
#include "game/ui/BannerSafeArea.h"
#include "game/ui/BaseUIMenu.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/PoolController.h"
#include "game/ui/RotateAnim.h"
#include "game/ui/ScaleEffect.h"
#include "game/ui/SlicedFillBar.h"
#include "game/ui/TransitionGUI.h"
#include "game/world/BubbleLayout.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"
#include "game/world/CharacterManager.h"
#include "game/world/CoinsEffect.h"
#include "game/world/ParticleEffect.h"
#include "game/world/SpeakingBox.h"
#include "game/world/TouchControl.h"
#include "game/world/TouchPoint.h"
#include "game/world/TrashItem.h"
#include "game/world/WorldCommands.h"
#include "game/world/Decor.h"
#include "game/world/Furniture.h"
#include "game/world/FurnitureCommands.h"
#include "game/world/FurnitureManager.h"
#include "game/world/GiftBox.h"
#include "game/world/GroundShadow.h"
#include "game/world/RockingHorse.h"
#include "game/world/RoomBounds.h"
#include "game/world/Seat.h"
#include "game/world/Timer.h"
#include "game/world/Trampoline.h"

namespace game {
// The calls pass nothing but the type, so whatever the registry keeps about a class comes from the
// class itself. No result is checked and nothing is returned, so a caller gets no status from
// here.
void RegisterGameModule() {
    // GameManager::WaitLoadData needs both data managers in the scene: it waits for the static
    // data first and the player's progress second. That order is set by the coroutine, not by
    // these two lines.
    eng::ComponentRegistry::Register<StaticDataManager>();
    eng::ComponentRegistry::Register<DynamicDataManager>();
    eng::ComponentRegistry::Register<HandleFireBase>();
    eng::ComponentRegistry::Register<HandleAppsflyer>();
    eng::ComponentRegistry::Register<NotificationManager>();
    eng::ComponentRegistry::Register<MAX_Manager>();
    eng::ComponentRegistry::Register<AdvertView>();

    // GameManager::Start opens the loading screen through CanvasManager, from the next group, and
    // logs an error if the scene has none.
    eng::ComponentRegistry::Register<GameManager>();
    eng::ComponentRegistry::Register<Home>();
    eng::ComponentRegistry::Register<IdleScene>();
    eng::ComponentRegistry::Register<LoadingScene>();
    eng::ComponentRegistry::Register<LoadingUI>();
    eng::ComponentRegistry::Register<InternetPopup>();
    // WaitLoadData calls ShowIfUnsaved on this class once the progress has loaded, before
    // furniture and pets are placed.
    eng::ComponentRegistry::Register<SaveNotice>();
    eng::ComponentRegistry::Register<Settingwifi>();

    eng::ComponentRegistry::Register<BaseUIMenu>();
    // GameManager opens and closes screens by id through this class, and the script runner's
    // screen query asks it whether an id is active.
    eng::ComponentRegistry::Register<CanvasManager>();
    eng::ComponentRegistry::Register<BackKey>();
    eng::ComponentRegistry::Register<BannerSafeArea>();
    // GameManager calls HideScreen on it before flying the camera to a gift box or a new piece of
    // furniture; for furniture it calls UnHideScreen again on arrival.
    eng::ComponentRegistry::Register<TransitionGUI>();
    eng::ComponentRegistry::Register<PoolController>();
    eng::ComponentRegistry::Register<RotateAnim>();
    eng::ComponentRegistry::Register<ScaleEffect>();
    eng::ComponentRegistry::Register<SlicedFillBar>();

    // This group mixes economy, world and audio classes, so look at the include paths, not at the
    // position in the list, to see where a class lives.
    eng::ComponentRegistry::Register<CurrencyBar>();
    eng::ComponentRegistry::Register<EffectCurrencyUI>();
    eng::ComponentRegistry::Register<CurrencyEffect>();
    eng::ComponentRegistry::Register<TrashItem>();
    eng::ComponentRegistry::Register<ParticleEffect>();
    eng::ComponentRegistry::Register<CoinsEffect>();
    eng::ComponentRegistry::Register<AudioManager>();
    eng::ComponentRegistry::Register<LoopingSound>();
    eng::ComponentRegistry::Register<ButtonCustom>();
    eng::ComponentRegistry::Register<ButtonAudio>();
    eng::ComponentRegistry::Register<SettingsPanel>();
    eng::ComponentRegistry::Register<HackManager>();
    eng::ComponentRegistry::Register<HomeUI>();
    eng::ComponentRegistry::Register<HackScreen>();

    // WaitLoadData asks this class to load the pets at the arrival point, then starts its trash
    // and speaking coroutines.
    eng::ComponentRegistry::Register<CharacterManager>();
    eng::ComponentRegistry::Register<Character>();
    eng::ComponentRegistry::Register<CharacterControl>();
    eng::ComponentRegistry::Register<TouchControl>();
    // MapExpansion calls Refit on it after the limit markers have moved and before the path grid
    // is scanned.
    eng::ComponentRegistry::Register<RoomBounds>();
    eng::ComponentRegistry::Register<GroundShadow>();
    eng::ComponentRegistry::Register<BubbleLayout>();
    eng::ComponentRegistry::Register<TouchPoint>();
    eng::ComponentRegistry::Register<SpeakingBox>();
    // A command class with a static Register of its own, not a component. GameCommands has such a
    // Register too, but this function does not call it.
    WorldCommands::Register();
    eng::ComponentRegistry::Register<AnimPopup>();
    eng::ComponentRegistry::Register<BuyUI>();
    eng::ComponentRegistry::Register<ClubPopup>();
    eng::ComponentRegistry::Register<NewPetUI>();
    eng::ComponentRegistry::Register<ItemPetClub>();
    eng::ComponentRegistry::Register<ItemShopFurniture>();
    eng::ComponentRegistry::Register<MoreCurrencyPopup>();
    eng::ComponentRegistry::Register<PopIn>();
    eng::ComponentRegistry::Register<ShopUI>();
    eng::ComponentRegistry::Register<SwipeScreen>();
    eng::ComponentRegistry::Register<TutorialGUI>();
    eng::ComponentRegistry::Register<RatePopup>();
    eng::ComponentRegistry::Register<Rate>();
    // Its ListFurniture supplies the x positions from which MapExpansion() works out the room's
    // width, and its CreateFurniture places a piece once the camera has arrived.
    eng::ComponentRegistry::Register<FurnitureManager>();
    eng::ComponentRegistry::Register<Furniture>();
    eng::ComponentRegistry::Register<Decor>();
    eng::ComponentRegistry::Register<Seat>();
    eng::ComponentRegistry::Register<RockingHorse>();
    eng::ComponentRegistry::Register<Trampoline>();
    eng::ComponentRegistry::Register<Timer>();
    // CreateBox looks for this component on the box it has just instantiated; a template without
    // it is destroyed again and delivers nothing.
    eng::ComponentRegistry::Register<GiftBox>();
    FurnitureCommands::Register();

    // From here on each module lists its own types, so a new component of one of these modules
    // goes into that module's function.
    RegisterServiceComponents();
    RegisterCleanComponents();
    RegisterEatComponents();
    RegisterEndoscopicComponents();
    RegisterBrushTeethComponents();
    RegisterFeverComponents();
    RegisterNailComponents();
    RegisterInjectionComponents();
    RegisterTreatmentComponents();
    RegisterMinigameComponents();
}
}  // namespace game
