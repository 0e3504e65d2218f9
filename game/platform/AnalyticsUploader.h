#pragma once
// Delivers the stored events to an HTTP collector in batches, one request at
// a time on a worker thread. Rows are marked delivered only when the
// collector accepts their batch, so nothing is lost while it is down: after a
// failure the uploader waits a while and tries again on the next event.
#include <string>

#include "game/platform/HttpWorker.h"

namespace game {

class AnalyticsEventStore;

class AnalyticsUploader {
public:
    static constexpr int kBatchSize = 100;
    static constexpr double kRetrySeconds = 30;  // real time after a failed batch

    // An empty url switches uploading off.
    AnalyticsUploader(AnalyticsEventStore& store, std::string url, double timeoutSeconds);

    // Collection switched on or off; events stored while off go out once on.
    void SetEnabled(bool enabled);
    // A new event was stored: send what is waiting, if nothing is in flight.
    void Kick();

    bool Busy() const { return worker_.Busy(); }

private:
    void OnAnswer(int64_t lastId, const HttpResponse& response);

    AnalyticsEventStore& store_;
    std::string url_;
    double timeoutSeconds_;
    bool enabled_ = false;
    double retryAt_ = 0;  // real seconds since start
    HttpWorker worker_;
};

}  // namespace game
