#pragma once
// Schedules the reminders each launch: 3 s after start it cancels whatever
// was scheduled and schedules the list again; from the second launch on it
// first asks for the permission, and schedules once more when granted. The
// very first launch never shows the prompt.
#include "game/app/Singleton.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/platform/NotificationInfor.h"
#include "game/platform/NotificationSchedule.h"
#include "game/platform/NotificationService.h"

namespace game {

class NotificationManager : public Singleton<NotificationManager> {
public:
    static constexpr const char* kTypeName = "NotificationManager";
    const char* TypeName() const override { return kTypeName; }

    static constexpr const char* CHANNEL_OPEN_APP = "channel_open_app";
    static constexpr const char* kLaunchFlagKey = "firstsection";
    static constexpr const char* kSmallIcon = "icon_small";
    static constexpr const char* kLargeIcon = "icon_large";
    static constexpr float kScheduleDelaySeconds = 3.0f;


    // The preference store, for the launch flag; wired at set-up, before the
    // first frame.
    using PrefGetter = std::function<int(const std::string& key)>;
    using PrefSetter = std::function<void(const std::string& key, int value)>;
    void SetPrefAccess(PrefGetter get, PrefSetter set);

    // Replaces the schedule read from content.
    void SetInfors(std::vector<NotificationInfor> infors) { infors_ = std::move(infors); }
    NotificationService& service() { return *service_; }

    void RequestNotificationPermission();
    // Cancels every notification, registers the channel and schedules the list.
    void OnHavePermistion();

    // The entry's fire time as local "YYYY-MM-DDTHH:MM:SS": today's date at
    // the entry's hour and minutes and the current second, plus `day` days.
    // Nothing when the hour or minute is out of range.
    static std::optional<std::string> FireTime(const NotificationInfor& entry, double nowUnixSeconds);

    void Reflect(eng::Reflector& r) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CheckPermistion();
    eng::Routine IERequestNotificationPermission();


    std::string scheduleFile_ = NotificationSchedule::kContentFile;  // under content/
    std::vector<NotificationInfor> infors_;
    NotificationChannel openAppChanel_;
    std::unique_ptr<NotificationService> service_;
    PrefGetter getPref_;
    PrefSetter setPref_;
};

}  // namespace game
