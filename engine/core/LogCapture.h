/*
 * Ties a log sink to an object's lifetime and offers its lines for queries.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

// Collects every line written while it lives; tests assert on it.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    // A copy would share the sink id and remove the original's sink when destroyed.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The live list: a line logged while iterating may invalidate iterators.
    const std::vector<Entry>& entries() const { return entries_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    int CountLevel(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    int sinkId_;
};

}  // namespace eng
