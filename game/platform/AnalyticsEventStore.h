#pragma once
// The local event store: every analytics, attribution and user-property
// event of the game, one row each, in <data>/analytics.sqlite, until the
// uploader has delivered it. A store that cannot be opened is
// logged once and the game runs on without it. Main loop only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace game {

class AnalyticsEventStore {
public:
    static constexpr const char* kFileName = "analytics.sqlite";

    struct Row {
        int64_t id = 0;
        double time = 0;   // Unix seconds
        std::string kind;  // "analytics", "attribution" or "user_property"
        std::string name;
        std::string params;  // JSON object
    };

    // The file stays bounded: delivered events are dropped, and so are
    // events older than maxAgeSeconds and the oldest beyond maxRows (an
    // upload address may never be set, or never answer).
    struct Limits {
        double maxAgeSeconds = 30 * 24 * 3600.0;
        int maxRows = 20000;
    };

    explicit AnalyticsEventStore(std::string path);
    AnalyticsEventStore(std::string path, Limits limits);
    ~AnalyticsEventStore();
    AnalyticsEventStore(const AnalyticsEventStore&) = delete;
    AnalyticsEventStore& operator=(const AnalyticsEventStore&) = delete;

    bool IsOpen() const { return db_ != nullptr; }

    bool Append(double time, std::string_view kind, std::string_view name, std::string_view paramsJson);
    // The oldest rows not yet delivered, at most limit of them.
    std::vector<Row> PendingUpload(int limit);
    // Marks every undelivered row up to lastId (a batch from PendingUpload).
    bool MarkUploaded(int64_t lastId);

private:
    bool Open(std::string& reason);
    void Close();
    bool Run(sqlite3_stmt* stmt, const char* what);
    // Drops what the limits say, relative to the time of the newest event.
    void Prune(double now);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* pending_ = nullptr;
    sqlite3_stmt* markUploaded_ = nullptr;
    sqlite3_stmt* prune_ = nullptr;
    Limits limits_;
    double newest_ = 0;
    int appendsSincePrune_ = 0;
};

}  // namespace game
