#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <utility>

#include "engine/core/MainQueue.h"
#include "engine/platform/UrlOpener.h"
#include "game/platform/HttpWorker.h"

// In the browser the request goes through the Fetch API, which runs it off
// the page's thread; the answer still reaches the game through the main-loop
// queue on a later frame, as the threaded worker's does.
namespace game {
namespace {

struct InFlight {
    HttpRequest request;
    HttpWorker::Done deliver;
    double startedMs = emscripten_get_now();
};

void Hand(InFlight* flight, HttpResponse response) {
    eng::MainQueue::Post(
        [deliver = std::move(flight->deliver), response = std::move(response)] { deliver(response); });
    delete flight;
}

void Answered(emscripten_fetch_t* fetch) {
    auto* flight = static_cast<InFlight*>(fetch->userData);
    HttpResponse response;
    if (static_cast<size_t>(fetch->numBytes) > flight->request.maxResponseBytes) {
        response.error =
            "the answer is longer than " + std::to_string(flight->request.maxResponseBytes) + " bytes";
    } else {
        response.answered = true;
        response.status = fetch->status;
        response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    }
    emscripten_fetch_close(fetch);
    Hand(flight, std::move(response));
}

void Failed(emscripten_fetch_t* fetch) {
    auto* flight = static_cast<InFlight*>(fetch->userData);
    HttpResponse response;
    if (fetch->status != 0) {
        // The server answered with an error status: that is an answer.
        response.answered = true;
        response.status = fetch->status;
    } else if (emscripten_get_now() - flight->startedMs >= flight->request.timeoutSeconds * 1000 * 0.95) {
        response.error = "no answer within " + std::to_string(flight->request.timeoutSeconds) + " s";
    } else {
        // The browser hides why: a server that does not allow this page's
        // origin (CORS) looks the same as one that cannot be reached.
        response.error = "no answer from " + flight->request.url + ": blocked by CORS or unreachable";
    }
    emscripten_fetch_close(fetch);
    Hand(flight, std::move(response));
}

bool CanFetch() {
    return EM_ASM_INT({ return typeof XMLHttpRequest != 'undefined' ? 1 : 0; }) != 0;
}

}  // namespace

HttpWorker::~HttpWorker() = default;

bool HttpWorker::Send(HttpRequest request, Done done) {
    if (busy_) return false;
    busy_ = true;
    Done deliver = life_.Guard(Done([this, done = std::move(done)](HttpResponse response) {
        busy_ = false;
        done(std::move(response));
    }));
    std::string error;
    if (!eng::UrlOpener::IsWebAddress(request.url))
        error = "not an http(s) address: \"" + request.url + "\"";
    else if (!CanFetch())
        error = "this runtime has no HTTP (node): \"" + request.url + "\"";
    if (!error.empty()) {
        // Answers always arrive on a later frame, bad addresses included.
        HttpResponse response;
        response.error = error;
        eng::MainQueue::Post([deliver, response] { deliver(response); });
        return true;
    }

    auto* flight = new InFlight{std::move(request), std::move(deliver)};
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    const bool post = flight->request.method == HttpRequest::Method::Post;
    std::strcpy(attr.requestMethod, post ? "POST" : "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(flight->request.timeoutSeconds * 1000);
    attr.onsuccess = Answered;
    attr.onerror = Failed;
    attr.userData = flight;
    const char* headers[] = {"Content-Type", flight->request.contentType.c_str(), nullptr};
    if (post) {
        attr.requestData = flight->request.body.data();
        attr.requestDataSize = flight->request.body.size();
        if (!flight->request.contentType.empty()) attr.requestHeaders = headers;
    }
    emscripten_fetch(&attr, flight->request.url.c_str());
    return true;
}

}  // namespace game
