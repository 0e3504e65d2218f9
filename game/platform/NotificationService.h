#pragma once
// The local notification service. A desktop has nothing that fires while the
// game is closed, so the service keeps the schedule in
// <data>/notifications.json, replaced atomically on every change (a phone
// build hands the same schedule to the system):
//   {"channels": [{"id", "name", "description", "importance"}],
//    "notifications": [{"channel", "title", "text", "small_icon",
//                       "large_icon", "fire_time": "2026-01-02T20:00:42"}]}
// fire_time is local time. The file's schedule survives until the next launch
// cancels it, as a system's would. Permission answers come from settings.
// Main loop only.
#include <memory>
#include <string>
#include <vector>

namespace game {

struct NotificationChannel {
    static constexpr int kImportanceDefault = 3;  // the service's middle level
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct ScheduledNotification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string fireTime;  // local, "YYYY-MM-DDTHH:MM:SS"
};

class NotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";

    enum class PermissionStatus { Pending, Allowed, Denied };
    using PermissionRequest = std::shared_ptr<const PermissionStatus>;

    // permissionAnswer: "allowed", "denied", or "pending" (the prompt is
    // never answered). The file's schedule, if any, is read back.
    NotificationService(std::string path, std::string permissionAnswer);

    void RegisterChannel(const NotificationChannel& channel);
    void CancelAll();
    void Send(const ScheduledNotification& notification);
    // Shows the prompt; the answer arrives on the main loop on a later frame.
    PermissionRequest RequestPermission();

    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }

private:
    void Load();
    void Save() const;

    std::string path_;
    std::string permissionAnswer_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
};

}  // namespace game
