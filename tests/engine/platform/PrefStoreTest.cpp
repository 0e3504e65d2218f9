/*
 * Tests an integer store kept in an SQLite file: what it holds after reopening, and what it does
 * when the file is damaged, locked or cannot be written. Most tests prepare the file, open a store
 * under a LogCapture, check values and the number of errors, then open a second store to see what
 * really reached the disk. RunSql, Overwrite and FillStore make the damaged files without going
 * through the store under test. Stores are often closed by a block's end before the file is opened
 * again, and that order matters.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/PrefStore.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder and a path in it. The path is built from dir, so dir has to
// be declared first.
class PrefStoreTest : public ::testing::Test {
  protected:
    TempDir dir;
    std::string path = dir / "prefs.sqlite";
};

// Works on the file through SQLite directly, so it can make tables the store would never write.
// One call may hold several statements. A failed ASSERT leaves only this helper, not the test that
// called it.
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void Overwrite(const std::string& path, std::streamoff offset, std::size_t count) {
    // Opening for both reading and writing keeps the rest of the file; writing alone would empty
    // it first.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    // A fixed pattern and not random bytes, so a failing case fails the same way again: the first
    // values are 17, 148 and 23.
    for (std::size_t i = 0; i < count; ++i) file.put(static_cast<char>((i * 131 + 17) & 0xff));
}

// Enough rows that the table spans several pages, then closed (the log folded back in).
void FillStore(const std::string& path) {
    eng::PrefStore store(path);
    for (int i = 0; i < 1000; ++i) store.SetInt("furniture_item_number_" + std::to_string(i), i);
}

TEST_F(PrefStoreTest, ValuesSurviveReopening) {
    {
        eng::LogCapture log;
        eng::PrefStore store(path);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("NumCoin"));
        EXPECT_EQ(store.GetInt("NumCoin"), 0);
        // The fallback is only returned, never saved, and applies only while the key is missing.
        EXPECT_EQ(store.GetInt("NumCoin", 7), 7);
        EXPECT_TRUE(store.SetInt("NumCoin", 120));
        EXPECT_TRUE(store.SetInt("NumCoin", 150));  // replaces, does not add a row
        EXPECT_TRUE(store.SetInt("NumHeart", -5));  // the game refuses negatives, the store does not
        EXPECT_TRUE(store.SetInt("max", INT_MAX));
        EXPECT_TRUE(store.SetInt("min", INT_MIN));
        EXPECT_TRUE(store.SetInt("", 3));
        // The key must be treated as data: pasted into a statement, its quote and semicolon would
        // change the SQL.
        EXPECT_TRUE(store.SetInt("it's \"quoted\"; DROP TABLE prefs;--", 9));
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    }
    // The first store was closed by the end of its block, so these values come from the file and
    // not from its memory.
    eng::PrefStore store(path);
    EXPECT_EQ(store.GetInt("NumCoin"), 150);
    EXPECT_EQ(store.GetInt("NumHeart"), -5);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("", -1), 3);
    EXPECT_EQ(store.GetInt("it's \"quoted\"; DROP TABLE prefs;--"), 9);
    EXPECT_TRUE(store.HasKey("NumHeart"));
}

TEST_F(PrefStoreTest, DeletionsSurviveReopening) {
    {
        eng::PrefStore store(path);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        EXPECT_TRUE(store.DeleteKey("a"));
        EXPECT_FALSE(store.HasKey("a"));
    }
    {
        eng::PrefStore store(path);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        EXPECT_TRUE(store.DeleteAll());
        EXPECT_FALSE(store.HasKey("b"));
        // Written after DeleteAll to show that the store goes on working and that only the older
        // rows are gone.
        store.SetInt("c", 3);
    }
    eng::PrefStore store(path);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c"), 3);
}

// Each case damages a new file in its own way, and the store must then move it aside, report it
// once and carry on with a file that can be written.
TEST_F(PrefStoreTest, UnreadableFileIsMovedAsideAndStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << std::string(3000, '\x5a') << "not a database";
         }},
        {"truncated",
         [](const std::string& p) {
             FillStore(p);
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
        {"malformed page",
         [](const std::string& p) {
             FillStore(p);
             // With pages of 4096 bytes this starts at 8256, 64 bytes into the third page, and
             // ends inside that page. The file's header is untouched, so it still looks like a
             // database when opened.
             Overwrite(p, 4096 * 2 + 64, 2000);
         }},
        {"another schema",
         [](const std::string& p) {
             RunSql(p, "CREATE TABLE scores (name TEXT, points REAL); INSERT INTO scores VALUES ('x', 1.5);");
         }},
        {"same table name, other columns",
         [](const std::string& p) { RunSql(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT);"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so that the .corrupt copy of one case cannot be mistaken for
        // that of the next.
        TempDir caseDir;
        std::string file = caseDir / "prefs.sqlite";
        c.damage(file);
        {
            eng::LogCapture log;
            eng::PrefStore store(file);
            EXPECT_TRUE(store.IsPersistent());
            // Some damaged files still give up part of their rows. How many is left open, but a
            // row that is there must hold its own number, since FillStore gave row i the value i.
            for (int i = 0; i < 1000; ++i) {
                std::string key = "furniture_item_number_" + std::to_string(i);
                if (store.HasKey(key)) {
                    EXPECT_EQ(store.GetInt(key), i) << "a row read back is read back right";
                }
            }
            // Counted after the reads, so the whole incident gives one error and looking at the
            // rescued rows adds none.
            ASSERT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains(file));
            EXPECT_TRUE(fs::exists(file + ".corrupt"));  // kept for a look, not lost
            EXPECT_TRUE(store.SetInt("NumCoin", 42));
        }
        // The new file must be sound: opening it again finds the value and reports nothing.
        eng::LogCapture log;
        eng::PrefStore reopened(file);
        EXPECT_EQ(reopened.GetInt("NumCoin"), 42);
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    }
}

TEST_F(PrefStoreTest, DamagedStoreKeepsEveryGoodRowAndEveryDamagedCopy) {
    // A strict table with text keys and values limited to the 32-bit integer range. The cases that
    // use it have sound rows, so it is the extra table that makes the file unacceptable.
    const char* ours =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL CHECK (typeof(key) = 'text'), "
        "value INTEGER NOT NULL CHECK (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)) "
        "WITHOUT ROWID;";
    struct Case {
        const char* name;
        std::string sql;
        std::vector<std::pair<std::string, int>> kept;
        const char* besides;  // already in the folder, left as it is
        const char* aside;    // where the damaged copy goes
    };
    // In the first case the value column has no type, so SQLite stores the text and 5000000000,
    // which is above the int limit of 2147483647. NumCoin and pet_cat must come through. In the
    // last two cases the name .corrupt is taken, by a file or by a folder, so the copy goes to
    // .corrupt-2.
    const Case cases[] = {
        {"a text and a 64-bit value among good rows",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
         "INSERT INTO prefs VALUES ('NumCoin', 40), ('pet_cat', 1), ('NumHeart', 'lots'), ('big', 5000000000), (7, 1);",
         {{"NumCoin", 40}, {"pet_cat", 1}}, nullptr, ".corrupt"},
        {"an extra table", std::string(ours) + "INSERT INTO prefs VALUES ('NumCoin', 12); CREATE TABLE extra (x);",
         {{"NumCoin", 12}}, nullptr, ".corrupt"},
        {"a second incident", std::string(ours) + "INSERT INTO prefs VALUES ('NumHeart', 3); CREATE TABLE extra (x);",
         {{"NumHeart", 3}}, ".corrupt", ".corrupt-2"},
        {"a folder where the copy would go", std::string(ours) + "CREATE TABLE extra (x);", {}, ".corrupt/", ".corrupt-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        std::string file = caseDir / "prefs.sqlite";
        // A trailing slash in besides asks for a folder in the way; anything else becomes a plain
        // file.
        if (c.besides && std::string(c.besides).back() == '/') {
            fs::create_directory(file + ".corrupt");
        } else if (c.besides) {
            std::ofstream(file + c.besides) << "the first incident";
        }
        RunSql(file, c.sql.c_str());
        {
            eng::LogCapture log;
            eng::PrefStore store(file);
            EXPECT_TRUE(store.IsPersistent());
            // None of the expected values is -1, so a lost row cannot pass for a kept one.
            for (const auto& [key, value] : c.kept) EXPECT_EQ(store.GetInt(key, -1), value) << key;
            // Only the first case keeps two rows, and it is the one with a text under NumHeart.
            // The second incident keeps a real NumHeart of 3, so the size check leaves it out.
            EXPECT_FALSE(store.HasKey("NumHeart") && c.kept.size() == 2) << "the text value is dropped";
            EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains(file + c.aside));
        }
        // Tests for a regular file because in the last case a folder already has the name
        // .corrupt.
        EXPECT_TRUE(fs::is_regular_file(file + c.aside));
        if (c.besides) {
            EXPECT_TRUE(fs::exists(file + ".corrupt")) << "an earlier copy is never replaced";
        }
        eng::LogCapture log;
        eng::PrefStore reopened(file);
        for (const auto& [key, value] : c.kept) EXPECT_EQ(reopened.GetInt(key, -1), value) << key;
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    }
}

TEST_F(PrefStoreTest, EmptyFileIsReportedAndStartsAnew) {
    // Makes a file of no bytes and closes it at the end of the statement, before the store opens
    // it. A missing file is a normal first start and logs no error, while an empty one does.
    std::ofstream(path).flush();
    eng::LogCapture log;
    eng::PrefStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("empty"));
}

TEST_F(PrefStoreTest, StoreThatCannotBeWrittenStillShowsItsValues) {
    {
        eng::PrefStore store(path);
        store.SetInt("NumCoin", 250);
        store.SetInt("pet_dog", 1);
    }
    // The write-ahead log cannot be made, as in a read-only folder (root may write anywhere).
    fs::create_directory(path + "-wal");
    eng::LogCapture log;
    eng::PrefStore store(path);
    // Read-only is a state of its own: saved values are still read from the file, while new ones
    // stay in memory.
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("NumCoin"), 250);
    EXPECT_EQ(store.GetInt("pet_dog"), 1);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("changes are not saved"));
    // The result says that nothing was saved, yet the store shows 251 from now on, so the running
    // program sees its own change.
    EXPECT_FALSE(store.SetInt("NumCoin", 251));
    EXPECT_EQ(store.GetInt("NumCoin"), 251);
    fs::remove(path + "-wal");
    // With the folder gone a new store opens normally and shows what is on disk: 250, not the 251
    // held in memory.
    EXPECT_EQ(eng::PrefStore(path).GetInt("NumCoin"), 250) << "nothing was written";
}

TEST_F(PrefStoreTest, UnopenablePathKeepsValuesInMemoryAndLeavesThePathAlone) {
    fs::create_directory(path);  // a folder where the file should be
    eng::LogCapture log;
    eng::PrefStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains(path));
    EXPECT_FALSE(store.SetInt("NumCoin", 10));
    EXPECT_EQ(store.GetInt("NumCoin"), 10);
    EXPECT_TRUE(fs::is_directory(path));
    // A damaged file is moved aside, but a folder at the path is left where it is, with no copy
    // made.
    EXPECT_FALSE(fs::exists(path + ".corrupt"));
}

TEST_F(PrefStoreTest, FailedWriteIsReportedAndKeepsTheValueInMemory) {
    eng::PrefStore store(path);
    ASSERT_TRUE(store.SetInt("NumCoin", 1));

    // Another process holding the write lock, as a second copy of the game would.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once and not at the first write, so the store's next
    // write is sure to meet it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        eng::LogCapture log;
        EXPECT_FALSE(store.SetInt("NumCoin", 2));
        // The value in memory is already ahead of the file, which still holds 1.
        EXPECT_EQ(store.GetInt("NumCoin"), 2);
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("NumCoin"));
    }
    // Gives the lock back, so the same store can write again without being reopened.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store.SetInt("NumCoin", 3));
    // Opened while the first store is still alive, so 3 must have reached the file by the write
    // itself and not by closing.
    eng::PrefStore reopened(path);
    EXPECT_EQ(reopened.GetInt("NumCoin"), 3);
}

TEST_F(PrefStoreTest, AssignmentsFromTheCommandLine) {
    struct Case {
        const char* text;
        bool accepted;
        const char* key;
        int value;
    };
    // The name ends at the first equals sign, so a=b=1 asks for the value b=1, which is no number.
    // A minus sign is accepted but a plus is not, and 2147483648 is one more than an int can hold.
    const Case cases[] = {
        {"NumCoin=500", true, "NumCoin", 500},
        {"NumHeart=-3", true, "NumHeart", -3},
        {"a=b=1", false, "a", 0},
        {"=5", false, "", 0},
        {"rate=", false, "rate", 0},
        {"rate=1x", false, "rate", 0},
        {"rate=+1", false, "rate", 0},
        {"rate=2147483648", false, "rate", 0},
        {"rate", false, "rate", 0},
    };
    // One store serves all the cases. No refused key is also an accepted one, so HasKey shows
    // whether the refused text itself left anything behind.
    eng::PrefStore store(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::LogCapture log;
        EXPECT_EQ(store.SetFromAssignment(c.text), c.accepted);
        EXPECT_EQ(store.HasKey(c.key), c.accepted);
        // A refused assignment leaves the key missing, so the default of 0 comes back, as the
        // table expects.
        EXPECT_EQ(store.GetInt(c.key), c.value);
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), c.accepted ? 0 : 1);
    }
}

}  // namespace
