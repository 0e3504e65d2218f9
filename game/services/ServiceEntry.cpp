/*
 * Maps a request id to a screen, a start event and an art folder, and swaps the room overlay for
 * that screen. EnterService may show an advert first, then looks up the route, closes the overlay
 * and opens the screen with the pet's look. A failed opening brings the overlay back.
 */
#include "game/services/ServiceEntry.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "game/data/DynamicDataManager.h"
#include "game/platform/AdsManager.h"
#include "game/platform/HandleFireBase.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"
#include "game/ui/TransitionGUI.h"

namespace game {
namespace {

constexpr const char* kFeedingArt = "services/feeding/";

struct Row {
    std::string_view id;
    ServiceRoute route;
};

// Ids are compared exactly, and need not resemble the event: "clear" sends start_clean and
// "treament" sends start_treatment. Keep the array size equal to the number of rows, since a spare
// row would have an empty id and null strings.
constexpr std::array<Row, 7> kRoutes = {{
    {"clear", {StaticClass::CleanUI, "start_clean", "services/bath/"}},
    {"eat", {StaticClass::EatUI, "start_eat", kFeedingArt}},
    {"brushteeth", {StaticClass::BrushTeethUI, "start_brushteeth", "services/teeth/"}},
    {"fever", {StaticClass::FeverUI, "start_fever", "services/fever/"}},
    {"nail", {StaticClass::NailUI, "start_nail", "services/nail/"}},
    {"endoscopic", {StaticClass::EndoscopicUI, "start_endoscopic", "services/endoscopy/"}},
    {"treament", {StaticClass::TreatmentUI, "start_treatment", "services/treatment/"}},
}};

}  // namespace

ServiceRoute ServiceEntry::RouteFor(const std::string& serviceId) {
    for (const Row& row : kRoutes)
        if (row.id == serviceId) return row.route;
    // The same values as the "eat" row, so a change to one belongs in the other too.
    return {StaticClass::EatUI, "start_eat", kFeedingArt};
}

void ServiceEntry::EnterService(const std::string& serviceId, const PetSkinSave& look) {
    // After the rating prompt has been shown once, services may be preceded by an advert.
    if (DynamicDataManager* progress = DynamicDataManager::Ins(); progress && progress->LoadDataPrefs("rate") == 1)
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(false);
    ServiceRoute route = RouteFor(serviceId);
    CanvasManager* canvas = CanvasManager::Ins();
    if (canvas) {
        canvas->CloseUI(StaticClass::GamePlayUI);
        if (!canvas->OpenUI(route.screen, {eng::Boxed(look)}, CanvasManager::kInFront, false)) {
            // No dead end: back to the room, and the pet is released.
            eng::Log::Error(std::string("Service screen ") + route.screen + " could not be opened for \"" +
                            serviceId + "\"; back to the room");
            // The overlay's buttons pop in one by one from 0.1 s, without the intro mini game
            // variant.
            canvas->OpenUI(StaticClass::GamePlayUI, {eng::Boxed(false), eng::Boxed(false), eng::Boxed(0.1f)},
                           CanvasManager::kInFront, true);
        } else {
            // Sent only once the screen has opened, so failed openings are not counted as starts.
            if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventWithString(route.event);
            eng::Log::Info(route.event);
        }
    }
    // Runs on every path, even with no canvas or after a failed opening; otherwise the input
    // shield would stay up.
    if (TransitionGUI* transition = TransitionGUI::Ins()) transition->UnHideScreen();
}

}  // namespace game
