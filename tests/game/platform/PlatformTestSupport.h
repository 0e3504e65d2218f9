#pragma once
// Shared pieces of the platform service tests: an analytics back end that
// records what is sent, a local HTTP server on 127.0.0.1, and frame stepping
// until an answer from real I/O has arrived.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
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

// An HTTP server on a free port of 127.0.0.1, serving from its own thread.
// Handlers may hold their answer until the test releases them.
class LocalHttpServer {
public:
    LocalHttpServer() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LocalHttpServer() {
        Release();
        server_.stop();
        thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& server() { return server_; }
    int port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // GET path answers body with status; counts the requests it gets.
    void Serve(const std::string& path, std::string body, int status = 200, bool hold = false) {
        server_.Get(path, [this, body, status, hold](const httplib::Request&, httplib::Response& res) {
            ++requests_;
            if (hold) WaitForRelease();
            res.status = status;
            res.set_content(body, "application/json");
        });
    }
    int requests() const { return requests_; }

    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        cv_.notify_all();
    }

private:
    void WaitForRelease() {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [this] { return released_; });
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
};

// An address where nothing listens: a port that was free a moment ago.
inline std::string DeadAddress() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    int port = ntohs(address.sin_port);
    ::close(fd);  // bound, never listening, now free
    return "http://127.0.0.1:" + std::to_string(port) + "/config.json";
}

}  // namespace platform_test
