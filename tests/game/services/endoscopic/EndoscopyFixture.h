#pragma once
// The endoscopy screen from its layout, over the shipped catalogues, and
// where its pieces are.
#include "game/services/endoscopic/Bacteria.h"
#include "game/services/endoscopic/EndoscopicUI.h"
#include "game/services/endoscopic/Pill.h"
#include "game/services/endoscopic/Scanner.h"
#include "game/services/framework/CareScreenFixture.h"

namespace service_test {

// The scanner is the target the pills go to.
class EndoscopyTest : public CataloguedScreenTest<game::EndoscopicUI, game::Scanner> {
protected:
    // The scanner slides in for 1 s; the tray grows from 2 s to 2.5 s.
    static constexpr double kPillsReady = 2.5;
    // The scan flickers for 2.8 s once the scanner is in.
    static constexpr double kGermsShown = 3.8;

    game::EndoscopicUI* OpenEndoscopy() { return OpenScreen(cat); }
    game::Pill& pill(int i) const { return *screen->pill[static_cast<size_t>(i)]; }
    game::Bacteria& germ(int i) const { return *screen->bacteria[static_cast<size_t>(i)]; }
    game::Scanner& scanner() const { return *screen->scanner; }

    void GivePill(int i) { UseOnPet(pill(i)); }
};

}  // namespace service_test
