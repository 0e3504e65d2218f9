#pragma once
// The debug flags that the debug panel switches and the rest of the game
// consults. All false when the scene starts; never stored.
#include "game/app/Singleton.h"

namespace eng {
class Settings;
}

namespace game {

class HackManager : public Singleton<HackManager> {
public:
    static constexpr const char* kTypeName = "HackManager";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // Screens that open make their chrome (bars, close buttons) fully
    // transparent; everything stays usable. For recording clean footage.
    bool isOffUIGamePlay = false;
    // Read by nothing: kept so the panel's buttons have a flag to switch.
    bool isOffPopcorn = false;
    // The hint hand shows nothing.
    bool isOffSuggest = false;

    // The debug panel adds currency at will: every dev build has it, a
    // release build only with the setting debug.panel=true.
    static bool PanelAllowed(bool devBuild, const eng::Settings& settings);
    // The same for this build and this run's settings.
    static bool PanelAllowed();
};

}  // namespace game
