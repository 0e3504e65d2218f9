// Scheduling of the reminders: the launch flag, the permission prompt, the
// schedule file and the fire times, on the virtual wall clock in UTC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/app/AppServices.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/MainQueue.h"
#include "engine/core/WallClock.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/TextFile.h"
#include "game/platform/NotificationManager.h"
#include "game/platform/NotificationSchedule.h"
#include "support/EngineTest.h"

namespace {

using game::NotificationInfor;
using game::NotificationManager;
using nlohmann::json;

// Runs the notification manager on a virtual clock and a temporary data folder, then reads the
// schedule file it writes. Launch plays one start of the game: it resets the world but keeps the
// folder and the preferences, so a test can start the game several times and see what carries
// over. Scheduling is reached by two paths, a granted permission and a delayed call three seconds
// after the start, and both replace the whole schedule. At turns a local time into seconds, which
// is only predictable because the fixtures set the time zone to UTC.
double At(const char* iso) {
    double t = 0;
    EXPECT_TRUE(eng::WallClock::ParseLocalIso(iso, &t)) << iso;
    return t;
}

// Local time is UTC for the length of a test.
class UtcTest : public testing_support::EngineTest {
protected:
    // TZ belongs to the whole process, so the old value is kept for TearDown. tzset makes the C
    // library take up the change.
    void SetUp() override {
        EngineTest::SetUp();
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    // A TZ that was not set before is removed again, not set to an empty string, because the two
    // can mean different zones.
    void TearDown() override {
        EngineTest::TearDown();
        if (savedTz_)
            ::setenv("TZ", savedTz_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> savedTz_;
};

using FireTimeTest = UtcTest;

TEST_F(FireTimeTest, TodaysDateAtTheEntrysTimeWithTheCurrentSecondPlusTheDays) {
    struct Case {
        const char* now;
        int day, hour, minutes;
        // Empty when the entry has no valid fire time.
        std::optional<std::string> fires;
    };
    // In the first case day 1 at 20:00, seen from 21:15:42 on January 1, gives January 2 at
    // 20:00:42: date plus days, the entry's hour and minutes, the current second. Further cases
    // cross the end of a month, of a year and a leap day. The last five must give nothing: hours
    // outside 0 to 23, minutes outside 0 to 59, and a day count far beyond any usable date.
    const Case cases[] = {
        {"2026-01-01T21:15:42", 1, 20, 0, "2026-01-02T20:00:42"},
        {"2026-01-01T21:15:42", 0, 8, 30, "2026-01-01T08:30:42"},  // already past: in the past
        {"2026-01-01T06:00:00", 0, 23, 59, "2026-01-01T23:59:00"},
        {"2026-01-31T10:00:05", 1, 9, 15, "2026-02-01T09:15:05"},
        {"2026-12-31T23:59:59", 1, 0, 0, "2027-01-01T00:00:59"},
        {"2028-02-28T12:00:07", 1, 20, 0, "2028-02-29T20:00:07"},
        {"2026-03-01T12:00:00", 30, 7, 5, "2026-03-31T07:05:00"},
        {"2026-01-01T21:15:42", 1, 24, 0, std::nullopt},
        {"2026-01-01T21:15:42", 1, -1, 0, std::nullopt},
        {"2026-01-01T21:15:42", 1, 20, 60, std::nullopt},
        {"2026-01-01T21:15:42", 1, 20, -1, std::nullopt},
        {"2026-01-01T21:15:42", 2147483647, 20, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " +" + std::to_string(c.day) + "d " + std::to_string(c.hour) + ":" +
                     std::to_string(c.minutes));
        NotificationInfor entry(c.day, c.hour, c.minutes, "t", "c");
        // The added 0.75 s must be cut off, not rounded: 42.75 still gives second 42.
        EXPECT_EQ(NotificationManager::FireTime(entry, At(c.now) + 0.75), c.fires);
    }
}

class NotificationTest : public UtcTest {
protected:
    void SetUp() override {
        UtcTest::SetUp();
        eng::MainQueue::Clear();
        // Three seconds before 21:15:42, the moment at which the delayed call schedules.
        Launch("2026-01-01T21:15:39", "allowed");
    }
    void TearDown() override {
        UtcTest::TearDown();
        eng::AppServices::Shutdown();
        eng::WallClock::SetReal();
    }

    // A fresh start of the game on the same data folder and preferences.
    void Launch(const char* clock, const std::string& permission) {
        // Clears the world, the loop and the log, but not dir or prefs. Those two are what makes
        // the next call a second launch.
        eng::World::Reset();
        eng::Loop::Reset();
        log.Clear();
        eng::WallClock::SetVirtual(At(clock));
        eng::LaunchOptions options;
        options.headless = true;
        options.dataDir = dir.path();
        // The setting plays the part of the player's answer to the prompt: "allowed", "denied" or
        // "pending".
        options.settings = {{"notifications.permission", permission}};
        eng::AppServices::Init(options);
        // Set up before its first frame, as the game does.
        manager = eng::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
        manager->SetInfors(schedule);
        // Reading a key that was never written gives 0, since operator[] on the map creates it
        // with that value.
        manager->SetPrefAccess([this](const std::string& key) { return prefs[key]; },
                               [this](const std::string& key, int value) { prefs[key] = value; });
    }
    // Gives a null value when the file does not exist, so callers test for an object before they
    // look inside.
    json File() const {
        auto text = eng::TextFile::ReadAll(dir / "notifications.json");
        return text ? json::parse(*text) : json();
    }
    std::vector<std::string> ScheduledTitles() const {
        std::vector<std::string> titles;
        json file = File();
        if (file.is_object())
            for (auto& n : file["notifications"]) titles.push_back(n["title"]);
        return titles;
    }
    // Counts for the current launch only, because Launch clears the log.
    int Asked() const { return log.Count("asking for the permission"); }

    TempDir dir;
    std::map<std::string, int> prefs;
    std::vector<NotificationInfor> schedule = {
        {1, 20, 0, "Your pets miss you!", "Come say hello."},
        {2, 12, 30, "Snack time!", "Someone is hungry."},
        {3, 18, 0, "Bubble bath day", "Bring the sponge."},
    };
    // The titles of schedule in the same order. The two lists have to be changed together.
    const std::vector<std::string> kTitles = {"Your pets miss you!", "Snack time!", "Bubble bath day"};
    // Owned by its game object. Each Launch sets it anew, and a pointer kept from an earlier
    // launch is no longer valid.
    NotificationManager* manager = nullptr;
};

TEST_F(NotificationTest, TheFirstLaunchAsksNothingAndSchedulesAfterThreeSeconds) {
    Frames(1);
    // The first frame records that the game has been started once, and it is this value that makes
    // a later launch ask for the permission.
    EXPECT_EQ(prefs["firstsection"], 1);
    EXPECT_EQ(Asked(), 0);
    // These two steps close in on the delay: just short of three seconds nothing is written, and
    // 0.2 s later the schedule is there.
    Seconds(2.9);
    EXPECT_TRUE(ScheduledTitles().empty());
    Seconds(0.2);
    EXPECT_EQ(ScheduledTitles(), kTitles);

    json file = File();
    EXPECT_EQ(file["channels"], (json::array({{{"id", "channel_open_app"},
                                               {"name", "Open App Channel"},
                                               {"description", "Open App notifications"},
                                               {"importance", 3}}})));
    // Scheduled at 21:15:42, three seconds after the start.
    EXPECT_EQ(file["notifications"][0], (json{{"channel", "channel_open_app"},
                                              {"title", "Your pets miss you!"},
                                              {"text", "Come say hello."},
                                              {"small_icon", "icon_small"},
                                              {"large_icon", "icon_large"},
                                              {"fire_time", "2026-01-02T20:00:42"}}));
    // Day 2 at 12:30 from January 1, again with the second 42 of the scheduling moment.
    EXPECT_EQ(file["notifications"][1]["fire_time"], "2026-01-03T12:30:42");
}

TEST_F(NotificationTest, TheSecondLaunchAsksAndStillHasOneCopyOfEach) {
    // Long enough for the first launch to write its schedule and its preference.
    Seconds(4);
    Launch("2026-01-02T09:00:00", "allowed");
    Frames(1);
    EXPECT_EQ(Asked(), 1);
    Frames(2);  // the answer arrives: scheduled at once
    EXPECT_EQ(ScheduledTitles(), kTitles);
    Seconds(3);  // and again by the delayed call
    EXPECT_EQ(ScheduledTitles(), kTitles);
    EXPECT_EQ(File()["channels"].size(), 1u);
    EXPECT_EQ(Asked(), 1);
    // Second 03 proves that the delayed call at 09:00:03 replaced the earlier schedule, which was
    // made in the first frames and would carry second 00.
    EXPECT_EQ(File()["notifications"][0]["fire_time"], "2026-01-03T20:00:03");
}

TEST_F(NotificationTest, ADeniedOrUnansweredPromptLeavesOnlyTheDelayedScheduling) {
    for (std::string answer : {"denied", "pending"}) {
        SCOPED_TRACE(answer);
        // Each pass must look like a second launch without a schedule, so the file is removed and
        // the preference is set by hand.
        std::filesystem::remove(dir / "notifications.json");
        prefs["firstsection"] = 1;
        Launch("2026-01-02T09:00:00", answer);
        Seconds(2);
        EXPECT_EQ(Asked(), 1);
        EXPECT_TRUE(ScheduledTitles().empty());
        Seconds(1.1);
        EXPECT_EQ(ScheduledTitles(), kTitles);
        EXPECT_EQ(File()["notifications"][0]["fire_time"], "2026-01-03T20:00:03");
    }
}

TEST_F(NotificationTest, TheLastLaunchsScheduleStaysUntilThisLaunchReplacesIt) {
    Seconds(4);
    // Changed before Launch, which hands the list to the new manager.
    schedule = {{1, 9, 0, "Good morning, sunshine", "Breakfast for everyone?"}};
    Launch("2026-01-05T10:00:00", "allowed");
    // No frame has run since the launch, so these three entries can only be the ones from the
    // previous schedule.
    EXPECT_EQ(manager->service().scheduled().size(), 3u);  // read back from the file
    Seconds(3.1);
    EXPECT_EQ(ScheduledTitles(), std::vector<std::string>{"Good morning, sunshine"});
}

TEST_F(NotificationTest, AnEntryOutOfRangeEndsTheSchedulingThere) {
    // Hour 25 gives no fire time. Scheduling stops there, so "Never" is left out although it is
    // valid itself, while "First" stays.
    schedule = {{1, 20, 0, "First", "a"}, {1, 25, 0, "Broken", "b"}, {2, 20, 0, "Never", "c"}};
    // Needed because SetUp has already handed the original list to the manager.
    manager->SetInfors(schedule);
    Seconds(3.1);
    EXPECT_EQ(ScheduledTitles(), std::vector<std::string>{"First"});
    EXPECT_TRUE(log.Contains("\"Broken\""));
}

TEST_F(NotificationTest, WithoutAPreferenceStoreItSaysSoAndStillSchedules) {
    // With empty functions the manager cannot tell a first launch from a later one: it logs one
    // error, does not ask, and leaves the delayed call as the only path.
    manager->SetPrefAccess({}, {});
    Seconds(3.1);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
    EXPECT_EQ(Asked(), 0);
    EXPECT_EQ(ScheduledTitles(), kTitles);
}

TEST(NotificationScheduleTest, TheShippedScheduleHasFriendlyValidReminders) {
    // Loads the reminders the game ships with, so a mistake in the content fails here and not on a
    // player's device.
    auto entries = game::NotificationSchedule::Load(std::string(PH_CONTENT_DIR) + "/notifications.json");
    ASSERT_TRUE(entries);
    EXPECT_GE(entries->size(), 4u);
    for (const auto& e : *entries) {
        SCOPED_TRACE(e.Title());
        EXPECT_FALSE(e.Title().empty());
        EXPECT_FALSE(e.Content().empty());
        EXPECT_GE(e.Day(), 1);  // never a time already past today
        // Any moment would do as the current time, since only the range of the entry is being
        // tested.
        EXPECT_TRUE(NotificationManager::FireTime(e, 1767268800.0));
    }
}

TEST(NotificationScheduleTest, AMalformedScheduleIsAnErrorNotAPartialList) {
    TempDir dir;
    // In order: no JSON, an object in place of the list, a missing content, a fractional day, an
    // hour given as text, a misspelt key, and a day of 4294967297. That last number is 2^32 + 1
    // and would turn into a valid day 1 if it were cut to 32 bits.
    const char* files[] = {
        "not json",
        R"({"notifications": {"day": 1}})",
        R"({"notifications": [{"day": 1, "hour": 20, "minutes": 0, "title": "a"}]})",
        R"({"notifications": [{"day": 1.5, "hour": 20, "minutes": 0, "title": "a", "content": "b"}]})",
        R"({"notifications": [{"day": 1, "hour": "20", "minutes": 0, "title": "a", "content": "b"}]})",
        R"({"notifications": [{"day": 1, "hour": 20, "minute": 0, "title": "a", "content": "b"}]})",
        R"({"notifications": [{"day": 4294967297, "hour": 20, "minutes": 0, "title": "a", "content": "b"}]})",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        // A new capture for each text, so the count of exactly one error holds per file.
        eng::LogCapture log;
        ASSERT_TRUE(eng::TextFile::WriteAtomic(dir / "schedule.json", text));
        EXPECT_FALSE(game::NotificationSchedule::Load(dir / "schedule.json"));
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
    }
}

}  // namespace
