/*
 * Declares the singleton component through which game code sends analytics events and starts
 * remote configuration. The logging side is a set of overloads that differ in how many key and
 * value pairs they take, plus a vector form for other shapes and typed calls for the start,
 * completion and failure of a level. The start-up side keeps its outcome in a dependency status
 * and a settled flag, which begin as unavailable and false, so code that looks too early sees a
 * start-up that has not finished.
 */
#pragma once
// Analytics events, and the start-up of analytics and remote configuration.
// Each event is written to the debug log, then sent to the analytics back
// end. Fire-and-forget; main loop only.
#include "game/app/AppBaseSingleton.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/platform/AnalyticsBackend.h"
#include "game/platform/AnalyticsParameter.h"
#include "game/platform/LifeToken.h"
#include "game/platform/RemoteConfigService.h"

namespace game {

class HandleFireBase : public app_base::Singleton<HandleFireBase> {
public:
    // The static constant gives the type name without an instance, and the virtual below gives the
    // same text through a base pointer.
    static constexpr const char* kTypeName = "HandleFireBase";
    const char* TypeName() const override { return kTypeName; }

    // We run our own analytics; this is its name in log lines.
    static constexpr const char* kServiceName = "ANALYTICS";
    // Ends with its own separator, so text can be appended directly.
    static constexpr const char* kLogPrefix = "ANALYTICS EVENT : ";
    static constexpr const char* kSignUpMethodProperty = "sign_up_method";
    static constexpr const char* kSignUpMethod = "Google";

    // The log calls take names as std::string, so these constants can be passed as they are. The
    // text is what leaves the game: changing it starts a new series at the collector, while
    // renaming the constant does not.
    static constexpr const char* ADS_REWARD_OFFER = "ads_reward_offer";
    static constexpr const char* ADS_REWARD_CLICK = "ads_reward_click";
    static constexpr const char* ADS_REWARD_SHOW = "ads_reward_show";
    static constexpr const char* ADS_REWARD_FAIL = "ads_reward_fail";
    static constexpr const char* ADS_REWARD_TIME_LIMIT = "ads_reward_time_limit";
    static constexpr const char* ADS_REWARD_COMPLETE = "ads_reward_complete";
    static constexpr const char* AD_INTER_FAIL = "ad_inter_fail";
    static constexpr const char* AD_INTER_LOAD = "ad_inter_load";
    static constexpr const char* AD_INTER_SHOW = "ad_inter_show";
    static constexpr const char* AD_INTER_CLICK = "ad_inter_click";
    static constexpr const char* AD_INTER_TIME_LIMIT = "ad_inter_time_limit";
    static constexpr const char* INTER_AD_PUSH_CLICK_ON_OFF = "inter_ad_push_click_on_off";
    static constexpr const char* Check = "check";
    // Several constants from here on differ from their text: INTER_ADS_TIME is
    // inter_ad_capping_time and RATE_OFF is show_rate_off_country. Search for both forms before
    // changing one.
    static constexpr const char* INTER_ADS_TIME = "inter_ad_capping_time";
    static constexpr const char* OPEN_ADS_TIME = "open_ad_capping_time";
    static constexpr const char* USE_OPEN_ADS = "open_ad_on_off";
    static constexpr const char* RATE_OFF = "show_rate_off_country";
    static constexpr const char* LEVEL_SHOW_RATE = "level_show_rate";
    static constexpr const char* BANNER_ON_OFF = "banner_on_off";

    // Vocabulary for event parameters.
    enum class Location {
        // Values are written out, so entries can be reordered without changing a number.
        Popup_LevelResult = 0,
        Popup_Settings = 1,
        Popup_Shop = 2,
        Popup_LuckySpin = 3,
        Popup_ResourceAd = 4,
        Popup_DailyReward = 5,
        Popup_LevelSelection = 6,
        Popup_FreeSkin = 7,
        Popup_Revive = 8,
        // The range does not tell scenes from popups: 100 and 101 are scenes, but 102 to 104 are
        // popups again. Compare with the names, not with a threshold.
        Scene_Menu = 100,
        Scene_Game = 101,
        Popup_Shop_Decor = 102,
        Popup_Shop_Card = 103,
        Popup_Show_Coin = 104,
    };
    enum class ButtonName {
        // Only the first value is fixed and the rest count up from it, Coin being 1 and Magnet 9.
        // An entry inserted in the middle shifts the numbers of those after it, so add new ones at
        // the end.
        Default = 0,
        Coin,
        Live,
        TrySkin,
        UnlockSkin,
        Play,
        Replay,
        Home,
        SkipLevel,
        Magnet
    };


    // Starts analytics, then remote configuration; once per run.
    void Initialize();
    // Registers the defaults and fetches; run by Initialize.
    void InitRemoteConfig();
    // The current remote values, one "FBDT key value" line each.
    void DisplayData();

    void LogEventWithString(const std::string& eventName);
    // The overload is chosen by argument count: three, five, seven or nine strings. Names, keys
    // and values share one type, so the compiler does not notice a swapped key and value, and
    // numbers have to be turned into text by the caller.
    void LogEventWithParameterString(const std::string& eventName, const std::string& paramKey,
                                     const std::string& paramValue);
    void LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                     const std::string& paramValue1, const std::string& paramKey2,
                                     const std::string& paramValue2);
    void LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                     const std::string& paramValue1, const std::string& paramKey2,
                                     const std::string& paramValue2, const std::string& paramKey3,
                                     const std::string& paramValue3);
    void LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                     const std::string& paramValue1, const std::string& paramKey2,
                                     const std::string& paramValue2, const std::string& paramKey3,
                                     const std::string& paramValue3, const std::string& paramKey4,
                                     const std::string& paramValue4);
    // Sent as given, without a log line.
    void LogEventWithParameterArray(const std::string& eventName,
                                    const std::vector<AnalyticsParameter>& param);
    // Both arguments are plain ints, so a swapped level and gold amount still compiles.
    void LogEventStart(int level, int current_gold);
    void LogEventStart(int level, int current_gold, const std::string& playType);
    void LogEventComplete(int level, int timeplayed);
    void LogEventComplete(int level, int timeplayed, const std::string& playType);
    // The second int is a count of failures here, but a time in LogEventComplete.
    void LogEventFail(int level, int failcount);
    void LogEventFail(int level, int failcount, const std::string& playType);

    // UnavailableOther is also the starting value, so by itself it does not tell a failed check
    // from one that has not answered yet. Read it together with remoteConfigSettled().
    DependencyStatus dependencyStatus() const { return dependencyStatus_; }
    // True once start-up has gone as far as it will: values read, a step
    // failed, or the dependency check said no.
    bool remoteConfigSettled() const { return remoteConfigSettled_; }

    void Reflect(eng::Reflector& r) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // LocalAnalyticsBackend answers its dependency check through the main-loop queue, so a status
    // from there arrives after the asking call has returned.
    void OnDependencies(DependencyStatus status);
    void FetchDataAsync();
    void FetchComplete();
    bool ReadRemoteValues();
    // The setter is a bare function pointer: a static function or a lambda without captures fits,
    // one that captures this does not.
    bool ReadInt(const char* key, void (*store)(int));
    bool ReadBool(const char* key, void (*store)(bool));
    // The optional keeps a missing result apart from a real 0, and in the next method from a real
    // false. The string version has no such third state.
    std::optional<int> FirebaseToInt(const std::string& key) const;
    std::optional<bool> FirebaseToBool(const std::string& key) const;
    std::string FirebaseToString(const std::string& key) const;
    static std::string Content(const std::string& arg1, const std::string& arg2);
    void Send(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);


    DependencyStatus dependencyStatus_ = DependencyStatus::UnavailableOther;
    bool initializeCalled_ = false;
    bool remoteConfigSettled_ = false;
    // Null until a service is assigned, and owned by this object alone.
    std::unique_ptr<RemoteConfigService> remoteConfig_;
    // Declared last and therefore destroyed first: callbacks wrapped by its Guard are already dead
    // when remoteConfig_ is torn down.
    LifeToken life_;
};

}  // namespace game
