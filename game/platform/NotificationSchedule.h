#pragma once
// The shipped schedule of reminders, content/notifications.json:
//   {"notifications": [{"day": 1, "hour": 20, "minutes": 0,
//                       "title": "...", "content": "..."}, ...]}
// Entries keep their order. Hours and minutes are not checked here: an entry
// out of range stops the scheduling at that entry, as the game does.
#include <optional>
#include <string>
#include <vector>

#include "game/platform/NotificationInfor.h"

namespace game {

class NotificationSchedule {
public:
    static constexpr const char* kContentFile = "notifications.json";

    // Nothing, with a logged error, for a missing or malformed file.
    static std::optional<std::vector<NotificationInfor>> Load(const std::string& path);
};

}  // namespace game
