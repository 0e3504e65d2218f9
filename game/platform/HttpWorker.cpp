/*
 * Runs a request on a worker thread and posts the result to the main loop. Send splits the
 * address, prepares a client and starts the thread, where Perform does the exchange while a
 * watchdog thread keeps the deadline. The client is shared, so the watchdog and the destructor can
 * stop it from outside. The busy flag drops only when the answer is delivered, not when the thread
 * ends.
 */
#include "game/platform/HttpWorker.h"

#include <httplib.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/MainQueue.h"
#include "engine/core/NumberText.h"
#include "engine/platform/UrlOpener.h"

namespace game {
namespace {

struct Target {
    std::string origin;  // scheme://host[:port], as the client takes it
    std::string path;    // path and query, never empty
};

std::optional<Target> SplitUrl(const std::string& url, std::string* error) {
    if (!eng::UrlOpener::IsWebAddress(url)) {
        *error = "not an http(s) address: \"" + url + "\"";
        return std::nullopt;
    }
    // The search result is used unchecked, relying on the address test above.
    size_t hostStart = url.find("://") + 3;
    // The client only knows lower-case schemes.
    std::string scheme = url.substr(0, hostStart - 3);
    // Passing a negative char to tolower is undefined, hence the cast to unsigned char.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
    if (scheme == "https") {
        *error = "https is not available in this build: \"" + url + "\"";
        return std::nullopt;
    }
#endif
    // Without a path this is npos; the length computed from it below is then huge and substr cuts
    // it at the end of the string.
    size_t pathStart = url.find_first_of("/?#", hostStart);
    Target target;
    target.origin = scheme + "://" + url.substr(hostStart, pathStart - hostStart);
    std::string rest = pathStart == std::string::npos ? std::string() : url.substr(pathStart);
    rest = rest.substr(0, rest.find('#'));  // fragments never go to the server
    target.path = rest.empty() || rest.front() != '/' ? "/" + rest : rest;
    return target;
}

void ApplyTimeout(httplib::Client& client, double seconds) {
    // The client takes seconds and microseconds apart: 2.5 becomes 2 and 500000.
    auto whole = static_cast<time_t>(seconds);
    auto micro = static_cast<time_t>(std::lround((seconds - static_cast<double>(whole)) * 1e6));
    client.set_connection_timeout(whole, micro);
    client.set_read_timeout(whole, micro);
    client.set_write_timeout(whole, micro);
}

HttpResponse Perform(httplib::Client& client, const std::string& path, const HttpRequest& request,
                     const std::atomic<bool>& late) {
    HttpResponse response;
    bool tooLong = false;
    httplib::Request req;
    req.method = request.method == HttpRequest::Method::Get ? "GET" : "POST";
    req.path = path;
    if (request.method == HttpRequest::Method::Post) {
        req.body = request.body;
        req.set_header("Content-Type", request.contentType);
    }
    // The answer is bounded as it arrives, never held whole first.
    req.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
        // Checked before appending, so the body never exceeds the limit; an answer of exactly the
        // limit passes. Returning false makes the client give up the transfer.
        if (response.body.size() + length > request.maxResponseBytes) {
            tooLong = true;
            return false;
        }
        response.body.append(data, length);
        return true;
    };
    httplib::Response res;
    httplib::Error error = httplib::Error::Success;
    bool ok = client.send(req, res, error);
    // A stop by the watchdog or a refused chunk can also surface as a client error, so those two
    // causes are named first. The partial body is dropped in each case.
    if (late || tooLong || !ok) {
        response.body.clear();
        response.error = late ? "no complete answer within " + eng::NumberText::Format(request.deadlineSeconds) + " s"
                         : tooLong ? "the answer is longer than " + std::to_string(request.maxResponseBytes) + " bytes"
                                   : httplib::to_string(error);
        return response;
    }
    response.answered = true;
    response.status = res.status;
    return response;
}

// Runs the request, breaking it off when its deadline passes: a server that
// trickles its answer a byte at a time never trips the read timeout.
HttpResponse PerformWithDeadline(httplib::Client& client, const std::string& path, const HttpRequest& request) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> late{false};
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // The predicate covers spurious wake-ups and a request that finished before the wait
        // began. False means the time ran out with done still unset.
        if (!finished.wait_for(lock, std::chrono::duration<double>(request.deadlineSeconds), [&] { return done; })) {
            late = true;
            client.stop();
        }
    });
    HttpResponse response = Perform(client, path, request, late);
    {
        // Setting done under the lock keeps the notification from falling between the watchdog's
        // check and its sleep.
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    // The watchdog refers to locals of this function, so it must end before they do.
    watchdog.join();
    return response;
}

}  // namespace

HttpWorker::~HttpWorker() {
    // Stopping comes first, or the join would wait for the exchange to run its course.
    if (client_) client_->stop();
    if (thread_.joinable()) thread_.join();
}

bool HttpWorker::Send(HttpRequest request, Done done) {
    if (busy_) return false;
    // The previous thread has handed its answer over already; it is ending.
    if (thread_.joinable()) thread_.join();
    // Set before the address is checked, because a bad address is also answered through deliver,
    // which clears it.
    busy_ = true;
    Done deliver = life_.Guard(Done([this, done = std::move(done)](HttpResponse response) {
        // Cleared before done runs, so the callback can itself start the next request.
        busy_ = false;
        done(std::move(response));
    }));

    std::string error;
    std::optional<Target> target = SplitUrl(request.url, &error);
    if (!target) {
        // Answers always arrive on a later frame, bad addresses included.
        HttpResponse response;
        response.error = error;
        eng::MainQueue::Post([deliver, response] { deliver(response); });
        return true;
    }
    client_ = std::make_shared<httplib::Client>(target->origin);
    ApplyTimeout(*client_, request.timeoutSeconds);
    // The thread holds its own copies of the client, path and request and touches no member of the
    // worker; deliver runs later, on the main loop.
    thread_ = std::thread([client = client_, path = target->path, request = std::move(request),
                           deliver = std::move(deliver)]() mutable {
        HttpResponse response = PerformWithDeadline(*client, path, request);
        eng::MainQueue::Post(
            [deliver = std::move(deliver), response = std::move(response)] { deliver(response); });
    });
    return true;
}

}  // namespace game
