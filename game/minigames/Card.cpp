/*
 * Drives a card's picture, clicks and animations. InitSetup deals the card, and a click that
 * passes the checks in CardBtnOnClick goes through ChangeState to Turn, whose end reports the card
 * to GameMemoryUI. ClaimCard is the way out for a matched card. Turns and flights both run through
 * Play, which keeps one sequence in anim_ and holds isAnim for its length; the appearing tween
 * holds isAnim by itself.
 */
#include "game/minigames/Card.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sfx.h"
#include "game/minigames/GameMemoryUI.h"

namespace game {
namespace {

// Times and lengths of a turn's four steps.
constexpr float kGrowAt = 0.1f, kGrowSeconds = 0.2f;
constexpr float kFlattenAt = 0.2f, kFlattenSeconds = 0.2f;
constexpr float kOvershootAt = 0.4f, kOvershootSeconds = 0.2f, kOvershoot = 1.1f;
constexpr float kSettleAt = 0.62f, kSettleSeconds = 0.1f;
// A matched card grows and flies to its slot, then leaves upwards.
constexpr float kFaceRoom = 0.8f;  // share of the card a face may fill
constexpr float kClaimScale = 2, kClaimSeconds = 0.3f, kLeaveAt = 0.5f, kLeaveRise = 800;

// The face at its native size, shrunk to fit the card when it is bigger:
// faces come from pictures made for other places, of several sizes.
void ShowFace(eng::Image& face, const eng::AssetRef& sprite) {
    // The sprite has to be set before SetNativeSize, because the size read below is that of the
    // new picture.
    face.sprite.Set(sprite.name);
    face.SetNativeSize();
    const auto* box = face.transform().parent() ? face.transform().parent()->gameObject().GetComponent<eng::RectTransform>()
                                                : nullptr;
    const eng::Vec2 size = face.rectTransform().sizeDelta();
    if (!box || size.x <= 0 || size.y <= 0) return;
    const eng::UIRect room = box->rect();
    // The tighter side decides. A 400x300 face in a 200x250 card gives min(0.5, 0.83) * 0.8 = 0.4;
    // a 100x100 face gives 1.6 and is capped at 1, so small faces are not blown up.
    const float s = std::min(1.0f, kFaceRoom * std::min(room.width / size.x, room.height / size.y));
    face.transform().SetLocalScale({s, s, 1});
}

}  // namespace

void Card::Reflect(eng::Reflector& r) {
    r.Field("gameMemoryUI", gameMemoryUI);
    r.Field("card", card);
    r.Field("cardBack", cardBack);
    r.Field("cardFront", cardFront);
    r.Field("imageCard", imageCard);
    r.Field("ScaleEffect", ScaleEffect);
    r.Enum("status", status, kStatusCardNames);
    r.Field("idCard", idCard);
    r.Field("isAnim", isAnim);
}

void Card::Start() {
    if (card) card->onClick.Add([this] { CardBtnOnClick(); }, handle());
}

void Card::InitSetup(int idcard, const eng::AssetRef& sprCard, GameMemoryUI* gm) {
    gameMemoryUI = gm;
    idCard = idcard;
    if (imageCard) ShowFace(*imageCard, sprCard);
    // Scale 0 until it appears: nothing can be touched before.
    isAnim = true;
    transform().SetLocalScale({0, 0, 0});
    // Each card draws its own delay, so the grid fills unevenly; with 0.5 s of growth a card
    // becomes clickable 1.8 to 2.3 s after the deal.
    const float delay = eng::Random::Range(kAppearDelayFrom, kAppearDelayTo);
    eng::Tweens::Scale(transform(), 1.0f, kAppearSeconds)
        .SetEase(eng::Ease::OutBack)
        .SetDelay(delay)
        .OnComplete([this] { isAnim = false; });
    // The front starts with no width but at ScaleEffect's height, the same shape in which Turn
    // leaves a side it has flattened, so the first turn looks like later ones.
    if (cardFront) cardFront->transform().SetLocalScale({0, ScaleEffect.y, ScaleEffect.z});
    if (cardBack) cardBack->transform().SetLocalScale({1, 1, 1});
}

void Card::CardBtnOnClick() {
    // ChangeState sets status before the turn begins, so a second click on the same card is
    // refused here even apart from isAnim.
    if (isAnim || status != StatusCard::FaceDown || !gameMemoryUI) return;
    const StateMemoryGame state = gameMemoryUI->stateMemoryGame;
    if (state == StateMemoryGame::Opent2Card || state == StateMemoryGame::CloseCard) return;
    // The card is handed over only when its turn has ended, so the player sees the face before the
    // pair is compared.
    ChangeState(StatusCard::FaceUp, [this] { gameMemoryUI->AddSlotCard(this); });
}

// Sets the status at once and lets the animation follow. Received only raises the card in the
// drawing order and does not use finish; ClaimCard gives its own callback to Play instead.
void Card::ChangeState(StatusCard s, std::function<void()> finish) {
    status = s;
    if (!cardBack || !cardFront) return;
    switch (s) {
        case StatusCard::Received:
            transform().SetAsLastSibling();  // drawn above the others as it flies
            return;
        case StatusCard::FaceUp:
            Turn(*cardBack, *cardFront, std::move(finish));
            return;
        case StatusCard::FaceDown:
            Turn(*cardFront, *cardBack, std::move(finish));
            return;
    }
}

// With the default times one side grows from 0.1 to 0.3 s and flattens from 0.2 to 0.4 s; the
// other widens from 0.4 to 0.6 s and settles from 0.62 to 0.72 s. The second side must not start
// before 0.4 s, or both would show at once.
void Card::Turn(eng::GameObject& from, eng::GameObject& to, std::function<void()> finish) {
    Sfx::Play(kTurnSfx);
    eng::SequenceHandle seq = eng::Tweens::Sequence();
    seq.Insert(kGrowAt, eng::Tweens::Scale(from.transform(), ScaleEffect, kGrowSeconds));
    seq.Insert(kFlattenAt, eng::Tweens::ScaleX(from.transform(), 0, kFlattenSeconds));
    seq.Insert(kOvershootAt, eng::Tweens::Scale(to.transform(), kOvershoot, kOvershootSeconds));
    seq.Insert(kSettleAt, eng::Tweens::Scale(to.transform(), 1.0f, kSettleSeconds));
    Play(seq, std::move(finish));
}

// Growth and flight share the first 0.3 s, the card rests at the slot until 0.5 s, and the rise
// ends at 0.8 s, when finish runs.
void Card::ClaimCard(eng::GameObject& slotPos, std::function<void()> finish) {
    ChangeState(StatusCard::Received, nullptr);
    eng::Transform& t = transform();
    eng::SequenceHandle seq = eng::Tweens::Sequence();
    seq.Insert(0, eng::Tweens::Scale(t, kClaimScale, kClaimSeconds));
    seq.Insert(0, eng::Tweens::Move(t, slotPos.transform().position(), kClaimSeconds));
    seq.Insert(kLeaveAt, eng::Tweens::LocalMoveY(t, slotPos.transform().localPosition().y + kLeaveRise, kClaimSeconds));
    Play(seq, std::move(finish));
}

void Card::Play(eng::SequenceHandle seq, std::function<void()> finish) {
    // The earlier sequence is stopped first, so that two of them do not pull at the same scales.
    anim_.Kill();
    anim_ = seq;
    isAnim = true;
    anim_.SetLink(handle()).OnComplete([this, finish = std::move(finish)] {
        // Cleared before finish runs, because finish may start the next animation: a wrong pair
        // turns back from inside this callback, and clearing afterwards would wipe the isAnim that
        // the new Play has just set.
        isAnim = false;
        if (finish) finish();
    });
}

}  // namespace game
