/*
 * Runs the paw through two timed tween sequences, the trim and the painting, with the design panel
 * between them. PlayWithScrisor ends by opening the panel. SetupPadInHand lays a design on the
 * pads' hidden layers and keeps it in padTmp; PaintJarsPlay then fades it in, makes it padCurrent
 * and opens the panel again, so the player can go round as often as they like. Both sequences
 * index the layout's lists directly, which is why each asks LayoutComplete first.
 */
#include "game/services/nail/CharacterHandUI.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ShowIfSet.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Atlas.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameManager.h"
#include "game/audio/LoopingSound.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/services/HintDelay.h"
#include "game/services/SuggestObject.h"
#include "game/services/nail/Nail.h"
#include "game/services/nail/Pad.h"
#include "game/services/nail/PadItem.h"
#include "game/services/nail/PaintJarsToolUI.h"
#include "game/services/nail/ScrisorToolUI.h"
#include "game/ui/PopIn.h"
#include "game/world/Character.h"
#include "game/world/CharacterManager.h"

namespace game {
namespace {

constexpr int kSfxPaint = 36;

// Returns a reference, so the fallback is a static empty list; a temporary would be gone before
// the caller read it.
const std::vector<PadClass>& Designs() {
    static const std::vector<PadClass> none;
    const StaticDataManager* data = StaticDataManager::Ins();
    return data ? data->padData.PadList : none;
}

}  // namespace

void CharacterHandUI::Reflect(eng::Reflector& r) {
    r.Field("boxCol", boxCol);
    r.Field("nail", nail);
    r.Field("pad", pad);
    r.Field("jarsPos", jarsPos);
    r.Field("PadItemTemplate", PadItemTemplate, eng::AssetKind::Prefab);
    r.Field("PickPadPanel", PickPadPanel);
    r.Field("content", content);
    // The entries are made at run time by BuildPadList, so they are reported when writing but not
    // taken from a layout when reading.
    if (!r.IsReading()) {
        std::vector<eng::GameObject*> entries;
        for (PadItem* item : listPadCur) entries.push_back(item ? &item->gameObject() : nullptr);
        r.Field("listPadCur", entries);
    }
    r.Field("CompleteButton", CompleteButton);
    r.State("PJ", PJ);
    r.Field("paintJarsToolUI", paintJarsToolUI);
    r.Field("glow", glow);
    r.State("padCurrent", padCurrent.id);
    r.State("padTmp", padTmp.id);
    r.State("suggestPickPadRoutine", eng::RoutineScheduler::IsRunning(suggestPickPadRoutine));
    r.Field("paw", paw);
}

// Checks what the sequences use without a test of their own: the exact list sizes, each claw's tip
// and two cutting points, and each pad's first path point. Later path points may be null, as
// GetPathPain skips them.
bool CharacterHandUI::LayoutComplete() const {
    if (nail.size() != kNails || pad.size() != kPads || !jarsPos || !PickPadPanel || !content || !CompleteButton ||
        !paintJarsToolUI)
        return false;
    for (const Nail* n : nail)
        if (!n || !n->trans || n->PosScrisor.size() != 2 || !n->PosScrisor[0] || !n->PosScrisor[1]) return false;
    for (const Pad* p : pad)
        if (!p || p->PosPaintJar.empty() || !p->PosPaintJar[0]) return false;
    return true;
}

void CharacterHandUI::Awake() {
    // The sequences index these lists: a short one is a broken layout, said once here.
    if (!LayoutComplete())
        eng::Log::Error("CharacterHandUI on " + gameObject().name() +
                        " needs 4 claws with a tip and 2 cutting points each, 5 pads with a painting path, "
                        "the jar's resting place, the pad panel and its content, the Complete button and the jar");
}

void CharacterHandUI::Start() {
    if (CompleteButton) CompleteButton->onClick.Add([this] { CompleteBtnOnClick(); }, gameObject().handle());
}

void CharacterHandUI::Init() {
    StandardTargetUI::Init();
    BuildPadList();
    if (PickPadPanel) {
        PickPadPanel->SetAnchoredPosition({kPanelOutX, 0});
        // The designs all fit: the list is not a scroll list.
        if (auto* scroll = PickPadPanel->gameObject().GetComponent<eng::ScrollView>()) scroll->SetEnabled(false);
    }
    eng::ShowIfSet(CompleteButton, false);
}

// May run again with the screen kept: existing entries are set up anew and only missing ones are
// instantiated.
void CharacterHandUI::BuildPadList() {
    const std::vector<PadClass>& rows = Designs();
    eng::Log::Info(std::to_string(rows.size()) + " padList");
    if (!content) return;
    for (size_t i = 0; i < rows.size(); ++i) {
        // With 3 entries and 5 rows, copies are made at i = 3 and i = 4. Entry i belongs to row i,
        // so a failed copy ends the loop instead of leaving a gap that would shift the later ones.
        if (i == listPadCur.size()) {
            eng::GameObject* copy = eng::Assets::Instantiate(PadItemTemplate, &content->transform());
            PadItem* item = copy ? copy->GetComponent<PadItem>() : nullptr;
            if (!item) {
                eng::Log::Error("CharacterHandUI: the pad template " + PadItemTemplate.name + " gives no PadItem");
                if (copy) eng::GameObject::Destroy(copy);
                return;
            }
            listPadCur.push_back(item);
        }
        listPadCur[i]->Setup(rows[i], this);
    }
}

// Sprite j of the matching row goes to pad j, up to the end of the shorter list. An id that no row
// has changes nothing.
void CharacterHandUI::InitSetupPad(const PetSkinSave& petSkinSave) {
    for (const PadClass& row : Designs()) {
        if (row.id != petSkinSave.skinPad) continue;
        for (size_t j = 0; j < pad.size() && j < row.sprPad.size(); ++j)
            if (pad[j]) pad[j]->InitSetupPad(row.sprPad[j]);
        return;
    }
}

void CharacterHandUI::WearFur(const PetSkinSave& petSkinSave) {
    const std::string name = "services/nail/paw_" + petSkinSave.skinName;
    if (!paw) return;
    if (eng::Atlas::FindSprite(name))
        paw->sprite.Set(name);
    else
        eng::Log::Warning("CharacterHandUI: no paw picture " + name + "; the layout's is shown");
}

void CharacterHandUI::PlayWithScrisor(eng::Transform& scrisor) {
    BeginPlay();
    auto* scissors = scrisor.gameObject().GetComponent<ScrisorToolUI>();
    if (!scissors || !LayoutComplete()) return;
    struct Visit {
        float at, seconds;
        int claw, point;
    };
    // Two snips a claw, the claws from 3 down to 0.
    const Visit visits[] = {{0, 1, 3, 0},      {1.5f, 0.5f, 3, 1}, {2.5f, 0.5f, 2, 0}, {3.5f, 0.5f, 2, 1},
                            {4.5f, 0.5f, 1, 0}, {5.5f, 0.5f, 1, 1}, {6.5f, 0.5f, 0, 0}, {7.5f, 0.5f, 0, 1}};
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    // The scissors arrive and snip at at + seconds, then rest half a second before the next leg.
    // For claw 2 that means moving from 2.5 to 3 s, cutting, and leaving again at 3.5 s. The
    // points' places are read now, while the sequence is built, so the paw must already stand
    // where it will be cut.
    for (const Visit& v : visits) {
        Nail* claw = nail[static_cast<size_t>(v.claw)];
        eng::Transform& point = claw->PosScrisor[static_cast<size_t>(v.point)]->transform();
        seq.Insert(v.at, eng::Tweens::LocalRotate(scrisor, point.localEulerAngles(), v.seconds).SetEase(eng::Ease::Linear));
        seq.Insert(v.at, eng::Tweens::Move(scrisor, point.position(), v.seconds)
                             .SetEase(eng::Ease::Linear)
                             .OnComplete([scissors, claw, first = v.point == 0] {
                                 // Whether this is the first snip is copied into the callback,
                                 // because the visits array no longer exists when the callback
                                 // runs.
                                 scissors->CutAnim();
                                 if (first)
                                     claw->CutNailStep1();
                                 else
                                     claw->CutNailStep2();
                             }));
    }
    // The last snip falls at 8 s and its tip drops for 1 s, so the way home starts at 9 s, when
    // the drop is over. The claws fade and the panel opens on arrival, at 10.5 s.
    seq.Insert(9, eng::Tweens::LocalMove(scrisor, scissors->originPos, 1.5f)
                      .SetEase(eng::Ease::Linear)
                      .OnComplete([this, scissors] {
                          scissors->Complete();
                          for (Nail* claw : nail) claw->Complete();
                          OpentPickPadPanel();
                      }));
}

void CharacterHandUI::OpentPickPadPanel() {
    if (PickPadPanel)
        eng::Tweens::AnchorPos(*PickPadPanel, {kPanelInX, 0}, kPanelSeconds).SetEase(eng::Ease::OutBack);
    // A wait left from an earlier opening is stopped first, so that only the newest one can bring
    // up a hint.
    StopCoroutine(suggestPickPadRoutine);
    suggestPickPadRoutine = StartCoroutine(WaitSuggestPickPad());
}

eng::Routine CharacterHandUI::WaitSuggestPickPad() {
    co_await eng::WaitForSeconds(HintDelaySeconds());
    // Looked up after the wait, since the hand may have come or gone meanwhile. The design is
    // likewise read only now.
    SuggestObject* hand = SuggestObject::Ins();
    if (!hand) co_return;
    // Once a design is on, the way on is the Complete button: a hint that
    // only ever pointed at the first design would never lead out.
    if (!padCurrent.id.empty() && CompleteButton)
        hand->SuggestClick(CompleteButton->gameObject());
    else if (!listPadCur.empty())
        hand->SuggestClick(listPadCur.front()->gameObject());
}

void CharacterHandUI::ClosePickPadPanel() {
    if (PickPadPanel)
        eng::Tweens::AnchorPos(*PickPadPanel, {kPanelOutX, 0}, kPanelSeconds)
            .SetEase(eng::Ease::OutBack)
            .SetDelay(kPanelCloseDelay);
    // The hint may be showing already or still be waiting, so the hand is closed and the routine
    // stopped as well.
    if (SuggestObject* hand = SuggestObject::Ins()) hand->CloseSuggest();
    StopCoroutine(suggestPickPadRoutine);
}

void CharacterHandUI::SetupPadInHand(const std::vector<eng::AssetRef>& spr, const PadClass& padCur) {
    for (size_t j = 0; j < pad.size() && j < spr.size(); ++j)
        if (pad[j]) pad[j]->SetupPad(spr[j]);
    // padCurrent is left alone here: a design that is picked but not painted to the end must not
    // count as the pet's.
    padTmp = padCur;
}

void CharacterHandUI::PlayWithPaintJars(eng::Transform& paintjars) {
    BeginPlay();
    // Kept in PJ so that PaintJarsPlay, which takes no argument, can paint again with the same
    // jar.
    PJ = &paintjars.gameObject();
    if (auto* jar = PJ->GetComponent<PaintJarsToolUI>()) paintJarsToolUI = jar;
    if (paintJarsToolUI) paintJarsToolUI->OpentJars();
    PaintJarsPlay();
}

void CharacterHandUI::PaintJarsPlay() {
    eng::Log::Info("Play Paint");
    eng::ShowIfSet(CompleteButton, false);
    if (!PJ || !LayoutComplete()) return;
    // Set only past the check, because the jar's arrival home is what clears it; set earlier, a
    // broken layout would leave it true.
    painting_ = true;
    eng::Transform& jar = PJ->transform();
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    for (int i = 0; i < kPads; ++i) {
        Pad* p = pad[static_cast<size_t>(i)];
        // For pad 2, t = 0.5 + 4 * 2 = 8.5. The jar arrives at 9 s, the new design fades in until
        // 11.5 s, the passes end at 12 s, and the next pad's leg starts at 12.5 s.
        const float t = kPadStart + kPadEvery * static_cast<float>(i);
        seq.Insert(t, eng::Tweens::Move(jar, p->PosPaintJar[0]->transform().position(), 0.5f)
                          .SetEase(eng::Ease::Linear)
                          .OnComplete([p] { p->PaintPad(kPaintSeconds); }));
        // The path's world points are taken as the sequence is built, so the paw must stay still
        // while painting. Three yoyo passes go forth, back and forth, which leaves the jar at the
        // far end of the path.
        seq.Insert(t + 0.5f, eng::Tweens::MovePath(jar, p->GetPathPain(), kPassSeconds, eng::PathType::CatmullRom, 10)
                                 .SetEase(eng::Ease::Linear)
                                 .SetLoops(kPasses, eng::LoopType::Yoyo));
        // The swipe sound is shorter than the passes: it goes on as long as they do.
        seq.InsertCallback(t + 0.5f, [&jar] { LoopingSound::On(jar.gameObject()).Play(kSfxPaint, kPaintSoundEvery); });
        seq.InsertCallback(t + 0.5f + kPassSeconds * kPasses, [&jar] { LoopingSound::On(jar.gameObject()).Stop(); });
    }
    // The last pad has t = 16.5 and its passes end at 20 s, so the jar leaves half a second later
    // and is home at 21.5 s. Only then does padTmp become padCurrent; a painting cut short keeps
    // the earlier design as the finished one.
    seq.Insert(kJarHomeAt, eng::Tweens::Move(jar, jarsPos->transform().position(), 1)
                               .SetEase(eng::Ease::Linear)
                               .OnComplete([this] {
                                   painting_ = false;
                                   padCurrent = padTmp;
                                   OpentPickPadPanel();
                                   if (CompleteButton) PopIn(*CompleteButton, kButtonPopInSeconds);
                                   WearOnPetInService(padTmp.id);
                               }));
}

void CharacterHandUI::WearOnPetInService(const std::string& padId) {
    CharacterManager* pets = CharacterManager::Ins();
    Character* pet = pets ? pets->characterPlayingService : nullptr;
    if (!pet) return;
    // The whole look is copied and only the pad id replaced, so the rest of the pet's look is kept
    // both on the pet and in its save.
    PetSkinSave look = pet->petSkinSave;
    look.skinPad = padId;
    pet->SetupSkin(look);
    if (DynamicDataManager* progress = DynamicDataManager::Ins()) progress->SavePetData(look, look.skinName);
}

void CharacterHandUI::CompleteBtnOnClick() {
    if (GameManager* gm = GameManager::Ins()) gm->AcCompleteUI.InvokeIfAny();
    // The hint may be pointing at this very button, and a waiting one must not come up after the
    // click.
    if (SuggestObject* hand = SuggestObject::Ins()) hand->CloseSuggest();
    StopCoroutine(suggestPickPadRoutine);
}

}  // namespace game
