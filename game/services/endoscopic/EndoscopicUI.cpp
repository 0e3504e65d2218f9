/*
 * Runs the endoscopy screen, pairing pills and germs by index. SetupData draws three catalogue
 * rows and gives row i to pill i and germ i; SetupPillAndBacteria then plays the entrance and
 * opens the scanner for drops. A dropped pill calls back into PlayPillCorrect, which closes the
 * scanner, flies the pill to its germ and opens the scanner again. countCorrect carries the
 * progress from one pill to the next and ends the game at three.
 */
#include "game/services/endoscopic/EndoscopicUI.h"

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sfx.h"
#include "game/data/StaticDataManager.h"
#include "game/services/CharacterUI.h"
#include "game/services/Clock.h"
#include "game/services/HeartProcessBar.h"
#include "game/services/endoscopic/Bacteria.h"
#include "game/services/endoscopic/Pill.h"
#include "game/services/endoscopic/Scanner.h"
#include "game/ui/StaticClass.h"

namespace game {

void EndoscopicUI::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("CloseBtn", CloseBtn);
    r.Field("TimeScaleUp", TimeScaleUp);
    r.Field("TimeScaleDown", TimeScaleDown);
    r.Field("character", character);
    r.Field("scanner", scanner);
    r.Field("medicineTray", medicineTray);
    r.Field("bacteria", bacteria);
    r.Field("pill", pill);
    r.Field("Tool", Tool);
    // Only the row ids are written out, and reading skips them, because SetupData copies the
    // catalogue afresh.
    if (!r.IsReading()) {
        std::vector<int> ids;
        for (const PillAndBacteriaClass& row : PillAndBacteriaData.PillAndBacteriaList) ids.push_back(row.id);
        r.Field("PillAndBacteriaData", ids);
    }
    r.Field("perfectTimePlay", perfectTimePlay);
    r.Field("clock", clock);
    r.Field("heartProcessBar", heartProcessBar);
    ReflectPetSkinSave(r);
    r.State("countCorrect", countCorrect);
    r.Field("spritePanel", spritePanel, eng::AssetKind::Sprite);
    ReflectHintRoutine(r);
}

std::string EndoscopicUI::LayoutFault() const {
    if (!character || !scanner || !medicineTray) return "character, scanner and medicineTray are all needed";
    if (bacteria.size() != kPills || pill.size() != kPills || Tool.size() != kPills)
        return "bacteria, pill and Tool need 3 entries each";
    for (size_t i = 0; i < kPills; ++i) {
        if (!bacteria[i] || !pill[i]) return "bacteria and pill need every entry set";
        // PlayPillCorrect uses one index for both Tool and bacteria, and the pill passes its own
        // index field. If the three orders differed, a pill would fly to another pill's germ.
        if (Tool[i] != pill[i]) return "Tool " + std::to_string(i) + " is not pill " + std::to_string(i);
        if (pill[i]->index != static_cast<int>(i)) return "pill " + std::to_string(i) + " has index " + std::to_string(pill[i]->index);
    }
    const StaticDataManager* data = StaticDataManager::Ins();
    // A missing data manager counts as 0 rows, so it is reported here before SetupData uses the
    // manager unchecked.
    const size_t rows = data ? data->pillAndBacteriaData.PillAndBacteriaList.size() : 0;
    if (rows < kPills)
        return "the pills and germs come from content/data/PillAndBacterialData.json, which holds " +
               std::to_string(rows) + " rows; 3 are needed";
    return {};
}

void EndoscopicUI::InitPieces() {
    // The scanner is the target the hint leads to; the pet only looks on.
    Character = scanner;
    character->SetUpSkin(petSkinSave);
    character->PlayAnimation(0, StaticClass::idle, true);
    for (Bacteria* germ : bacteria) germ->Init();
    for (InteractiveObjectUI* tool : Tool) tool->Init();
    scanner->Init();
}

void EndoscopicUI::SetupFirstStep() {
    SetupData();
    SetupPillAndBacteria();
}

void EndoscopicUI::SetupData() {
    PillAndBacteriaData = StaticDataManager::Ins()->pillAndBacteriaData;
    // Drawing from a shrinking copy keeps the picks distinct and the catalogue whole. With 5 rows
    // the draws are from 5, 4 and 3 entries; fewer than 3 rows would leave nothing to draw, which
    // LayoutFault rules out.
    std::vector<PillAndBacteriaClass> left = PillAndBacteriaData.PillAndBacteriaList;
    std::vector<PillAndBacteriaClass> chosen;
    for (int i = 0; i < kPills; ++i) {
        const int at = eng::Random::Range(0, static_cast<int>(left.size()));
        chosen.push_back(left[static_cast<size_t>(at)]);
        left.erase(left.begin() + at);
    }
    for (size_t i = 0; i < kPills; ++i) {
        pill[i]->SetupData(chosen[i], this);
        bacteria[i]->SetupData(chosen[i]);
    }
}

void EndoscopicUI::SetupPillAndBacteria() {
    // Closed to pills until the tray is in; the matching Ready comes at the end of the tray's
    // pop-in.
    scanner->Preparing();
    scanner->transform().SetLocalPosition({kScannerFromX, kScannerY, 0});
    medicineTray->transform().SetLocalScale({0, 0, 0});
    RaiseActionSuggest();

    // The scanner slides in from 0 to 1 s and then scans for 2.8 s, so the germs show at about 3.8
    // s. The tray runs on its own timing, from 2 to 2.5 s, and does not wait for the scan.
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    seq.Insert(0, eng::Tweens::LocalMove(scanner->transform(), {0, kScannerY, 0}, kSlideSeconds)
                      .SetEase(eng::Ease::Linear)
                      .OnComplete([this] {
                          scanner->StartScan([this] {
                              for (Bacteria* germ : bacteria) germ->Appear();
                          });
                      }));
    seq.Insert(kTrayAt, eng::Tweens::Scale(medicineTray->transform(), 1.0f, kTraySeconds)
                            .SetEase(eng::Ease::OutBack)
                            .OnComplete([this] {
                                // The pills and the scanner become ready in the same step, so a
                                // pill that can be dragged also has a target that accepts it.
                                for (InteractiveObjectUI* tool : Tool) tool->Ready();
                                StartClockAndBar();
                                scanner->Ready();
                            }));
}

void EndoscopicUI::PlayPillCorrect(int index) {
    scanner->ObjectExit();
    scanner->Preparing();  // one pill at a time
    // Counted at the drop, but tested only when the animation ends.
    ++countCorrect;
    RaiseActionSuggest();

    InteractiveObjectUI& given = *Tool[static_cast<size_t>(index)];
    Bacteria& germ = *bacteria[static_cast<size_t>(index)];
    // The pill flies and shrinks to 0.7 from 0 to 0.5 s, rests until 1 s, then pill and germ
    // shrink to nothing together by 2 s.
    eng::SequenceHandle seq = eng::Tweens::Sequence().SetLink(gameObject().handle());
    // The goal is the germ's position at the moment of the drop; the flight does not follow its
    // wobble.
    seq.Insert(0, eng::Tweens::Move(given.transform(), germ.transform().position(), kFlySeconds)
                      .SetEase(eng::Ease::Linear));
    seq.Insert(0, eng::Tweens::Scale(given.transform(), kFlyScale, kFlySeconds).SetEase(eng::Ease::Linear));
    seq.Insert(kShrinkAt, eng::Tweens::Scale(given.transform(), 0.0f, kShrinkSeconds)
                              .SetEase(eng::Ease::InBack)
                              .OnStart([] { Sfx::Play(kCureSounds[eng::Random::Range(0, 3)]); }));
    seq.Insert(kShrinkAt, eng::Tweens::Scale(germ.transform(), 0.0f, kShrinkSeconds).SetEase(eng::Ease::InBack));
    // given refers to the tool held in Tool, not to a local object, so the callback can use it
    // after this method returns.
    seq.OnComplete([this, &given] {
        scanner->Ready();
        given.Complete();
        // Passes only at the third pill: 3 > 2, while 1 and 2 do not.
        if (countCorrect > kPills - 1) CompeteGame();
    });
}

}  // namespace game
