/*
 * Holds the shared strings that name screens and animations, so that callers use one spelling of
 * each. The values are looked up as text at run time, so a wrong one still compiles and fails only
 * when it is used. Static constexpr members are implicitly inline, which lets many source files
 * include this header without duplicate definitions.
 */
#pragma once
// Screen ids (each equals its asset name under "UI/") and the animation names
// pets, furniture and tools share.

namespace game {

// The constants are plain character pointers: comparing two with == compares addresses, so compare
// through std::string or strcmp. A screen id is also the key under which CanvasManager caches and
// closes the screen, so open and close it with the same constant.
struct StaticClass {
    static constexpr const char* GamePlayUI = "GamePlayUI";
    static constexpr const char* HomeUI = "HomeUI";
    static constexpr const char* LoadingUI = "LoadingUI";
    static constexpr const char* ShopUI = "ShopUI";
    static constexpr const char* ClubPopup = "ClubPopup";
    static constexpr const char* VictoryTop = "VictoryTop";
    static constexpr const char* MoreCurrencyPopup = "MoreCurrencyPopup";
    static constexpr const char* MiniGameUI = "MiniGameUI";
    static constexpr const char* GameMemoryUI = "GameMemoryUI";
    static constexpr const char* GameDriveUI = "GameDriveUI";
    static constexpr const char* CleanUI = "CleanUI";
    static constexpr const char* InjectionsUI = "InjectionsUI";
    static constexpr const char* FeverUI = "FeverUI";
    static constexpr const char* NailUI = "NailUI";
    static constexpr const char* EndoscopicUI = "EndoscopicUI";
    static constexpr const char* TreatmentUI = "TreatmentUI";
    static constexpr const char* BrushTeethUI = "BrushTeethUI";
    static constexpr const char* EatUI = "EatUI";
    static constexpr const char* BuyUI = "BuyUI";
    static constexpr const char* NewPetUI = "NewPetUI";
    static constexpr const char* RatePopup = "RatePopup";
    static constexpr const char* InternetPopup = "InternetPopup";
    static constexpr const char* SaveNotice = "SaveNotice";
    static constexpr const char* HackScreen = "HackScreen";

    // From here on a constant's name and its value may differ, as with idle1, which is
    // "idle_waving", and brush_teeth, which has a space in its value. Search for the value as well
    // as the name before changing one.
    static constexpr const char* hold = "hold";
    static constexpr const char* walk = "walk";
    static constexpr const char* idle = "idle";
    static constexpr const char* idle1 = "idle_waving";
    static constexpr const char* idle2 = "idle_basic_jump";
    static constexpr const char* idle3 = "idle_laughing";
    static constexpr const char* eyeclosing = "eyeclosing";
    static constexpr const char* eyeopening = "eyeopening";
    static constexpr const char* closeeyes = "closeeyes";
    static constexpr const char* openteyes = "openteyes";
    static constexpr const char* brush_teeth = "brush teeth";
    static constexpr const char* jump_pad = "jump pad";
    static constexpr const char* ride_horse = "ride horse";
    static constexpr const char* sleep = "sleep";
    static constexpr const char* sleepy = "sleepy";
    static constexpr const char* eyesleepy = "eyessleepy";
    static constexpr const char* eat = "eat";
    static constexpr const char* intro_path = "intro_path";
    static constexpr const char* intro_path2 = "intro_path2";
    static constexpr const char* playing_path = "playing_path";
    static constexpr const char* idle_eat = "idle_eat";
    // The same text as idle, under its own name so that either can change without the other.
    static constexpr const char* idle_giftbox = "idle";
    static constexpr const char* opent_giftbox = "openbox2";
};

}  // namespace game
