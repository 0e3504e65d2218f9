#pragma once
// The game's own analytics: every event is stored in the local event store,
// put on the event stream, and, when an upload address is set and collection
// is on, delivered to that collector by the uploader.
#include <string>

#include "game/platform/AnalyticsBackend.h"
#include "game/platform/AnalyticsEventStore.h"
#include "game/platform/AnalyticsUploader.h"
#include "game/platform/LifeToken.h"

namespace game {

class LocalAnalyticsBackend : public AnalyticsBackend {
public:
    struct Options {
        std::string storePath;
        std::string uploadUrl;  // empty: no upload
        double uploadTimeoutSeconds = 10;
    };

    explicit LocalAnalyticsBackend(Options options);

    // Always available: there is no SDK dependency to check or repair.
    void CheckDependencies(StatusCallback done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SendAttributionEvent(const std::string& name,
                              const std::map<std::string, std::string>& values) override;

    AnalyticsEventStore& store() { return store_; }
    AnalyticsUploader& uploader() { return uploader_; }

private:
    void Record(const char* kind, const std::string& name, const std::string& paramsJson);

    AnalyticsEventStore store_;
    AnalyticsUploader uploader_;
    LifeToken life_;
};

}  // namespace game
