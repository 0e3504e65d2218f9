/*
 * Rebuilds the list of reminders at each launch and hands it to the notification service. Awake
 * gathers what the rest needs: access to the preferences, the entries and the service. Start then
 * queues a delayed OnHavePermistion and checks the launch flag, which may start a coroutine that
 * calls the same method again once permission is granted. That method cancels before it sends, so
 * the second run replaces the first instead of doubling the reminders.
 */
#include "game/platform/NotificationManager.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/app/AppServices.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/WallClock.h"
#include "engine/platform/PrefStore.h"
#include "game/data/DynamicDataManager.h"
#include "game/platform/NotificationSchedule.h"

namespace game {

void NotificationManager::Awake() {
    Singleton<NotificationManager>::Awake();
    // The player's progress store holds "firstsection"; tests may hand in their own.
    if (!getPref_ || !setPref_)
        SetPrefAccess([](const std::string& key) { return DynamicDataManager::Store().GetInt(key); },
                      [](const std::string& key, int value) {
                          // Writes go through the data manager when it exists. Before that they go
                          // straight to its store, so the launch flag is saved either way.
                          if (DynamicDataManager* data = DynamicDataManager::Ins())
                              data->SaveDataPrefs(key, value);
                          else
                              DynamicDataManager::Store().SetInt(key, value);
                      });
    // A failed load leaves infors_ as it was, while a successful one replaces any list handed to
    // SetInfors before Awake.
    if (auto entries = NotificationSchedule::Load(std::string(PH_CONTENT_DIR) + "/" + scheduleFile_))
        infors_ = std::move(*entries);
    // Creating the service also reads back the schedule saved by the previous run. It must exist
    // before Start, since both scheduling and the permission request use it without a null check.
    service_ = std::make_unique<NotificationService>(
        eng::AppServices::dataFolder().PathFor(NotificationService::kFileName),
        eng::AppServices::settings().GetString("notifications.permission", "allowed"));
}

void NotificationManager::OnDestroy() {
    Singleton<NotificationManager>::OnDestroy();
}

void NotificationManager::Reflect(eng::Reflector& r) {
    Singleton<NotificationManager>::Reflect(r);
    r.Field("scheduleFile", scheduleFile_);
    r.State("infors", static_cast<int>(infors_.size()));
    r.State("scheduled", static_cast<int>(service_ ? service_->scheduled().size() : 0));
}

void NotificationManager::SetPrefAccess(PrefGetter get, PrefSetter set) {
    getPref_ = std::move(get);
    setPref_ = std::move(set);
}

void NotificationManager::Start() {
    // This run does not wait for the permission answer, so a denied or unanswered prompt still
    // leaves the reminders scheduled.
    Invoke("OnHavePermistion", kScheduleDelaySeconds, [this] { OnHavePermistion(); });
    CheckPermistion();
}

void NotificationManager::CheckPermistion() {
    if (!getPref_ || !setPref_) {
        eng::Log::Error("NotificationManager has no preference store; treating this launch as the first");
        return;
    }
    // A flag of 0 means a first launch: it is set to 1 and nothing is asked. The next launch reads
    // 1 and asks.
    if (getPref_(kLaunchFlagKey) != 0)
        RequestNotificationPermission();
    else
        setPref_(kLaunchFlagKey, 1);
}

void NotificationManager::RequestNotificationPermission() {
    StartCoroutine(IERequestNotificationPermission());
}

eng::Routine NotificationManager::IERequestNotificationPermission() {
    // The shared status is looked at once a frame. An answer that stays pending keeps the
    // coroutine waiting, and a denial ends it without touching the schedule.
    NotificationService::PermissionRequest request = service_->RequestPermission();
    while (*request == NotificationService::PermissionStatus::Pending) co_await eng::NextFrame();
    if (*request == NotificationService::PermissionStatus::Allowed) OnHavePermistion();
}

void NotificationManager::OnHavePermistion() {
    service_->CancelAll();
    openAppChanel_ = {CHANNEL_OPEN_APP, "Open App Channel", "Open App notifications",
                      NotificationChannel::kImportanceDefault};
    service_->RegisterChannel(openAppChanel_);
    // The clock is read once for the whole list, so every entry counts its days from the same
    // date, even if midnight passes during the loop.
    const double now = eng::WallClock::Now();
    for (size_t i = 0; i < infors_.size(); ++i) {
        const NotificationInfor& entry = infors_[i];
        std::optional<std::string> fireTime = FireTime(entry, now);
        if (!fireTime) {
            // The entries before it stay scheduled; the rest are not.
            eng::Log::Error("Notification " + std::to_string(i) + " (\"" + entry.Title() +
                            "\") has no valid time " + std::to_string(entry.Hour()) + ":" +
                            std::to_string(entry.Minutes()) +
                            "; it and the entries after it are not scheduled");
            return;
        }
        service_->Send({CHANNEL_OPEN_APP, entry.Title(), entry.Content(), kSmallIcon, kLargeIcon, *fireTime});
    }
}

// Builds the date by adding the days to today's day of the month and letting mktime carry the
// excess. At 10:15:42 on 30 January 2026, an entry of day 3 at 20:00 gives day 33 of January,
// which becomes 2026-02-02T20:00:42.
std::optional<std::string> NotificationManager::FireTime(const NotificationInfor& entry,
                                                         double nowUnixSeconds) {
    // mktime would accept an hour of 25 and turn it into 1 o'clock on the next day, so bad values
    // have to be refused here.
    if (entry.Hour() < 0 || entry.Hour() > 23 || entry.Minutes() < 0 || entry.Minutes() > 59)
        return std::nullopt;
    std::time_t now = static_cast<std::time_t>(std::floor(nowUnixSeconds));
    std::tm local{};
    if (!localtime_r(&now, &local)) return std::nullopt;
    local.tm_hour = entry.Hour();
    local.tm_min = entry.Minutes();
    // tm_sec stays: the current second carries over.
    // Calendar days: the same clock time on that date. Kept in int range,
    // which a schedule typed by hand could leave.
    long long mday = static_cast<long long>(local.tm_mday) + entry.Day();
    if (mday > INT_MAX || mday < INT_MIN) return std::nullopt;
    local.tm_mday = static_cast<int>(mday);
    // Makes mktime work out whether summer time applies on the target date. Keeping today's flag
    // could move the reminder by an hour across a clock change.
    local.tm_isdst = -1;
    // The normalised fields are read back rather than trusted from mktime:
    // the browser's C library does not write them.
    std::time_t at = std::mktime(&local);
    // mktime reports failure as -1. The second call fills the fields from the result, so day 33
    // has become a real date before it is printed.
    if (at == static_cast<std::time_t>(-1) || !localtime_r(&at, &local)) return std::nullopt;
    char text[80];  // wide enough for any int in every field
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return std::string(text);
}

}  // namespace game
