#include "game/platform/AnalyticsEventStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/SqliteFiles.h"

namespace game {
namespace {

constexpr const char* kSchemaSql =
    "CREATE TABLE IF NOT EXISTS events ("
    "id INTEGER PRIMARY KEY, time REAL NOT NULL, kind TEXT NOT NULL, name TEXT NOT NULL, "
    "params TEXT NOT NULL, uploaded INTEGER NOT NULL DEFAULT 0);"
    // The uploader only ever looks for undelivered rows.
    "CREATE INDEX IF NOT EXISTS events_pending ON events (id) WHERE uploaded = 0;";

std::string Column(sqlite3_stmt* stmt, int i) {
    const unsigned char* text = sqlite3_column_text(stmt, i);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

AnalyticsEventStore::AnalyticsEventStore(std::string path) : AnalyticsEventStore(std::move(path), Limits{}) {}

AnalyticsEventStore::AnalyticsEventStore(std::string path, Limits limits)
    : path_(std::move(path)), limits_(limits) {
    if (path_.empty()) {
        eng::Log::Error("Analytics event store has no file; events are not stored");
        return;
    }
    std::string reason;
    if (Open(reason)) return;
    // Unreadable past events are not worth keeping the game from recording
    // new ones: a damaged file is replaced by a fresh one.
    if (eng::SqliteFiles::IsCorruption(sqlite3_errcode(db_))) {
        Close();
        eng::Log::Error("Analytics event store " + path_ + " is damaged (" + reason +
                        "); starting a new one");
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix, ec);
        if (Open(reason)) return;
    }
    Close();
    eng::Log::Error("Analytics event store " + path_ + " could not be opened (" + reason +
                    "); events are not stored");
}

AnalyticsEventStore::~AnalyticsEventStore() {
    Close();
}

bool AnalyticsEventStore::Open(std::string& reason) {
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, eng::SqliteFiles::kBusyTimeoutMs);
    // WAL with synchronous=NORMAL: one insert per event stays cheap on the
    // main loop; a power cut may lose the last few events, never the file.
    auto prepare = [this](const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
    };
    bool ok =
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr) ==
            SQLITE_OK &&
        sqlite3_exec(db_, kSchemaSql, nullptr, nullptr, nullptr) == SQLITE_OK &&
        prepare("INSERT INTO events (time, kind, name, params) VALUES (?1, ?2, ?3, ?4)", &insert_) &&
        prepare("SELECT id, time, kind, name, params FROM events WHERE uploaded = 0 ORDER BY id LIMIT ?1",
                &pending_) &&
        prepare("UPDATE events SET uploaded = 1 WHERE uploaded = 0 AND id <= ?1", &markUploaded_) &&
        prepare("DELETE FROM events WHERE uploaded = 1 OR time < ?1 OR "
                "id <= (SELECT max(id) FROM events) - ?2",
                &prune_);
    if (!ok) {
        reason = sqlite3_errmsg(db_);
        return false;
    }
    sqlite3_stmt* newest = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT max(time) FROM events", -1, &newest, nullptr) == SQLITE_OK &&
        sqlite3_step(newest) == SQLITE_ROW)
        newest_ = sqlite3_column_double(newest, 0);
    sqlite3_finalize(newest);
    Prune(newest_);
    return true;
}

void AnalyticsEventStore::Prune(double now) {
    appendsSincePrune_ = 0;
    sqlite3_bind_double(prune_, 1, now - limits_.maxAgeSeconds);
    sqlite3_bind_int(prune_, 2, limits_.maxRows);
    Run(prune_, "drop old events");
}

void AnalyticsEventStore::Close() {
    for (sqlite3_stmt** stmt : {&insert_, &pending_, &markUploaded_, &prune_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

bool AnalyticsEventStore::Run(sqlite3_stmt* stmt, const char* what) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE) return true;
    eng::Log::Error(std::string("Analytics event store could not ") + what + ": " + sqlite3_errmsg(db_));
    return false;
}

bool AnalyticsEventStore::Append(double time, std::string_view kind, std::string_view name,
                                 std::string_view paramsJson) {
    if (!db_) return false;
    sqlite3_bind_double(insert_, 1, time);
    sqlite3_bind_text(insert_, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert_, 3, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert_, 4, paramsJson.data(), static_cast<int>(paramsJson.size()), SQLITE_TRANSIENT);
    if (!Run(insert_, "record an event")) return false;
    newest_ = std::max(newest_, time);
    // A delete now and then, not one per event, keeps recording cheap.
    if (++appendsSincePrune_ >= 256) Prune(newest_);
    return true;
}

std::vector<AnalyticsEventStore::Row> AnalyticsEventStore::PendingUpload(int limit) {
    std::vector<Row> rows;
    if (!db_) return rows;
    sqlite3_bind_int(pending_, 1, limit);
    int rc;
    while ((rc = sqlite3_step(pending_)) == SQLITE_ROW) {
        rows.push_back({sqlite3_column_int64(pending_, 0), sqlite3_column_double(pending_, 1),
                        Column(pending_, 2), Column(pending_, 3), Column(pending_, 4)});
    }
    if (rc != SQLITE_DONE) {
        eng::Log::Error(std::string("Analytics event store could not read pending events: ") +
                        sqlite3_errmsg(db_));
        rows.clear();
    }
    sqlite3_reset(pending_);
    sqlite3_clear_bindings(pending_);
    return rows;
}

bool AnalyticsEventStore::MarkUploaded(int64_t lastId) {
    if (!db_) return false;
    sqlite3_bind_int64(markUploaded_, 1, lastId);
    if (!Run(markUploaded_, "mark events as delivered")) return false;
    Prune(newest_);
    return true;
}

}  // namespace game
