#pragma once
// One memory card: a back and a face that turn over by flattening one side
// and growing the other, and a flight out of the grid once it is matched.
// While it animates, clicks on it are ignored.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/minigames/StatusCard.h"

namespace eng {
class Button;
class GameObject;
class Image;
struct AssetRef;
}  // namespace eng

namespace game {

class GameMemoryUI;

class Card : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "Card";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kAppearSeconds = 0.5f;
    static constexpr float kAppearDelayFrom = 1.3f;
    static constexpr float kAppearDelayTo = 1.8f;
    static constexpr int kTurnSfx = 0;

    GameMemoryUI* gameMemoryUI = nullptr;
    eng::Button* card = nullptr;
    eng::GameObject* cardBack = nullptr;
    eng::GameObject* cardFront = nullptr;
    eng::Image* imageCard = nullptr;
    eng::Vec3 ScaleEffect{1.1f, 1.1f, 1};
    StatusCard status = StatusCard::FaceDown;
    int idCard = 0;
    bool isAnim = false;

    void InitSetup(int idcard, const eng::AssetRef& sprCard, GameMemoryUI* gm);
    void CardBtnOnClick();
    void ChangeState(StatusCard s, std::function<void()> finish);
    void ClaimCard(eng::GameObject& slotPos, std::function<void()> finish);

protected:
    void Start() override;

private:
    // The turn: `from` grows a little, flattens, then `to` grows past 1 and settles.
    void Turn(eng::GameObject& from, eng::GameObject& to, std::function<void()> finish);
    // isAnim holds while the sequence runs; finish runs at its end.
    void Play(eng::SequenceHandle seq, std::function<void()> finish);

    eng::SequenceHandle anim_;
};

}  // namespace game
