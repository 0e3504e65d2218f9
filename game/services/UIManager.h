#pragma once
// The slots and references through which screens, tools, targets, the
// progress store and the room reach one another without holding each other.
// A screen or target that owns a slot empties it and puts its one handler in
// when it opens (the overlay adds to its slots instead); callers raise a slot
// only when it holds a handler (InvokeIfAny).
#include "engine/core/Event.h"
#include "game/app/Singleton.h"

namespace eng {
class GameObject;
}

namespace game {

class CurrencyBar;

class UIManager : public Singleton<UIManager> {
public:
    static constexpr const char* kTypeName = "UIManager";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // The overlay's bars: where room pickups fly to.
    eng::GameObject* CoinsBarGamePlay = nullptr;
    eng::GameObject* HeartBarGamePlay = nullptr;
    CurrencyBar* CoinsBar = nullptr;
    CurrencyBar* HeartBar = nullptr;
    // Badge refreshers of the overlay.
    eng::Event<> NotiClub;
    eng::Event<> NotiShop;
    eng::Event<> NotiMinigame;
    // Heart index to take off the open service's bar.
    eng::Event<int> RemoveHeartProcess;
    eng::Event<> OnGlowCharacter;
    eng::Event<> OffGlowCharacter;
    // Start, and stop (closing the hand), the open service's hint timer.
    eng::Event<> ActionSuggest;
    eng::Event<> DestroyActionSuggest;
    eng::Event<> AcCheckSwipe;
    // The overlay is open: pets' and bubbles' sounds play only then.
    bool isGamePlayUI = false;
};

}  // namespace game
