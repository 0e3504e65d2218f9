/*
 * Answers reads from a map in memory and writes each change through to one SQLite table. The
 * constructor calls TryOpen, which checks the file and its schema, loads the map and prepares the
 * write statements. Its result leads to normal use, to a fresh file after a corrupt one was moved
 * aside, to a read-only load, or to memory alone. From then on a null db_ means that changes stay
 * in memory. Setters change the map first and then pass through Run, which reports whether the
 * file took the change.
 */
#include "engine/platform/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SaveSync.h"
#include "engine/platform/SqliteFiles.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

static_assert(sizeof(int) == 4, "preference values are 32-bit integers");

// The whole schema. A file whose schema is anything else is not ours (or is
// damaged) and is treated like a corrupt one. The checks keep foreign values
// (text, 64-bit numbers) out, so every stored row reads back as an int.
constexpr const char* kCreateSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL CHECK (typeof(key) = 'text'), "
    "value INTEGER NOT NULL CHECK (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)) "
    "WITHOUT ROWID";

// Runs a constant statement and collects the first column of every row.
int QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* stmt = nullptr;
    // rc is set back to OK after each row, so the loop ends on SQLITE_DONE or an error. A failed
    // prepare skips the loop and leaves stmt null, which sqlite3_finalize accepts. CheckSchema and
    // LoadValues use the same pattern.
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

PrefStore::PrefStore(std::string path) : path_(std::move(path)) {
    if (path_.empty()) {
        Log::Error("Preference store has no file; changes are kept in memory only");
        return;
    }
    std::error_code ec;
    // Checked before TryOpen, because SQLite takes an empty file for a new database and would open
    // it without complaint.
    if (fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec)
        Log::Error("Preference store " + path_ + " is an empty file: the saved progress is gone; starting anew");
    std::string reason;
    OpenResult result = TryOpen(reason);
    if (result == OpenResult::Corrupt) {
        int dropped = 0;
        // Salvage reads from path_, so it has to finish before MoveAside renames the file.
        std::map<std::string, int, std::less<>> kept = SalvageValues(dropped);
        std::string aside = MoveAside();
        if (aside.empty()) {
            Log::Error("Preference store " + path_ + " is unreadable (" + reason + ") and could not be moved aside; " +
                       std::to_string(kept.size()) + " values read from it are kept in memory only");
            // TryOpen has closed the connection, so db_ is null and later changes stay in memory
            // too.
            values_ = std::move(kept);
            return;
        }
        Log::Error("Preference store " + path_ + " is unreadable (" + reason + "); moved it to " + aside +
                   ", keeping the " + std::to_string(kept.size()) + " values still readable" +
                   (dropped ? " and dropping " + std::to_string(dropped) + " damaged rows" : ""));
        // The path is free now, so this creates a new file. SetInt follows because TryOpen empties
        // the map first; it puts each kept value into both the map and the new table.
        result = TryOpen(reason);
        for (const auto& [key, value] : kept) SetInt(key, value);
    }
    if (result == OpenResult::Failed && LoadReadOnly()) {
        Log::Error("Preference store " + path_ + " cannot be written (" + reason +
                   "); showing the saved progress, but changes are not saved");
        return;
    }
    if (result != OpenResult::Ok)
        Log::Error("Preference store " + path_ + " could not be opened (" + reason +
                   "); changes are kept in memory only");
}

PrefStore::~PrefStore() {
    Close();
}

PrefStore::OpenResult PrefStore::TryOpen(std::string& reason) {
    values_.clear();
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still hands back a connection, which holds the message and must be
        // closed. It is null when SQLite could not allocate one, and then only the code can be
        // described.
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        return OpenResult::Failed;
    }
    // Errors may now come back as extended codes, with the primary code in the low byte, so they
    // go to IsCorruption instead of being compared with a primary code here.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, SqliteFiles::kBusyTimeoutMs);

    // WAL with synchronous=NORMAL: a commit has been written to the WAL file
    // (at least into the kernel's page cache) before SetInt returns, so it
    // survives the process being killed at any moment. Only a power cut or an
    // OS crash can lose the last commits, and the file stays consistent even
    // then. FULL would add a disk flush to every set - one per coin picked up,
    // on the main loop - for protection against power loss alone.
    std::vector<std::string> rows;
    rc = QueryColumn(db_, "PRAGMA journal_mode=WAL", rows);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        rows.clear();
        rc = QueryColumn(db_, "PRAGMA quick_check", rows);
        // An intact file answers with the single row "ok"; otherwise the rows describe problems.
        // The first one goes into the log, flattened to one line and cut to 200 characters.
        if (rc == SQLITE_OK && (rows.size() != 1 || rows[0] != "ok")) {
            std::string report = rows.empty() ? std::string("no answer") : rows[0];
            std::replace(report.begin(), report.end(), '\n', ' ');
            reason = "integrity check: " + report.substr(0, 200);
            Close();
            return OpenResult::Corrupt;
        }
    }
    if (rc != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before Close.
        reason = sqlite3_errmsg(db_);
        Close();
        return SqliteFiles::IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    }

    // The order matters: LoadValues and the prepared statements need the prefs table, which
    // CheckSchema verifies or creates. Closing on any other result leaves db_ null, which the
    // setters rely on.
    OpenResult result = CheckSchema(reason);
    if (result == OpenResult::Ok) result = LoadValues(reason);
    if (result == OpenResult::Ok && !PrepareStatements(reason)) result = OpenResult::Failed;
    if (result != OpenResult::Ok) Close();
    return result;
}

PrefStore::OpenResult PrefStore::CheckSchema(std::string& reason) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT type, name, sql FROM sqlite_master", -1, &stmt, nullptr);
    int objects = 0;
    bool ours = false;
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto column = [stmt](int i) {
            const unsigned char* text = sqlite3_column_text(stmt, i);
            return std::string(text ? reinterpret_cast<const char*>(text) : "");
        };
        ++objects;
        // SQLite keeps the text of a CREATE statement, and it is compared whole. Changing even a
        // space in kCreateSql would make existing files count as corrupt, to be moved aside and
        // salvaged.
        ours = column(0) == "table" && column(1) == "prefs" && column(2) == kCreateSql;
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db_);
        return SqliteFiles::IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    }
    // A WITHOUT ROWID table has no separate schema entry for its primary key, so our file holds
    // exactly one object. With more than one, `ours` speaks only for the last row, which is why
    // the count is tested as well. No objects at all means a new database, and the table is
    // created below.
    if (objects == 1 && ours) return OpenResult::Ok;
    if (objects > 0) {
        reason = "unexpected schema";
        return OpenResult::Corrupt;
    }
    rc = sqlite3_exec(db_, kCreateSql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        reason = sqlite3_errmsg(db_);
        return OpenResult::Failed;
    }
    return OpenResult::Ok;
}

PrefStore::OpenResult PrefStore::LoadValues(std::string& reason) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(stmt, 0);
        // CheckSchema has already passed, so the table's constraints rule out a null key and a
        // value beyond 32 bits; SalvageValues has no such assurance and tests each row.
        values_.insert_or_assign(std::string(reinterpret_cast<const char*>(key)),
                                 sqlite3_column_int(stmt, 1));
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_DONE) return OpenResult::Ok;
    reason = sqlite3_errmsg(db_);
    // Drops the rows read before the error, so a failed load leaves no partial map.
    values_.clear();
    return SqliteFiles::IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
}

bool PrefStore::PrepareStatements(std::string& reason) {
    auto prepare = [this](const char* sql, sqlite3_stmt** stmt) {
        // The persistent flag tells SQLite that the statement will be kept and reused for a long
        // time.
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
    };
    // Stops at the first failure; statements prepared by then sit in their members, where Close
    // finalizes them.
    bool ok = prepare(
                  "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                  "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                  &upsert_) &&
              prepare("DELETE FROM prefs WHERE key = ?1", &deleteOne_) &&
              prepare("DELETE FROM prefs", &deleteAll_);
    if (!ok) reason = sqlite3_errmsg(db_);
    return ok;
}

std::string PrefStore::MoveAside() {
    // Every damaged copy keeps its own name; none is ever overwritten or deleted.
    std::string aside;
    std::error_code ec;
    // Tries ".corrupt", then ".corrupt-2" and so on up to ".corrupt-999". symlink_status looks at
    // a link itself, so a dangling link also counts as taken. The "-wal" name must be free too,
    // since the log moves along with the file.
    for (int n = 1; n < 1000 && aside.empty(); ++n) {
        std::string name = path_ + ".corrupt" + (n == 1 ? "" : "-" + std::to_string(n));
        if (!fs::exists(fs::symlink_status(name, ec)) && !fs::exists(fs::symlink_status(name + "-wal", ec)))
            aside = name;
    }
    if (aside.empty()) return {};
    fs::rename(path_, aside, ec);
    if (ec) {
        Log::Error("Could not move " + path_ + " to " + aside + " (" + ec.message() + ")");
        return {};
    }
    // The old log belongs to the old file: replayed into a new one it would
    // bring the damage back.
    if (fs::exists(path_ + "-wal", ec)) fs::rename(path_ + "-wal", aside + "-wal", ec);
    // The shared-memory file is only an index of the log, which SQLite rebuilds when needed.
    fs::remove(path_ + "-shm", ec);
    return aside;
}

std::map<std::string, int, std::less<>> PrefStore::SalvageValues(int& dropped) const {
    std::map<std::string, int, std::less<>> kept;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    // Uses a read-only connection of its own, as db_ is closed by now. If the open or the prepare
    // fails, the result is empty.
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
        // Rows up to where the damage makes reading stop.
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // Read as 64 bits so that the range test sees the whole number: sqlite3_column_int
            // would cut 4294967301 down to 5 and let it pass.
            sqlite3_int64 value = sqlite3_column_int64(stmt, 1);
            bool good = sqlite3_column_type(stmt, 0) == SQLITE_TEXT && sqlite3_column_type(stmt, 1) == SQLITE_INTEGER &&
                        value >= INT_MIN && value <= INT_MAX;
            if (good)
                kept.insert_or_assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), static_cast<int>(value));
            else
                ++dropped;
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return kept;
}

bool PrefStore::LoadReadOnly() {
    // A folder that cannot be written to cannot hold the log's index either:
    // the file is then read as it stands (immutable).
    for (const std::string& name : {path_, "file:" + path_ + "?immutable=1"}) {
        std::string reason;
        // The plain path comes first. The second name needs the URI flag, without which SQLite
        // would take "file:" and the parameter as part of a file name.
        int flags = SQLITE_OPEN_READONLY | (name == path_ ? 0 : SQLITE_OPEN_URI);
        std::error_code ec;
        // A database without a table is turned down here, because CheckSchema cannot create one
        // over a read-only connection.
        bool ok = fs::is_regular_file(path_, ec) && sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) == SQLITE_OK &&
                  CheckSchema(reason) == OpenResult::Ok && LoadValues(reason) == OpenResult::Ok;
        // Closed even after success: the values are already in the map, and a null db_ keeps the
        // setters from trying to write.
        Close();
        if (ok) {
            readOnly_ = true;
            return true;
        }
    }
    values_.clear();
    return false;
}

void PrefStore::Close() {
    // Statements go first, since sqlite3_close refuses a connection that still has some. Setting
    // the pointers to null makes a repeated Close harmless, as when the destructor follows a
    // failed open.
    for (sqlite3_stmt** stmt : {&upsert_, &deleteOne_, &deleteAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    // The map's std::less<> lets a string_view be looked up without building a std::string.
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool PrefStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool PrefStore::SetInt(std::string_view key, int value) {
    // The map changes before the file is tried, so GetInt returns the new value even when this
    // returns false.
    values_.insert_or_assign(std::string(key), value);
    if (!db_) return false;
    // An empty view may carry a null pointer, which would bind NULL.
    sqlite3_bind_text(upsert_, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, value);
    // SQLITE_STATIC binds the key without copying it. That holds because Run executes the
    // statement and clears the bindings before it returns, while the caller's view is still valid.
    return Run(upsert_, "store \"" + std::string(key) + "\"");
}

bool PrefStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    if (!db_) return false;
    sqlite3_bind_text(deleteOne_, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                      SQLITE_STATIC);
    // Deleting a key that has no row still finishes with SQLITE_DONE, so it counts as a success.
    return Run(deleteOne_, "delete \"" + std::string(key) + "\"");
}

bool PrefStore::DeleteAll() {
    values_.clear();
    if (!db_) return false;
    return Run(deleteAll_, "delete every key");
}

bool PrefStore::Run(sqlite3_stmt* stmt, std::string_view what) {
    int rc = sqlite3_step(stmt);
    // Copied before the reset, because later SQLite calls may replace the connection's message.
    std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_);
    sqlite3_reset(stmt);
    // A reset keeps the bindings, so they are cleared separately; otherwise the statement would
    // hold a pointer to a key the caller may have freed.
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE) {
        SaveSync::Written();
        return true;
    }
    Log::Error("Preference store " + path_ + " could not " + std::string(what) + " (" + error +
               "); the change is kept in memory only");
    return false;
}

bool PrefStore::SetFromAssignment(std::string_view assignment) {
    // Splits at the first '=': "coins=12" has it at index 5 and stores 12 under "coins". An empty
    // key, as in "=5", is refused.
    size_t eq = assignment.find('=');
    int value = 0;
    if (eq != std::string_view::npos && eq > 0) {
        const char* first = assignment.data() + eq + 1;
        const char* last = assignment.data() + assignment.size();
        auto [end, ec] = std::from_chars(first, last, value);
        // The number must fill the rest of the text: "coins=12x" stops early, "coins=" has no
        // digits and "coins=3000000000" is out of range, so each is refused. from_chars accepts a
        // minus sign but no leading plus or space.
        if (ec == std::errc() && end == last && first != last) return SetInt(assignment.substr(0, eq), value);
    }
    Log::Error("Preference assignment \"" + std::string(assignment) +
               "\" is not KEY=VALUE with a 32-bit integer");
    return false;
}

}  // namespace eng
