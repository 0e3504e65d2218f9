// The local back end: the event store, the event stream and the uploader.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "LocalHttpServer.h"
#include "PlatformTestSupport.h"
#include "engine/app/EventStream.h"
#include "engine/core/WallClock.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/TextFile.h"
#include "game/platform/LocalAnalyticsBackend.h"
#include "support/EngineTest.h"

namespace {

using game::AnalyticsParameter;
using game::LocalAnalyticsBackend;
using nlohmann::json;
using platform_test::StepUntil;

// Drives the back end through its public calls and then checks the results from outside: the
// SQLite file through a second connection, the event stream by parsing its lines, and uploads
// through a collector on a local HTTP server. An event is written to the store first and is marked
// or removed there once a collector has accepted it, so the store shows what is still owed.
// Uploads run while frames are stepped, which is why those tests wait with StepUntil. The last
// test uses the event store alone and passes its own times.
struct StoredRow {
    std::string kind, name, params;
    double time;
    int uploaded;
};

// Opens a connection of its own, so it sees what has been committed to the file and not what the
// back end holds in memory. Ordering by id gives the rows in the order they were added.
std::vector<StoredRow> ReadStore(const std::string& path) {
    std::vector<StoredRow> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT kind, name, params, time, uploaded FROM events ORDER BY id", -1,
                                 &stmt, nullptr),
              SQLITE_OK);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // Only for columns that are never NULL: sqlite3_column_text returns a null pointer for
        // NULL, and a std::string cannot be built from that.
        auto text = [&](int i) {
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
        };
        rows.push_back(
            {text(0), text(1), text(2), sqlite3_column_double(stmt, 3), sqlite3_column_int(stmt, 4)});
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// A collector that keeps the batches it accepts, or refuses them all.
class Collector {
public:
    // The handler runs on the server's thread while the test reads from its own, so refuse_ and
    // batches_ are only touched under mutex_.
    explicit Collector(platform_test::LocalHttpServer& server) {
        server.server().Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            if (refuse_) {
                // A refused batch is not kept, so names() lists only what was answered with 204.
                res.status = 503;
                return;
            }
            batches_.push_back(json::parse(req.body));
            res.status = 204;
        });
    }
    void Refuse(bool refuse) {
        std::lock_guard lock(mutex_);
        refuse_ = refuse;
    }
    // Returns a copy made under the lock, so the caller can walk through it while further batches
    // arrive.
    std::vector<json> batches() {
        std::lock_guard lock(mutex_);
        return batches_;
    }
    // Names of every event accepted, in order of arrival.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (auto& batch : batches())
            for (auto& e : batch["events"]) out.push_back(e["name"]);
        return out;
    }

private:
    std::mutex mutex_;
    bool refuse_ = false;
    std::vector<json> batches_;
};

class LocalAnalyticsBackendTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::MainQueue::Clear();
        // The clock is pinned so that the stored times can be compared exactly.
        eng::WallClock::SetVirtual(1767268800.0);  // 2026-01-01T12:00:00Z
    }
    // The back end goes first, while the stream and the virtual clock it was used with are still
    // in place.
    void TearDown() override {
        backend.reset();
        eng::EventStream::Close();
        eng::WallClock::SetReal();
        EngineTest::TearDown();
    }
    // The new back end is built before the assignment destroys the old one. A test that calls this
    // twice on the same store therefore resets backend in between.
    void Make(std::string uploadUrl = {}) {
        backend = std::make_unique<LocalAnalyticsBackend>(
            LocalAnalyticsBackend::Options{storePath, std::move(uploadUrl), 5});
    }
    // Also true for a store without rows, so it says something only after an event has been
    // logged.
    bool AllUploaded() {
        for (auto& row : ReadStore(storePath))
            if (!row.uploaded) return false;
        return true;
    }

    // Declared before storePath, which is built from it, and before backend, so the folder is
    // destroyed after the back end that keeps its store there.
    TempDir dir;
    std::string storePath = dir / "analytics.sqlite";
    std::unique_ptr<LocalAnalyticsBackend> backend;
};

TEST_F(LocalAnalyticsBackendTest, EveryEventIsStoredAndPutOnTheStream) {
    std::string streamPath = dir / "events.jsonl";
    ASSERT_TRUE(eng::EventStream::Open(streamPath));
    eng::EventStream::ForwardLog(false);  // only the service's own lines
    Make();
    backend->LogEvent("ad_impression", {{"ad_unit_name", "rewarded"}, {"value", 0.25}, {"currency", "USD"}});
    backend->SendAttributionEvent("af_rewarded_call_show", {});
    backend->SendAttributionEvent("af_tutorial_completion",
                                  {{"af_success", "1"}, {"af_tutorial_id", "bath"}});
    backend->SetUserProperty("sign_up_method", "Google");
    // Closed before the file is read back. TearDown closes the stream a second time.
    eng::EventStream::Close();

    auto rows = ReadStore(storePath);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].kind, "analytics");
    EXPECT_EQ(rows[0].name, "ad_impression");
    // The stored parameters keep the order they were sent in.
    EXPECT_EQ(
        rows[0].params,
        R"({"ad_unit_name":{"type":"string","value":"rewarded"},"value":{"type":"double","value":0.25},)"
        R"("currency":{"type":"string","value":"USD"}})");
    EXPECT_DOUBLE_EQ(rows[0].time, 1767268800.0);
    EXPECT_EQ(rows[1].kind, "attribution");
    EXPECT_EQ(rows[1].params, "{}");
    EXPECT_EQ(rows[2].params, R"({"af_success":"1","af_tutorial_id":"bath"})");
    EXPECT_EQ(rows[3].kind, "user_property");
    EXPECT_EQ(rows[3].name, "sign_up_method");
    EXPECT_EQ(rows[3].params, R"({"value":"Google"})");

    std::ifstream stream(streamPath);
    std::vector<json> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(json::parse(line));
    ASSERT_EQ(lines.size(), 3u);  // user properties are not stream events
    EXPECT_EQ(lines[0]["kind"], "analytics");
    EXPECT_EQ(lines[0]["name"], "ad_impression");
    EXPECT_EQ(lines[0]["params"]["value"], (json{{"type", "double"}, {"value", 0.25}}));
    EXPECT_EQ(lines[0]["params"]["currency"], (json{{"type", "string"}, {"value", "USD"}}));
    // Comparing the whole object catches any unexpected key. The values of frame, t and gt are
    // copied from the line itself, so they are not checked here.
    EXPECT_EQ(lines[1], (json{{"kind", "attribution"},
                              {"name", "af_rewarded_call_show"},
                              {"values", json::object()},
                              {"frame", lines[1]["frame"]},
                              {"t", lines[1]["t"]},
                              {"gt", lines[1]["gt"]}}));
    EXPECT_EQ(lines[2]["values"], (json{{"af_success", "1"}, {"af_tutorial_id", "bath"}}));
}

TEST_F(LocalAnalyticsBackendTest, DependenciesAreAvailableOnALaterFrame) {
    Make();
    std::optional<game::DependencyStatus> answer;
    backend->CheckDependencies([&](game::DependencyStatus s) { answer = s; });
    // The answer must not come from inside the call: callers may rely on CheckDependencies
    // returning first.
    EXPECT_FALSE(answer);
    Frames(1);
    EXPECT_EQ(answer, game::DependencyStatus::Available);
}

TEST_F(LocalAnalyticsBackendTest, ADamagedStoreIsReplacedAndRecordingGoesOn) {
    // A block of 4096 'x' bytes lacks the header of a SQLite file, so it cannot be opened as a
    // database.
    ASSERT_TRUE(eng::TextFile::WriteAtomic(storePath, std::string(4096, 'x')));
    Make();
    // Checked before any event is logged: the damage has to be noticed while the back end is being
    // built.
    EXPECT_TRUE(log.Contains("is damaged"));
    backend->LogEvent("click_gift", {});
    auto rows = ReadStore(storePath);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "click_gift");
}

TEST_F(LocalAnalyticsBackendTest, NothingIsUploadedWithoutAnAddressOrBeforeCollectionIsOn) {
    platform_test::LocalHttpServer server;
    Collector collector(server);
    Make();  // no address
    backend->SetAnalyticsCollectionEnabled(true);
    backend->LogEvent("eat", {});
    EXPECT_FALSE(backend->uploader().Busy());

    // Closes the store before a second back end opens the same file. The row for "eat" stays in
    // it.
    backend.reset();
    Make(server.Url("/collect"));
    backend->LogEvent("clean", {});  // collection still off
    EXPECT_FALSE(backend->uploader().Busy());
    // No event is logged after this line, so switching collection on must be enough to send what
    // is already stored, including "eat" from the earlier back end.
    backend->SetAnalyticsCollectionEnabled(true);
    ASSERT_TRUE(StepUntil([&] { return AllUploaded(); }));
    EXPECT_EQ(collector.names(), (std::vector<std::string>{"eat", "clean"}));
}

TEST_F(LocalAnalyticsBackendTest, BatchesGoOutInOrderAndEachEventOnce) {
    platform_test::LocalHttpServer server;
    Collector collector(server);
    Make(server.Url("/collect"));
    backend->SetAnalyticsCollectionEnabled(true);
    std::vector<std::string> sent;
    // 250 events do not fit into two batches of at most 100, so at least three have to follow each
    // other.
    for (int i = 0; i < 250; ++i) {
        sent.push_back("buy_item_" + std::to_string(i));
        backend->LogEvent(sent.back(), {{"index", static_cast<double>(i)}});
    }
    // Waits for the uploader to be idle as well as for the rows, so no request is still running
    // when the collector is read.
    ASSERT_TRUE(StepUntil([&] { return AllUploaded() && !backend->uploader().Busy(); }));
    // Comparing the full list catches a lost, a repeated and a reordered event at once.
    EXPECT_EQ(collector.names(), sent);
    for (auto& batch : collector.batches()) EXPECT_LE(batch["events"].size(), 100u);
    auto first = collector.batches().front()["events"][0];
    EXPECT_EQ(first["kind"], "analytics");
    EXPECT_EQ(first["params"]["index"], (json{{"type", "double"}, {"value", 0.0}}));
}

TEST_F(LocalAnalyticsBackendTest, ARefusingCollectorLosesNothing) {
    platform_test::LocalHttpServer server;
    Collector collector(server);
    collector.Refuse(true);
    Make(server.Url("/collect"));
    backend->SetAnalyticsCollectionEnabled(true);
    backend->LogEvent("start_clean", {});
    // The log line is the sign that the refused upload has come back and the retry wait has begun.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Analytics upload to"); }));
    Frames(1);
    backend->LogEvent("clean", {{"time_comp", "4.5"}});  // inside the retry wait: kept for later
    EXPECT_FALSE(backend->uploader().Busy());
    EXPECT_FALSE(AllUploaded());

    collector.Refuse(false);
    // Passes the retry wait in game time. The event logged next gives the uploader a reason to try
    // again, and the two older events must go out ahead of it.
    Seconds(game::AnalyticsUploader::kRetrySeconds);
    backend->LogEvent("click_gift", {});
    ASSERT_TRUE(StepUntil([&] { return AllUploaded() && !backend->uploader().Busy(); }));
    EXPECT_EQ(collector.names(), (std::vector<std::string>{"start_clean", "clean", "click_gift"}));
}

TEST_F(LocalAnalyticsBackendTest, AnUnreachableCollectorKeepsTheEventsForLater) {
    Make(platform_test::DeadAddress());
    backend->SetAnalyticsCollectionEnabled(true);
    backend->LogEvent("eat_popcorn", {});
    // A failed connection is reported with the same log text as a refusal by the server.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Analytics upload to"); }));
    EXPECT_FALSE(AllUploaded());
}

}  // namespace

// Works on the store directly with times handed to Append, so weeks of play pass without touching
// a clock.
TEST(AnalyticsEventStore, DeliveredOldAndSurplusEventsAreDropped) {
    TempDir dir;
    const std::string path = dir / "analytics.sqlite";
    const double day = 24 * 3600.0, start = 1767268800.0;
    {
        game::AnalyticsEventStore store(path, {.maxAgeSeconds = 10 * day, .maxRows = 300});
        // Three weeks of play with no collector: 1000 events.
        for (int i = 0; i < 1000; ++i) store.Append(start + i * 30 * 60, "analytics", "e" + std::to_string(i), "{}");
        auto rows = ReadStore(path);
        // Pruning does not run at every Append, so the test allows up to 256 rows on top of the
        // limit.
        EXPECT_LE(rows.size(), 300u + 256u) << "pruned every few hundred events";
        EXPECT_EQ(rows.back().name, "e999");
        // The same allowance in time: 999 half hours less 480 for the age limit less 256 leaves
        // 263, so nothing older than e263 may remain.
        for (const auto& row : rows) EXPECT_GE(row.time, start + 999 * 30 * 60 - 10 * day - 256 * 30 * 60);

        auto pending = store.PendingUpload(100);
        ASSERT_EQ(pending.size(), 100u);
        ASSERT_TRUE(store.MarkUploaded(pending.back().id));
        rows = ReadStore(path);
        EXPECT_LE(rows.size(), 300u) << "delivered events go at once";
        for (const auto& row : rows) EXPECT_EQ(row.uploaded, 0);
    }
    // Reopened long after: everything is past the age limit.
    game::AnalyticsEventStore store(path, {.maxAgeSeconds = 10 * day, .maxRows = 300});
    // The last earlier event lies just under 21 days after start, so at day 100 all of them are
    // about 79 days old against a limit of ten.
    store.Append(start + 100 * day, "analytics", "late", "{}");
    // Opens the file once more while the first store is still open. After this only the new row
    // may be left.
    game::AnalyticsEventStore reopened(path, {.maxAgeSeconds = 10 * day, .maxRows = 300});
    auto rows = ReadStore(path);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "late");
}
