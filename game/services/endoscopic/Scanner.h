#pragma once
// The endoscopy scanner, the pills' target: its collider takes a pill only
// while it is ready, it glows while a pill is held, and its screen flickers
// on during a scan. It is a standard target without a pet: getting ready
// or busy only switches its collider.
#include <functional>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/services/StandardTargetUI.h"

namespace eng {
class Image;
}

namespace game {

class Scanner : public StandardTargetUI {
public:
    static constexpr const char* kTypeName = "Scanner";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kScanSound = 4;
    static constexpr float kScanSeconds = 2.8f;
    static constexpr float kPillPathSeconds = 5;
    static constexpr float kPillFadeAt = 4;
    static constexpr float kPillFadeSeconds = 2;

    eng::Image* screenScanner = nullptr;
    eng::Image* PillImage = nullptr;
    eng::GameObject* PillPos = nullptr;
    std::vector<eng::GameObject*> posPath;

    void Init() override;
    void Preparing() override;
    void Ready() override;
    // Flickers the screen on; `finish` runs once it is fully lit.
    void StartScan(std::function<void()> finish);
    // A pill picture drifting through the scanner along posPath.
    void PlayWithPill(const eng::AssetRef& sprPill);
};

}  // namespace game
