#pragma once
// A local HTTP server on 127.0.0.1 for the platform service tests, and an
// address where nothing listens. Native only: the browser build has no
// server sockets.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace platform_test {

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
