/*
 * Keeps three sets of string values: registered defaults, the last document fetched and the active
 * one. FetchAsync sends the request and OnAnswer stores a well-formed document in fetched_, but
 * GetString does not see it until ActivateAsync copies it to active_. A failed fetch changes only
 * the status, so values already in use stay. Callers should read LastFetchStatus in the fetch
 * callback, since the callback itself carries no result.
 */
#include "game/platform/RemoteConfigService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace game {

RemoteConfigService::RemoteConfigService(Source source) : source_(std::move(source)) {}

void RemoteConfigService::Later(Callback done) {
    // The callback is wrapped by life_ before it is queued, and it runs from the main queue rather
    // than inside the caller's own call.
    auto deliver = life_.Guard(std::move(done));
    eng::MainQueue::Post([deliver] { deliver(); });
}

void RemoteConfigService::SetDefaultsAsync(Defaults defaults, Callback done) {
    // Replaces the whole set: keys missing from the new list lose their default, and a key listed
    // twice keeps its last value. The flag true becomes "true" and the number 5 becomes "5", the
    // same forms ParseDocument gives them.
    defaults_.clear();
    for (auto& [key, value] : defaults) {
        if (const bool* flag = std::get_if<bool>(&value))
            defaults_[key] = *flag ? "true" : "false";
        else
            defaults_[key] = std::to_string(std::get<int>(value));
    }
    Later(std::move(done));
}

void RemoteConfigService::FetchAsync(Callback done) {
    if (source_.url.empty()) {
        eng::Log::Info("Remote configuration: no address configured; keeping the current values");
        lastFetchStatus_ = FetchStatus::Failure;
        Later(std::move(done));
        return;
    }
    if (worker_.Busy()) {
        eng::Log::Warning("Remote configuration: a fetch is already in flight");
        return;
    }
    // Set before sending, so the status reads Pending until OnAnswer replaces it.
    lastFetchStatus_ = FetchStatus::Pending;
    HttpRequest request;
    request.url = source_.url;
    request.timeoutSeconds = source_.timeoutSeconds;
    request.maxResponseBytes = kMaxDocumentBytes;
    worker_.Send(std::move(request),
                 [this, done = std::move(done)](HttpResponse response) { OnAnswer(response, done); });
}

void RemoteConfigService::OnAnswer(const HttpResponse& response, const Callback& done) {
    std::string problem = response.Problem();
    std::optional<std::map<std::string, std::string>> values;
    // An empty problem means the transfer succeeded; only then is the body parsed, and a parse
    // failure fills problem for the log line below.
    if (problem.empty()) values = ParseDocument(response.body, &problem);
    if (values) {
        fetched_ = std::move(*values);
        lastFetchStatus_ = FetchStatus::Success;
    } else {
        eng::Log::Warning("Remote configuration fetch from " + source_.url + " failed: " + problem +
                          "; keeping the current values");
        lastFetchStatus_ = FetchStatus::Failure;
    }
    // Called directly on success and failure alike, after the status is set, so the callback sees
    // the outcome of this fetch.
    done();
}

void RemoteConfigService::ActivateAsync(Callback done) {
    // Copied, not moved, so activating twice gives the same result. The active set is replaced
    // whole: a key absent from the new document falls back to its default, and before any
    // successful fetch all keys do.
    active_ = fetched_;
    Later(std::move(done));
}

std::string RemoteConfigService::GetString(const std::string& key) const {
    // A key present with an empty string still wins over its default.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

std::optional<std::map<std::string, std::string>> RemoteConfigService::ParseDocument(std::string_view body,
                                                                                     std::string* error) {
    if (body.size() > kMaxDocumentBytes) {
        *error = "the document is longer than " + std::to_string(kMaxDocumentBytes) + " bytes";
        return std::nullopt;
    }
    // The last argument turns exceptions off; bad input yields a discarded value, tested next.
    nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded()) {
        *error = "the document is not JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        *error = "the document is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (auto& [key, value] : document.items()) {
        // Strings are taken unquoted, while dump would keep their quotes. Other scalars use their
        // JSON text: false gives "false" and 1.5 gives "1.5". One unsupported value rejects the
        // whole document, so a partial set never gets out.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_boolean() || value.is_number())
            values[key] = value.dump();
        else {
            *error = "the value of \"" + key + "\" is not a string, number or boolean";
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace game
