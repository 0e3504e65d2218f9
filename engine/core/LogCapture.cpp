/*
 * Stores log lines through a sink and answers queries by scanning them.
 */
#include "engine/core/LogCapture.h"

namespace eng {

LogCapture::LogCapture() {
    sinkId_ = Log::AddSink([this](LogLevel level, const std::string& text) { entries_.push_back({level, text}); });
}

// The sink holds this object's pointer, so it must go first.
LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences within a line.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

int LogCapture::CountLevel(LogLevel level) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.level == level) ++n;
    return n;
}

}  // namespace eng
