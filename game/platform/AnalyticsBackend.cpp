#include "game/platform/AnalyticsBackend.h"

#include <utility>

#include "engine/app/AppServices.h"
#include "game/platform/AnalyticsEventStore.h"
#include "game/platform/LocalAnalyticsBackend.h"

namespace game {
namespace {

std::shared_ptr<AnalyticsBackend>& Current() {
    static std::shared_ptr<AnalyticsBackend> backend;
    return backend;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

AnalyticsBackend& AnalyticsBackend::Shared() {
    if (!Current()) {
        eng::Settings& settings = eng::AppServices::settings();
        LocalAnalyticsBackend::Options options;
        options.storePath = eng::AppServices::dataFolder().PathFor(AnalyticsEventStore::kFileName);
        options.uploadUrl = settings.GetString("analytics.upload_url");
        Current() = std::make_shared<LocalAnalyticsBackend>(std::move(options));
    }
    return *Current();
}

void AnalyticsBackend::SetShared(std::shared_ptr<AnalyticsBackend> backend) {
    Current() = std::move(backend);
}

}  // namespace game
