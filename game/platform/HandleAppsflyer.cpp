#include "game/platform/HandleAppsflyer.h"

#include <map>

#include "engine/core/Log.h"
#include "game/platform/AnalyticsBackend.h"

namespace game {
namespace {

void Send(const std::string& eventName, const std::map<std::string, std::string>& values) {
    AnalyticsBackend::Shared().SendAttributionEvent(eventName, values);
}

}  // namespace

void HandleAppsflyer::Awake() {
    app_base::Singleton<HandleAppsflyer>::Awake();
}

void HandleAppsflyer::OnDestroy() {
    app_base::Singleton<HandleAppsflyer>::OnDestroy();
}

void HandleAppsflyer::LogEventWithName(const std::string& eventName) {
    eng::Log::Info(kLogPrefix + eventName);
    Send(eventName, {});
}

void HandleAppsflyer::LogEventWithParam(const std::string& eventName, const AppsflyerParams& arg1) {
    Send(eventName, {{arg1.Key(), arg1.Value()}});
}

void HandleAppsflyer::LogEventTutorial(const std::string& af_success, const std::string& af_tutorial_id,
                                       const std::string& gameType) {
    eng::Log::Info(kLogPrefix + std::string("LogEventTutorial: af_success") + af_success +
                   " / af_tutorial_id:" + af_tutorial_id + " / gameType:" + gameType);
    std::map<std::string, std::string> values{{"af_success", af_success}, {"af_tutorial_id", af_tutorial_id}};
    if (!gameType.empty()) values["game_type"] = gameType;
    Send(AF_TUTORIAL_COMPLETION, values);
}

void HandleAppsflyer::LogEventLevelAchieved(const std::string& af_game_type, const std::string& af_level,
                                            const std::string& af_score) {
    eng::Log::Info(kLogPrefix + std::string("LogEventLevelAchieved: af_game_type") + af_game_type +
                   " / af_level:" + af_level + " / af_score:" + af_score);
    Send(AF_LEVEL_ACHIEVED_MINI,
         {{"af_level", af_level}, {"af_score", af_score}, {"af_game_type", af_game_type}});
}

void HandleAppsflyer::LogEventLevelAchieved(const std::string& af_level, const std::string& af_score) {
    eng::Log::Info(kLogPrefix + std::string("LogEventLevelAchieved: af_level:") + af_level +
                   " / af_score:" + af_score);
    Send(AF_LEVEL_ACHIEVED, {{"af_level", af_level}, {"af_score", af_score}});
}

void HandleAppsflyer::LogEventAchievementUnlock(const std::string& content_id, const std::string& af_level) {
    eng::Log::Info(kLogPrefix + std::string("LogEventAchievementUnlock: content_id:") + content_id +
                   " / af_level:" + af_level);
}

}  // namespace game
