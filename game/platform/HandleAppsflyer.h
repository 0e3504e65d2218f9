#pragma once
// Attribution events: each is written to the debug log, then sent with a map
// of string values. Fire-and-forget; main loop only.
#include "game/app/AppBaseSingleton.h"
#include <string>

#include "engine/core/Behaviour.h"
#include "game/platform/AppsflyerParams.h"

namespace game {

class HandleAppsflyer : public app_base::Singleton<HandleAppsflyer> {
public:
    static constexpr const char* kTypeName = "HandleAppsflyer";
    const char* TypeName() const override { return kTypeName; }

    static constexpr const char* kLogPrefix = "Attribution EVENT ";

    static constexpr const char* AF_INTERS_CALL_SHOW = "af_inters_call_show";
    static constexpr const char* AF_INTERS_PASSED_CAPPING_TIME = "af_inters_passed_capping_time";
    static constexpr const char* AF_INTERS_AVAILABLE = "af_inters_available";
    static constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed";
    static constexpr const char* AF_REWARDED_CALL_SHOW = "af_rewarded_call_show";
    static constexpr const char* AF_REWARDED_AVAILABLE = "af_rewarded_available";
    static constexpr const char* AF_REWARDED_DISPLAYED = "af_rewarded_ad_displayed";
    static constexpr const char* AF_REWARDED_AD_COMPLETED = "af_rewarded_ad_completed";
    static constexpr const char* AF_LEVEL_ACHIEVED = "af_level_achieved";
    static constexpr const char* AF_LEVEL_ACHIEVED_MINI = "af_level_achieved_mini";
    static constexpr const char* AF_TUTORIAL_COMPLETION = "af_tutorial_completion";
    static constexpr const char* AF_ACHIEVEMENT_UNLOCKED = "af_achievement_unlocked";
    static constexpr const char* AF_COMPLETE_REGISTRATION = "af_complete_registration";


    void LogEventWithName(const std::string& eventName);
    void LogEventWithParam(const std::string& eventName, const AppsflyerParams& arg1);
    void LogEventTutorial(const std::string& af_success, const std::string& af_tutorial_id,
                          const std::string& gameType);
    void LogEventLevelAchieved(const std::string& af_game_type, const std::string& af_level,
                               const std::string& af_score);
    void LogEventLevelAchieved(const std::string& af_level, const std::string& af_score);
    // Only a log line: no event goes out.
    void LogEventAchievementUnlock(const std::string& content_id, const std::string& af_level);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
};

}  // namespace game
