#pragma once
// The local event store: every analytics, attribution and user-property
// event of the game, one row each, in <data>/analytics.sqlite, with a mark
// for the rows the uploader has delivered. A store that cannot be opened is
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

    explicit AnalyticsEventStore(std::string path);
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

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* pending_ = nullptr;
    sqlite3_stmt* markUploaded_ = nullptr;
};

}  // namespace game
