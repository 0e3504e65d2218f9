#include "game/platform/AnalyticsUploader.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/platform/AnalyticsEventStore.h"

namespace game {

AnalyticsUploader::AnalyticsUploader(AnalyticsEventStore& store, std::string url, double timeoutSeconds)
    : store_(store), url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}

void AnalyticsUploader::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Kick();
}

void AnalyticsUploader::Kick() {
    if (!enabled_ || url_.empty() || worker_.Busy() || eng::Time::unscaledTimeAsDouble() < retryAt_) return;
    std::vector<AnalyticsEventStore::Row> rows = store_.PendingUpload(kBatchSize);
    if (rows.empty()) return;

    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const auto& row : rows) {
        // Params were written by us as JSON; a row damaged on disk goes out as text.
        auto params = nlohmann::ordered_json::parse(row.params, nullptr, false);
        events.push_back({{"time", row.time},
                          {"kind", row.kind},
                          {"name", row.name},
                          {"params", params.is_discarded() ? nlohmann::ordered_json(row.params) : params}});
    }
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = url_;
    request.contentType = "application/json";
    request.body = nlohmann::ordered_json{{"events", std::move(events)}}.dump(
        -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    request.timeoutSeconds = timeoutSeconds_;
    int64_t lastId = rows.back().id;
    worker_.Send(std::move(request), [this, lastId](HttpResponse response) { OnAnswer(lastId, response); });
}

void AnalyticsUploader::OnAnswer(int64_t lastId, const HttpResponse& response) {
    if (!response.Ok()) {
        eng::Log::Warning("Analytics upload to " + url_ + " failed (" + response.Problem() +
                          "); retrying in " + std::to_string(static_cast<int>(kRetrySeconds)) + " s");
        retryAt_ = eng::Time::unscaledTimeAsDouble() + kRetrySeconds;
        return;
    }
    // Unmarked rows would go out again at once, and again: wait instead (logged by the store).
    if (!store_.MarkUploaded(lastId)) {
        retryAt_ = eng::Time::unscaledTimeAsDouble() + kRetrySeconds;
        return;
    }
    Kick();  // the next batch, if more is waiting
}

}  // namespace game
