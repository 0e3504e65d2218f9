#pragma once
// Where analytics and attribution events go once the wrappers have logged
// them. The game runs its own local back end (LocalAnalyticsBackend); tests
// install one that captures what is sent.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/platform/AnalyticsParameter.h"

namespace game {

enum class DependencyStatus { Available, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

class AnalyticsBackend {
public:
    using StatusCallback = std::function<void(DependencyStatus)>;

    virtual ~AnalyticsBackend() = default;

    // Asynchronous: the answer arrives on the main loop on a later frame.
    virtual void CheckDependencies(StatusCallback done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SendAttributionEvent(const std::string& name,
                                      const std::map<std::string, std::string>& values) = 0;

    // The back end of this run: the local one (on the data folder and the
    // settings of AppServices), made on first use, unless one was installed.
    static AnalyticsBackend& Shared();
    // Null goes back to making the local one on next use.
    static void SetShared(std::shared_ptr<AnalyticsBackend> backend);
};

}  // namespace game
