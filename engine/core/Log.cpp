/*
 * Sends each line to stderr, if enabled, and then to the sinks in the order they were added.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace eng {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
};

// Built on first use, so logging works during static initialisation too.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    // A string_view need not be terminated, as %s requires.
    std::string line(text);
    LogState& s = State();
    if (s.stderrEnabled) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.c_str());
    // Copy: a sink may add or remove sinks while we call it.
    std::vector<SinkEntry> sinks = s.sinks;
    // A sink removed during this loop still gets the current line; one added gets the next.
    for (auto& e : sinks) e.sink(level, line);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    // Ids are not reused, so removing one twice cannot hit a later sink.
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

}  // namespace eng
