#pragma once
// The preference store: 32-bit integers under string keys, kept in memory and
// written through to an SQLite file on every change. It never fails to open:
// a corrupt file is moved aside (under a name of its own) and replaced by a
// store holding every row that could still be read; a file that can only be
// read shows its values without saving changes; one that cannot be opened at
// all leaves the store working in memory. Each case is logged. Main loop only.
#include <map>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class PrefStore {
  public:
    static constexpr const char* kFileName = "prefs.sqlite";

    explicit PrefStore(std::string path);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool HasKey(std::string_view key) const;

    // Each returns false when the change could not be written to the file
    // (logged, or reported once at opening for a store kept in memory); the
    // in-memory value changes anyway, so the running game sees what it set.
    bool SetInt(std::string_view key, int value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // "KEY=VALUE" with a 32-bit decimal value, as the command line gives it.
    bool SetFromAssignment(std::string_view assignment);

    // False when changes are kept in memory only (the file could not be opened).
    bool IsPersistent() const { return db_ != nullptr; }
    // The saved values were read from a file that cannot be written (a
    // read-only folder, a full disk): they show, changes are not saved.
    bool IsReadOnly() const { return readOnly_; }
    const std::string& Path() const { return path_; }

  private:
    enum class OpenResult { Ok, Corrupt, Failed };

    OpenResult TryOpen(std::string& reason);
    OpenResult CheckSchema(std::string& reason);
    OpenResult LoadValues(std::string& reason);
    bool PrepareStatements(std::string& reason);
    // The damaged file's new name, or empty when it could not be moved.
    std::string MoveAside();
    // Every row of a damaged file that still reads as a key and a 32-bit value.
    std::map<std::string, int, std::less<>> SalvageValues(int& dropped) const;
    bool LoadReadOnly();
    void Close();
    bool Run(sqlite3_stmt* stmt, std::string_view what);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteOne_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::map<std::string, int, std::less<>> values_;
    bool readOnly_ = false;
};

}  // namespace eng
