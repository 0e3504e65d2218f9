#pragma once
// Shared pieces of the platform service tests: an analytics back end that
// records what is sent, and frame stepping until an answer from real I/O has
// arrived (LocalHttpServer.h has the server on 127.0.0.1).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/HeadlessDriver.h"
#include "engine/core/MainQueue.h"
#include "game/platform/AnalyticsBackend.h"

namespace platform_test {

class CaptureBackend : public game::AnalyticsBackend {
public:
    struct Event {
        std::string name;
        std::vector<game::AnalyticsParameter> params;
    };
    struct Attribution {
        std::string name;
        std::map<std::string, std::string> values;
    };

    game::DependencyStatus answer = game::DependencyStatus::Available;
    std::vector<Event> events;
    std::vector<Attribution> attributions;
    std::map<std::string, std::string> userProperties;
    bool collectionEnabled = false;

    void CheckDependencies(StatusCallback done) override {
        eng::MainQueue::Post([done, status = answer] { done(status); });
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        userProperties[name] = value;
    }
    void LogEvent(const std::string& name, const std::vector<game::AnalyticsParameter>& params) override {
        events.push_back({name, params});
    }
    void SendAttributionEvent(const std::string& name,
                              const std::map<std::string, std::string>& values) override {
        attributions.push_back({name, values});
    }
};

// Steps frames until done() holds; the bound is real time, because the
// answer comes from a worker thread doing real I/O. Never sleeps.
inline bool StepUntil(const std::function<bool()>& done, double boundSeconds = 10) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        eng::HeadlessDriver::Step();
        std::this_thread::yield();
    }
    return true;
}

}  // namespace platform_test
