/*
 * Checks how eng::Settings builds one tree of values from a shipped file, a user file and
 * key=value overrides, and how its getters read that tree. The fixture gives a test its own folder
 * with a small shipped file, and the test adds the other layers it needs. Values are then read
 * back by dotted key, while a LogCapture shows which problems were reported and that secret text
 * stayed out of the messages. The last test loads the real shipped file instead of the fixture's.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Settings.h"

namespace {

void Write(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is written out before
    // a test loads the file.
    std::ofstream(path) << text;
}

class SettingsTest : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared, and both paths below are built from
    // this one, so it has to stay first.
    TempDir dir;
    std::string content = dir / "content-settings.json";
    std::string user = dir / "settings.json";

    // Writes the shipped layer alone. The user file does not exist until a test writes it, so
    // tests that pass its path without doing so also cover the missing-file case.
    void SetUp() override {
        Write(content, R"({"package_id": "com.pawhaven.game",
                           "remote_config": {"url": "", "timeout_seconds": 5},
                           "ads": {"sdk_key": "shipped-key", "banner_id": "b1"}})");
    }
};

TEST_F(SettingsTest, LaterLayersWinKeyByKey) {
    Write(user,
          R"({"remote_config": {"url": "http://user.example/config.json"}, "ads": {"banner_id": "b2"}})");
    eng::Settings settings;
    // The url is set in all three layers and the override wins; banner_id is set in two and the
    // user file wins; sdk_key is only in the shipped file and survives, although the user file has
    // an "ads" object too.
    ASSERT_TRUE(
        settings.Load(content, user,
                      {"remote_config.url=http://127.0.0.1:8123/config.json", "review.answer=launch_error"}));
    EXPECT_EQ(settings.GetString("remote_config.url"), "http://127.0.0.1:8123/config.json");
    EXPECT_EQ(settings.GetInt("remote_config.timeout_seconds"), 5);  // sibling kept from the shipped file
    EXPECT_EQ(settings.GetString("ads.banner_id"), "b2");
    EXPECT_EQ(settings.GetString("ads.sdk_key"), "shipped-key");
    EXPECT_EQ(settings.GetString("review.answer"), "launch_error");  // a new nested object
    EXPECT_EQ(settings.GetString("package_id"), "com.pawhaven.game");
    EXPECT_FALSE(settings.Has("remote_config.missing"));
    EXPECT_EQ(settings.GetString("remote_config.missing", "fallback"), "fallback");
    // package_id holds a string, so there is nothing below it to look up and the fallback 4 comes
    // back.
    EXPECT_EQ(settings.GetInt("package_id.deeper", 4), 4);
}

TEST_F(SettingsTest, MissingUserFileIsFineButMissingShippedFileIsAnError) {
    eng::LogCapture log;
    eng::Settings settings;
    EXPECT_TRUE(settings.Load(content, dir / "absent.json", {}));
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);
    // The same absent path that Load accepted as a user file fails here, because
    // Presence::Required makes a missing file an error.
    EXPECT_FALSE(settings.MergeFile(dir / "absent.json", eng::Settings::Presence::Required));
    EXPECT_TRUE(log.Contains(dir / "absent.json"));
}

TEST_F(SettingsTest, BrokenUserFileIsIgnoredWithoutRevealingItsText) {
    // The first text is cut off before its closing braces and does not parse; the second is valid
    // JSON but has an array at the top where an object is needed. Both make Load return false, yet
    // the shipped layer merged before them stays readable.
    for (const char* text : {R"({"ads": {"sdk_key": "LEAKED-VALUE" )", R"(["LEAKED-VALUE"])"}) {
        SCOPED_TRACE(text);
        Write(user, text);
        eng::LogCapture log;
        eng::Settings settings;
        EXPECT_FALSE(settings.Load(content, user, {}));
        EXPECT_EQ(settings.GetString("ads.sdk_key"), "shipped-key");
        EXPECT_TRUE(log.Contains(user));
        EXPECT_FALSE(log.Contains("LEAKED"));
    }
}

// Checks one getter: the expected value without a warning, or the fallback with one.
template <typename T, typename Get>
void ExpectConverted(const char* getter, Get get, const std::optional<T>& expected, T fallback) {
    SCOPED_TRACE(getter);
    eng::LogCapture log;
    // Called while the capture is alive, so that a warning given during the conversion is counted
    // below.
    T got = get(fallback);
    EXPECT_EQ(got, expected.value_or(fallback));
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Warning), expected ? 0 : 1);
}

TEST_F(SettingsTest, ValuesConvertToTheAskedType) {
    using std::nullopt;
    // One stored JSON value and what each getter should make of it; nullopt means the getter must
    // warn once and return its fallback.
    struct Case {
        const char* json;
        std::optional<std::string> asString;
        std::optional<int> asInt;
        std::optional<float> asFloat;
        std::optional<bool> asBool;
    };
    // Rows worth noting: 3.0 reads as the int 3 but 2.5 does not; the numbers 1 and 0 read as
    // bools but 7 does not; 4000000000 is above the int maximum of 2147483647, so GetInt falls
    // back while GetFloat still gives 4e9.
    const Case cases[] = {
        {R"(7)", "7", 7, 7.0f, nullopt},
        {R"(1)", "1", 1, 1.0f, true},
        {R"(0)", "0", 0, 0.0f, false},
        {R"(2.5)", "2.5", nullopt, 2.5f, nullopt},
        {R"(3.0)", "3.0", 3, 3.0f, nullopt},
        {R"("42")", "42", 42, 42.0f, nullopt},
        {R"("-8")", "-8", -8, -8.0f, nullopt},
        {R"("0.25")", "0.25", nullopt, 0.25f, nullopt},
        {R"("yes")", "yes", nullopt, nullopt, true},
        {R"("Off")", "Off", nullopt, nullopt, false},
        {R"(true)", "true", nullopt, nullopt, true},
        {R"("4000000000")", "4000000000", nullopt, 4e9f, nullopt},
        {R"({"a": 1})", nullopt, nullopt, nullopt, nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        eng::Settings settings;
        ASSERT_TRUE(settings.Set("x.value", nlohmann::json::parse(c.json)));
        ExpectConverted<std::string>(
            "string", [&](const std::string& d) { return settings.GetString("x.value", d); }, c.asString,
            "D");
        ExpectConverted<int>(
            "int", [&](int d) { return settings.GetInt("x.value", d); }, c.asInt, -1);
        ExpectConverted<float>(
            "float", [&](float d) { return settings.GetFloat("x.value", d); }, c.asFloat, -1.0f);
        // The fallback is the opposite of the expected bool, so a getter that merely returned its
        // fallback would fail: for "yes" the expected value is true and the fallback false.
        ExpectConverted<bool>(
            "bool", [&](bool d) { return settings.GetBool("x.value", d); }, c.asBool,
            c.asBool ? !*c.asBool : true);
    }
}

TEST_F(SettingsTest, OverridesAreTextThatGettersConvert) {
    eng::Settings settings;
    // The override replaces the shipped number 5 with the text "2.5", which GetFloat then
    // converts.
    ASSERT_TRUE(settings.Load(content, user, {"remote_config.timeout_seconds=2.5", "debug.enabled=true"}));
    EXPECT_FLOAT_EQ(settings.GetFloat("remote_config.timeout_seconds"), 2.5f);
    EXPECT_TRUE(settings.GetBool("debug.enabled"));
    EXPECT_EQ(settings.GetString("debug.enabled"), "true");
}

TEST_F(SettingsTest, BadOverridesAreRejected) {
    eng::Settings settings;
    ASSERT_TRUE(settings.MergeFile(content, eng::Settings::Presence::Required));
    // In order: no equals sign, an empty key, an empty middle part, an empty last part, and a key
    // that would have to turn the string package_id into an object.
    for (const char* bad : {"no-equals-sign", "=1", "a..b=1", "remote_config.=1", "package_id.sub=1"}) {
        SCOPED_TRACE(bad);
        eng::LogCapture log;
        EXPECT_FALSE(settings.ApplyOverride(bad));
        EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 1);
    }
    EXPECT_EQ(settings.GetString("package_id"), "com.pawhaven.game");
}

TEST_F(SettingsTest, SecretValuesNeverReachTheLog) {
    EXPECT_TRUE(eng::Settings::IsSecretKey("ads.sdk_key"));
    EXPECT_TRUE(eng::Settings::IsSecretKey("analytics.Upload_Token"));
    EXPECT_TRUE(eng::Settings::IsSecretKey("client_secret"));
    EXPECT_FALSE(eng::Settings::IsSecretKey("remote_config.url"));

    // Capturing starts before Load, since applying the overrides is itself logged, as the visible
    // url checked below shows.
    eng::LogCapture log;
    eng::Settings settings;
    ASSERT_TRUE(
        settings.Load(content, user, {"ads.sdk_key=TOPSECRET", "remote_config.url=http://visible.example"}));
    EXPECT_EQ(settings.GetInt("ads.sdk_key", 3), 3);  // the kind warning names the key only
    // With a colon in place of the equals sign the text cannot be split into key and value, so the
    // error must not echo it whole.
    EXPECT_FALSE(settings.ApplyOverride("ads.sdk_key:TOPSECRET"));
    EXPECT_TRUE(log.Contains("ads.sdk_key"));
    EXPECT_TRUE(log.Contains("http://visible.example"));
    EXPECT_FALSE(log.Contains("TOPSECRET"));
    // Hiding concerns the log alone; the getter still returns the real value.
    EXPECT_EQ(settings.GetString("ads.sdk_key"), "TOPSECRET");
}

TEST(ShippedSettings, LoadWithTheKeysOtherModulesRead) {
    eng::LogCapture log;
    eng::Settings settings;
    ASSERT_TRUE(settings.MergeFile(eng::Settings::ContentFile(), eng::Settings::Presence::Required));
    EXPECT_EQ(settings.GetString("package_id"), "com.pawhaven.game");
    EXPECT_NE(settings.GetString("store.page_url_template").find("{package_id}"), std::string::npos);
    EXPECT_EQ(settings.GetString("remote_config.url", "unset"), "");
    EXPECT_GT(settings.GetFloat("remote_config.timeout_seconds"), 0.0f);
    EXPECT_EQ(settings.GetString("analytics.upload_url", "unset"), "");
    EXPECT_EQ(settings.GetString("reachability.force"), "auto");
    // Presence is all that is asked of these keys, so their values may change freely.
    for (const char* key : {"ads.sdk_key", "ads.banner_id", "ads.interstitial_id", "ads.rewarded_id",
                            "ads.app_open_id", "ads.mrec_id", "review.answer", "notifications.permission"})
        EXPECT_TRUE(settings.Has(key)) << key;
    // Covers the getters above as well as the merge: a timeout that could not be read as a float
    // would add a warning here.
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Warning) + log.CountLevel(eng::LogLevel::Error), 0);
}

}  // namespace
