/*
 * Builds each event as a JSON object, hands it to ScriptRunner and, when a stream is open, writes
 * it out as a line. Open picks the target and hooks the log in; Close undoes both.
 */
#include "engine/app/EventStream.h"

#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
std::FILE* g_out = nullptr;
bool g_stdout = false;
int g_logSink = 0;
// True while a line is being written, so a log message raised by the write itself does not start
// another event inside it.
bool g_inEmit = false;
}  // namespace

bool EventStream::Open(const std::string& target) {
    // Closing first means a second Open drops the earlier file and log sink, and an empty target
    // leaves the stream off.
    Close();
    if (target.empty()) return true;
    if (target == "-") {
        g_out = stdout;
        g_stdout = true;
    } else {
        g_out = std::fopen(target.c_str(), "w");
        if (!g_out) {
            Log::Error("Cannot open the event stream file " + target);
            return false;
        }
    }
    ForwardLog(true);
    return true;
}

void EventStream::Close() {
    ForwardLog(false);
    // Standard output belongs to the process and stays open; only a file opened here is closed.
    if (g_out && !g_stdout) std::fclose(g_out);
    g_out = nullptr;
    g_stdout = false;
}

bool EventStream::IsOpen() { return g_out != nullptr; }

void EventStream::Emit(const std::string& kind, nlohmann::json fields) {
    nlohmann::json line = nlohmann::json::object();
    line["kind"] = kind;
    line["frame"] = Time::frameCount();
    line["t"] = Time::unscaledTimeAsDouble();
    line["gt"] = Time::timeAsDouble();
    // Fields are copied after the stamps, so a field named "frame" would replace the stamp.
    for (auto& [k, v] : fields.items()) line[k] = v;
    // Comes before the check for an open stream: wait-until works with the stream off.
    ScriptRunner::NoteEvent(line);
    if (!g_out) return;
    // Invalid UTF-8 becomes the replacement character; the library's default handler would throw
    // on it.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    g_inEmit = true;
    std::fputs(text.c_str(), g_out);
    std::fputc('\n', g_out);
    std::fflush(g_out);
    g_inEmit = false;
}

void EventStream::ForwardLog(bool enabled) {
    if (enabled && g_logSink == 0) {
        g_logSink = Log::AddSink([](LogLevel level, const std::string& text) {
            if (!g_inEmit) Emit("log", {{"level", LogLevelName(level)}, {"text", text}});
        });
    } else if (!enabled && g_logSink != 0) {
        Log::RemoveSink(g_logSink);
        g_logSink = 0;
    }
}

}  // namespace eng
