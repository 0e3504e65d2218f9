#pragma once
// The event stream: one JSON object a line, flushed after each, every one
// stamped with frame, t (real seconds) and gt (game seconds). With "-" it is
// standard output, which then carries nothing else.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class EventStream {
public:
    // "" = off, "-" = stdout, else a file. Returns false (logged) if it cannot open.
    static bool Open(const std::string& target);
    static void Close();
    static bool IsOpen();
    // Adds the stamps and writes the line. kind is the "kind" field.
    static void Emit(const std::string& kind, nlohmann::json fields = nlohmann::json::object());
    // Also write every log line as a "log" event (installed by Open).
    static void ForwardLog(bool enabled);
};

}  // namespace eng
