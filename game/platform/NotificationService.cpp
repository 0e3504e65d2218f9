/*
 * Holds the notification channels and the scheduled notifications in memory and mirrors them to
 * one JSON file. The constructor reads the file back, and each later change rewrites it in full,
 * so memory and file follow each other step by step. Permission requests are separate from this:
 * the caller gets a shared status at once, and a task on the main queue fills in the answer.
 */
#include "game/platform/NotificationService.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/platform/TextFile.h"

namespace game {
namespace {

// The match is exact, so "Allowed" with a capital letter counts as denied, with a warning.
NotificationService::PermissionStatus ParseAnswer(const std::string& answer) {
    using Status = NotificationService::PermissionStatus;
    if (answer == "allowed") return Status::Allowed;
    if (answer == "denied") return Status::Denied;
    if (answer == "pending") return Status::Pending;
    eng::Log::Warning("notifications.permission must be allowed, denied or pending, not \"" + answer +
                      "\"; treating it as denied");
    return Status::Denied;
}

}  // namespace

NotificationService::NotificationService(std::string path, std::string permissionAnswer)
    : path_(std::move(path)), permissionAnswer_(std::move(permissionAnswer)) {
    Load();
}

void NotificationService::Load() {
    std::optional<std::string> text = eng::TextFile::ReadAll(path_);
    // No file is an ordinary case, as on a first run: both lists stay empty and nothing is logged.
    if (!text) return;
    try {
        nlohmann::json file = nlohmann::json::parse(*text);
        std::vector<NotificationChannel> channels;
        for (const auto& c : file.at("channels"))
            channels.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                c.at("description").get<std::string>(), c.at("importance").get<int>()});
        std::vector<ScheduledNotification> scheduled;
        for (const auto& n : file.at("notifications"))
            scheduled.push_back({n.at("channel").get<std::string>(), n.at("title").get<std::string>(),
                                 n.at("text").get<std::string>(), n.at("small_icon").get<std::string>(),
                                 n.at("large_icon").get<std::string>(),
                                 n.at("fire_time").get<std::string>()});
        // The members change only after both arrays have been read. An error in the last
        // notification therefore leaves the channels empty too, not half of the file loaded.
        channels_ = std::move(channels);
        scheduled_ = std::move(scheduled);
    } catch (const nlohmann::json::exception& e) {
        // The file is ours and rewritten whole on the next change.
        eng::Log::Error("Notification schedule " + path_ + " is unreadable (" + e.what() +
                        "); starting empty");
    }
}

void NotificationService::Save() const {
    // The ordered type keeps the keys in the order written here. Load requires these same names,
    // so a key renamed in one place makes the saved file unreadable to the other.
    nlohmann::ordered_json file = {{"channels", nlohmann::ordered_json::array()},
                                   {"notifications", nlohmann::ordered_json::array()}};
    for (const auto& c : channels_)
        file["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    for (const auto& n : scheduled_)
        file["notifications"].push_back({{"channel", n.channel},
                                         {"title", n.title},
                                         {"text", n.text},
                                         {"small_icon", n.smallIcon},
                                         {"large_icon", n.largeIcon},
                                         {"fire_time", n.fireTime}});
    // The replace handler puts a substitution character where a text holds invalid UTF-8. With the
    // default handler dump would throw and the change would not be saved.
    eng::TextFile::WriteAtomic(
        path_, file.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

// A channel with the same id is removed first, so registering it at every launch leaves one copy,
// with the newest name and importance, at the end of the list.
void NotificationService::RegisterChannel(const NotificationChannel& channel) {
    std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels_.push_back(channel);
    Save();
}

// Channels are kept. Only the notifications are dropped, and the file is rewritten even if there
// were none.
void NotificationService::CancelAll() {
    scheduled_.clear();
    Save();
}

// Duplicates are not looked for, so a caller that reschedules must cancel first. Each call writes
// the file: cancelling, registering the channel and sending three entries makes five writes.
void NotificationService::Send(const ScheduledNotification& notification) {
    scheduled_.push_back(notification);
    Save();
}

NotificationService::PermissionRequest NotificationService::RequestPermission() {
    PermissionStatus answer = ParseAnswer(permissionAnswer_);
    eng::Log::Info("Notifications: asking for the permission to post notifications");
    auto status = std::make_shared<PermissionStatus>(PermissionStatus::Pending);
    // The task holds its own reference to the status, so the write is valid even if the caller has
    // dropped the request. A pending answer posts nothing, and the status then stays Pending.
    if (answer != PermissionStatus::Pending) eng::MainQueue::Post([status, answer] { *status = answer; });
    return status;
}

}  // namespace game
