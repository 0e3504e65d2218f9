#include "game/platform/HandleFireBase.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/app/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/platform/FirebaseRemoteData.h"

namespace game {
namespace {

constexpr double kDefaultFetchTimeoutSeconds = 5;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

RemoteConfigService::Source RemoteSourceFromSettings() {
    eng::Settings& settings = eng::AppServices::settings();
    RemoteConfigService::Source source;
    source.url = settings.GetString("remote_config.url");
    double timeout = settings.GetFloat("remote_config.timeout_seconds", kDefaultFetchTimeoutSeconds);
    if (!(timeout > 0) || !std::isfinite(timeout)) {
        eng::Log::Warning("remote_config.timeout_seconds must be a positive number of seconds; using " +
                          std::to_string(static_cast<int>(kDefaultFetchTimeoutSeconds)));
        timeout = kDefaultFetchTimeoutSeconds;
    }
    source.timeoutSeconds = timeout;
    return source;
}

}  // namespace

void HandleFireBase::Awake() {
    app_base::Singleton<HandleFireBase>::Awake();
}

void HandleFireBase::OnDestroy() {
    app_base::Singleton<HandleFireBase>::OnDestroy();
}

void HandleFireBase::Reflect(eng::Reflector& r) {
    app_base::Singleton<HandleFireBase>::Reflect(r);
    r.State("dependencyStatus", DependencyStatusName(dependencyStatus_));
    r.State("remoteConfigSettled", remoteConfigSettled_);
}

// ---- start-up and remote configuration

void HandleFireBase::Initialize() {
    // A second run would start a second fetch over the first one.
    if (initializeCalled_) {
        eng::Log::Warning("HandleFireBase.Initialize runs once per start-up; ignoring a second call");
        return;
    }
    initializeCalled_ = true;
    AnalyticsBackend::Shared().CheckDependencies(
        life_.Guard(AnalyticsBackend::StatusCallback([this](DependencyStatus s) { OnDependencies(s); })));
}

void HandleFireBase::OnDependencies(DependencyStatus status) {
    dependencyStatus_ = status;
    if (status != DependencyStatus::Available) {
        eng::Log::Error(std::string("Could not resolve all ") + kServiceName +
                        " dependencies: " + DependencyStatusName(status));
        remoteConfigSettled_ = true;
        return;
    }
    AnalyticsBackend& backend = AnalyticsBackend::Shared();
    backend.SetAnalyticsCollectionEnabled(true);
    backend.SetUserProperty(kSignUpMethodProperty, kSignUpMethod);
    InitRemoteConfig();
}

void HandleFireBase::InitRemoteConfig() {
    RemoteConfigService::Defaults defaults = {
        {INTER_AD_PUSH_CLICK_ON_OFF, false},
        {INTER_ADS_TIME, 30},
        {USE_OPEN_ADS, false},
        {OPEN_ADS_TIME, 30},
        {RATE_OFF, false},
        {LEVEL_SHOW_RATE, 2},
        {BANNER_ON_OFF, false},
    };
    remoteConfig_ = std::make_unique<RemoteConfigService>(RemoteSourceFromSettings());
    remoteConfig_->SetDefaultsAsync(std::move(defaults), [this] { FetchDataAsync(); });
}

void HandleFireBase::FetchDataAsync() {
    remoteConfig_->FetchAsync([this] { FetchComplete(); });
}

void HandleFireBase::FetchComplete() {
    if (remoteConfig_->LastFetchStatus() != RemoteConfigService::FetchStatus::Success) {
        remoteConfigSettled_ = true;
        return;
    }
    remoteConfig_->ActivateAsync([this] {
        if (ReadRemoteValues()) DisplayData();
        remoteConfigSettled_ = true;
    });
}

// Keys in the order they are read; a value that does not convert stops the
// reading there, so it and every key after it keep their values.
bool HandleFireBase::ReadRemoteValues() {
    return ReadInt(INTER_ADS_TIME, &FirebaseRemoteData::SetInterAdsTime) &&
           ReadBool(USE_OPEN_ADS, &FirebaseRemoteData::SetUseOpenAds) &&
           ReadInt(OPEN_ADS_TIME, &FirebaseRemoteData::SetOpenAdsTime) &&
           ReadBool(RATE_OFF, &FirebaseRemoteData::SetRateOff) &&
           ReadInt(LEVEL_SHOW_RATE, &FirebaseRemoteData::SetLevelShowRate) &&
           ReadBool(INTER_AD_PUSH_CLICK_ON_OFF, &FirebaseRemoteData::SetPushInterClick) &&
           ReadBool(BANNER_ON_OFF, &FirebaseRemoteData::SetBannerOnOff);
}

bool HandleFireBase::ReadInt(const char* key, void (*store)(int)) {
    std::optional<int> value = FirebaseToInt(key);
    if (!value) {
        eng::Log::Warning(std::string("Remote configuration value of ") + key + " is not a whole number: \"" +
                          FirebaseToString(key) + "\"; it and the keys read after it keep their values");
        return false;
    }
    store(*value);
    return true;
}

bool HandleFireBase::ReadBool(const char* key, void (*store)(bool)) {
    std::optional<bool> value = FirebaseToBool(key);
    if (!value) {
        eng::Log::Warning(std::string("Remote configuration value of ") + key + " is not true or false: \"" +
                          FirebaseToString(key) + "\"; it and the keys read after it keep their values");
        return false;
    }
    store(*value);
    return true;
}

std::string HandleFireBase::FirebaseToString(const std::string& key) const {
    return std::string(Trim(remoteConfig_->GetString(key)));
}

std::optional<int> HandleFireBase::FirebaseToInt(const std::string& key) const {
    std::string text = FirebaseToString(key);
    std::string_view digits = text;
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return value;
}

std::optional<bool> HandleFireBase::FirebaseToBool(const std::string& key) const {
    std::string text = FirebaseToString(key);
    if (EqualsNoCase(text, "true")) return true;
    if (EqualsNoCase(text, "false")) return false;
    return std::nullopt;
}

void HandleFireBase::DisplayData() {
    auto line = [](const char* key, const std::string& value) {
        eng::Log::Info(std::string("FBDT ") + key + " " + value);
    };
    line(INTER_ADS_TIME, std::to_string(FirebaseRemoteData::INTER_ADS_TIME()));
    line(USE_OPEN_ADS, BoolText(FirebaseRemoteData::USE_OPEN_ADS()));
    line(OPEN_ADS_TIME, std::to_string(FirebaseRemoteData::OPEN_ADS_TIME()));
    line(RATE_OFF, BoolText(FirebaseRemoteData::RATE_OFF()));
    line(LEVEL_SHOW_RATE, std::to_string(FirebaseRemoteData::LEVEL_SHOW_RATE()));
    line(INTER_AD_PUSH_CLICK_ON_OFF, BoolText(FirebaseRemoteData::INTER_AD_PUSH_CLICK_ON_OFF()));
    line(BANNER_ON_OFF, BoolText(FirebaseRemoteData::BANNER_ON_OFF()));
}

// ---- events

std::string HandleFireBase::Content(const std::string& arg1, const std::string& arg2) {
    return arg1 + " : " + arg2 + " || ";
}

void HandleFireBase::Send(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    AnalyticsBackend::Shared().LogEvent(eventName, parameters);
}

void HandleFireBase::LogEventWithString(const std::string& eventName) {
    eng::Log::Info(kLogPrefix + eventName);
    Send(eventName, {});
}

void HandleFireBase::LogEventWithParameterString(const std::string& eventName, const std::string& paramKey,
                                                 const std::string& paramValue) {
    eng::Log::Info(kLogPrefix + eventName + " / paramKey:" + paramKey + " / paramValue:" + paramValue);
    Send(eventName, {{paramKey, paramValue}});
}

void HandleFireBase::LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                                 const std::string& paramValue1, const std::string& paramKey2,
                                                 const std::string& paramValue2) {
    eng::Log::Info(kLogPrefix + eventName + " : " + Content(paramKey1, paramValue1) +
                   Content(paramKey2, paramValue2));
    Send(eventName, {{paramKey1, paramValue1}, {paramKey2, paramValue2}});
}

void HandleFireBase::LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                                 const std::string& paramValue1, const std::string& paramKey2,
                                                 const std::string& paramValue2, const std::string& paramKey3,
                                                 const std::string& paramValue3) {
    eng::Log::Info(kLogPrefix + eventName + " : " + Content(paramKey1, paramValue1) +
                   Content(paramKey2, paramValue2) + Content(paramKey3, paramValue3));
    Send(eventName, {{paramKey1, paramValue1}, {paramKey2, paramValue2}, {paramKey3, paramValue3}});
}

void HandleFireBase::LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                                 const std::string& paramValue1, const std::string& paramKey2,
                                                 const std::string& paramValue2, const std::string& paramKey3,
                                                 const std::string& paramValue3, const std::string& paramKey4,
                                                 const std::string& paramValue4) {
    eng::Log::Info(kLogPrefix + eventName + " : " + Content(paramKey1, paramValue1) +
                   Content(paramKey2, paramValue2) + Content(paramKey3, paramValue3) +
                   Content(paramKey4, paramValue4));
    Send(eventName, {{paramKey1, paramValue1},
                     {paramKey2, paramValue2},
                     {paramKey3, paramValue3},
                     {paramKey4, paramValue4}});
}

void HandleFireBase::LogEventWithParameterArray(const std::string& eventName,
                                                const std::vector<AnalyticsParameter>& param) {
    Send(eventName, param);
}

void HandleFireBase::LogEventStart(int level, int current_gold) {
    eng::Log::Info(std::string(kServiceName) + " EVENT START level:" + std::to_string(level) +
                   " / current_gold:" + std::to_string(current_gold));
    Send("level_start", {{"level", std::to_string(level)}, {"current_gold", std::to_string(current_gold)}});
}

void HandleFireBase::LogEventStart(int level, int current_gold, const std::string& playType) {
    eng::Log::Info(std::string(kServiceName) + " EVENT START level:" + std::to_string(level) +
                   " / current_gold:" + std::to_string(current_gold) + " / playType:" + playType);
    Send("level_start", {{"level", std::to_string(level)},
                         {"current_gold", std::to_string(current_gold)},
                         {"play_type", playType}});
}

void HandleFireBase::LogEventComplete(int level, int timeplayed) {
    eng::Log::Info(std::string(kServiceName) + " EVENT Complete level:" + std::to_string(level) +
                   " / timeplayed:" + std::to_string(timeplayed));
    Send("level_complete", {{"level", std::to_string(level)}, {"timeplayed", std::to_string(timeplayed)}});
}

void HandleFireBase::LogEventComplete(int level, int timeplayed, const std::string& playType) {
    eng::Log::Info(std::string(kServiceName) + " EVENT Complete level:" + std::to_string(level) +
                   " / timeplayed:" + std::to_string(timeplayed) + "/ playType:" + playType);
    Send("level_complete", {{"level", std::to_string(level)},
                            {"timeplayed", std::to_string(timeplayed)},
                            {"play_type", playType}});
}

void HandleFireBase::LogEventFail(int level, int failcount) {
    eng::Log::Info(std::string(kServiceName) + " EVENT Fail level:" + std::to_string(level) +
                   " / failcount:" + std::to_string(failcount));
    Send("level_fail", {{"level", std::to_string(level)}, {"failcount", std::to_string(failcount)}});
}

void HandleFireBase::LogEventFail(int level, int failcount, const std::string& playType) {
    eng::Log::Info(std::string(kServiceName) + " EVENT Fail level:" + std::to_string(level) +
                   " / failcount:" + std::to_string(failcount) + "/ playType:" + playType);
    Send("level_fail", {{"level", std::to_string(level)},
                        {"failcount", std::to_string(failcount)},
                        {"play_type", playType}});
}

}  // namespace game
