#pragma once
// One HTTP request at a time, off the main loop. The request runs on a worker
// thread and its answer comes back through the main-loop queue, so a slow or
// dead address never holds up a frame and every callback runs on the main loop.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "game/platform/LifeToken.h"

namespace httplib {
class Client;
}

namespace game {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;  // http://host[:port]/path; https:// where the build has TLS
    std::string body;
    std::string contentType;
    // Bounds the connection, and every read and write after it.
    double timeoutSeconds = 5;
    // The whole request, however slowly the answer trickles in.
    double deadlineSeconds = 20;
    // A longer answer is broken off as it arrives and reported as an error.
    size_t maxResponseBytes = 64 * 1024;
};

struct HttpResponse {
    bool answered = false;  // the server sent a response (of any status)
    int status = 0;
    std::string body;
    std::string error;  // why there is no usable answer
    bool Ok() const { return answered && status >= 200 && status < 300; }
    // The error, or the status for an answer that is not a success.
    std::string Problem() const {
        if (!answered) return error;
        return Ok() ? std::string() : "HTTP status " + std::to_string(status);
    }
};

class HttpWorker {
public:
    using Done = std::function<void(HttpResponse)>;

    HttpWorker() = default;
    // Breaks off the request in flight where the connection allows it and
    // waits for its thread (at worst for the request's timeout).
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    bool Busy() const { return busy_; }

    // Starts the request; done runs on the main loop on a later frame, unless
    // this worker is destroyed first. False, with nothing started, while an
    // earlier request is still in flight.
    bool Send(HttpRequest request, Done done);

private:
    bool busy_ = false;
    std::shared_ptr<httplib::Client> client_;
    std::thread thread_;
    LifeToken life_;
};

}  // namespace game
