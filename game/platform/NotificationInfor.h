#pragma once
// One entry of the notification schedule: fires `day` days from today at
// hour:minutes, with a title and a text.
#include <string>
#include <utility>

namespace game {

class NotificationInfor {
public:
    NotificationInfor() = default;
    NotificationInfor(int day, int hour, int minutes, std::string title, std::string content)
        : day_(day), hour_(hour), minutes_(minutes), title_(std::move(title)), content_(std::move(content)) {}

    int Day() const { return day_; }
    void SetDay(int day) { day_ = day; }
    int Hour() const { return hour_; }
    void SetHour(int hour) { hour_ = hour; }
    int Minutes() const { return minutes_; }
    void SetMinutes(int minutes) { minutes_ = minutes; }
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& Content() const { return content_; }
    void SetContent(std::string content) { content_ = std::move(content); }

private:
    int day_ = 0;
    int hour_ = 0;
    int minutes_ = 0;
    std::string title_;
    std::string content_;
};

}  // namespace game
