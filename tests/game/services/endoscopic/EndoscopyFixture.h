#pragma once
// The endoscopy screen from its layout, over the shipped catalogues, and
// where its pieces are.
#include "engine/core/GameObject.h"
#include "game/data/StaticDataManager.h"
#include "game/services/endoscopic/Bacteria.h"
#include "game/services/endoscopic/EndoscopicUI.h"
#include "game/services/endoscopic/Pill.h"
#include "game/services/endoscopic/Scanner.h"
#include "game/ui/StaticClass.h"
#include "game/services/framework/ServiceFixture.h"

namespace service_test {

class EndoscopyTest : public ServiceTest {
protected:
    // The scanner slides in for 1 s; the tray grows from 2 s to 2.5 s.
    static constexpr double kPillsReady = 2.5;
    // The scan flickers for 2.8 s once the scanner is in.
    static constexpr double kGermsShown = 3.8;

    void SetUp() override {
        ServiceTest::SetUp();
        catalogue = eng::GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
        catalogue->StartCoroutine(catalogue->LoadData());
        for (int i = 0; i < 600 && !catalogue->IsDataLoaded; ++i) Frames(1);
        ASSERT_TRUE(catalogue->IsDataLoaded);
    }

    game::EndoscopicUI* OpenEndoscopy() {
        endoscopy = Open<game::EndoscopicUI>(game::StaticClass::EndoscopicUI, {cat}, false);
        return endoscopy;
    }
    game::Pill& pill(int i) const { return *endoscopy->pill[static_cast<size_t>(i)]; }
    game::Bacteria& germ(int i) const { return *endoscopy->bacteria[static_cast<size_t>(i)]; }
    game::Scanner& scanner() const { return *endoscopy->scanner; }

    void GivePill(int i) { UseOn(pill(i), scanner().gameObject()); }

    game::StaticDataManager* catalogue = nullptr;
    game::EndoscopicUI* endoscopy = nullptr;
};

}  // namespace service_test
