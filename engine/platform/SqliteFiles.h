#pragma once
// What the game's SQLite files (the preference store, the analytics events) share.
#include <sqlite3.h>

namespace eng::SqliteFiles {

// Another copy of the game may hold a file's lock for one short transaction;
// waiting longer than this would freeze a frame.
inline constexpr int kBusyTimeoutMs = 250;

// A result that says the file is damaged, or is not a database at all.
inline bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace eng::SqliteFiles
