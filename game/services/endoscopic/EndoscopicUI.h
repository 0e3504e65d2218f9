#pragma once
// Endoscopy ("endoscopic"): a scanner slides in beside the pet and scans;
// three germs drawn from the pill and germ catalogue show on its screen, and
// a tray of their three pills pops in. Each pill dragged onto the scanner
// flies to its own germ and both shrink away; the third ends the service.
// The pet is only shown: the pills' target is the scanner.
#include <string>
#include <vector>

#include "game/data/PillAndBacteriaData.h"
#include "game/services/ServiceUI.h"

namespace eng {
class GameObject;
}

namespace game {

class Bacteria;
class CharacterUI;
class Pill;
class Scanner;

class EndoscopicUI : public ServiceUI {
public:
    static constexpr const char* kTypeName = "EndoscopicUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kPills = 3;
    static constexpr float kScannerFromX = -1000;
    static constexpr float kScannerY = -15;
    static constexpr float kSlideSeconds = 1;
    static constexpr float kTrayAt = 2;
    static constexpr float kTraySeconds = 0.5f;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kFlyScale = 0.7f;
    static constexpr float kShrinkAt = 1;
    static constexpr float kShrinkSeconds = 1;
    static constexpr int kCureSounds[] = {31, 32, 33};

    CharacterUI* character = nullptr;
    Scanner* scanner = nullptr;
    eng::GameObject* medicineTray = nullptr;
    std::vector<Bacteria*> bacteria;
    std::vector<Pill*> pill;
    // The catalogue in use, copied at opening.
    game::PillAndBacteriaData PillAndBacteriaData;
    int countCorrect = 0;

    const char* ServiceEventName() const override { return "endoscopic"; }

    // Draws three different rows of the catalogue: pill i and germ i get row i.
    void SetupData();
    void SetupPillAndBacteria();
    // Pill `index` reached the scanner.
    void PlayPillCorrect(int index);

protected:
    void InitPieces() override;
    void RegisterSteps(GameManager&) override {}
    void SetupFirstStep() override;
    std::string LayoutFault() const override;
};

}  // namespace game
