/*
 * Reads a script line by line, finds the command by its first word and calls the task its parser
 * returns, stepping the headless driver one frame between calls until it is done or fails. The
 * command table and the recent events sit in one shared state. EventStream::Emit passes each event
 * to NoteEvent, also while a task runs, and wait-until searches that list. Run returns 0 at the
 * end of the script, 1 for a bad or failed line, 2 when the frames run out, and the loop's exit
 * code after a quit.
 */
#include "engine/app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/app/EventStream.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Loop.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

struct Entry {
    std::string synopsis;
    ScriptRunner::Command parse;
};

struct RunnerState {
    std::map<std::string, Entry> commands;
    std::function<bool(const std::string&)> screenActive;
    // Recent events with their sequence numbers. A wait-until event also sees
    // what the command before it caused (a drag that completes a step).
    std::vector<std::pair<uint64_t, nlohmann::json>> recentEvents;
    uint64_t nextSeq = 0;
    // First sequence number of the running command and of the one before it. Being numbers and not
    // list positions, they stay right when NoteEvent drops old entries.
    uint64_t currentStart = 0, previousStart = 0;
};

// Created on first use, so commands can be registered without depending on the order in which
// globals are built.
RunnerState& S() {
    static RunnerState s;
    return s;
}

// 30 seconds at 60 frames a second, 1800 frames.
constexpr int kDefaultTimeoutFrames = 30 * 60;

}  // namespace

void ScriptRunner::Register(const std::string& name, const std::string& synopsis, Command command) {
    // Registering a name again replaces the earlier command.
    S().commands[name] = {synopsis, std::move(command)};
}
bool ScriptRunner::Has(const std::string& name) { return S().commands.count(name) > 0; }

std::string ScriptRunner::CommandList() {
    std::string out;
    for (const auto& [name, entry] : S().commands)
        out += "  " + name + (entry.synopsis.empty() ? "" : " " + entry.synopsis) + "\n";
    return out;
}
void ScriptRunner::SetScreenQuery(std::function<bool(const std::string&)> isActive) {
    S().screenActive = std::move(isActive);
}

// Old events go in bulk: at 4097 entries the oldest 2048 are erased, 2049 stay and the new one
// makes 2050. An erase at the front on each event would shift the list every time.
void ScriptRunner::NoteEvent(const nlohmann::json& event) {
    auto& events = S().recentEvents;
    // Only wait-until reads these; keep the list from growing without bound.
    if (events.size() > 4096) events.erase(events.begin(), events.begin() + 2048);
    events.emplace_back(S().nextSeq++, event);
}

std::vector<std::string> ScriptRunner::Split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream ss(line);
    std::string tok;
    while (ss >> tok) out.push_back(tok);
    return out;
}

bool ScriptRunner::ParseFloat(const std::string& s, float* out) {
    std::optional<float> value = NumberText::ToFloat(s);
    // Infinity and NaN count as bad input, and out keeps its old value on failure.
    if (!value || !std::isfinite(*value)) return false;
    *out = *value;
    return true;
}

// Turns seconds into frames at 60 a second, rounded to the nearest: "0.5" gives 30, "0.01" gives 1
// and "0.005" gives 0. On failure frames is left as it was.
bool ScriptRunner::ParseSeconds(const std::string& s, int* frames) {
    float seconds = 0;
    if (!ParseFloat(s, &seconds) || seconds < 0 || seconds > kMaxSeconds) return false;
    *frames = static_cast<int>(std::lround(seconds * 60.0));
    return true;
}

// The whole word must be an integer in range, so "3.5", "+3" and "" fail.
bool ScriptRunner::ParseInt(const std::string& s, int* out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, *out);
    return ec == std::errc{} && p == end;
}

void ScriptRunner::RegisterBuiltins() {
    Register(
        "wait", "S",
        [](const std::vector<std::string>& a, const std::string&, std::string* err) -> std::optional<Task> {
            int frames = 0;
            if (a.size() != 1 || !ParseSeconds(a[0], &frames)) {
                *err = "wait wants S (seconds, 0 to " + std::to_string(int(kMaxSeconds)) + ")";
                return std::nullopt;
            }
            // For "wait 0.5" calls 0 to 29 ask for another frame and call 30 finishes, after 30
            // steps. "wait 0" ends without a step.
            return [frames](int f) { return f >= frames ? ScriptStatus::Ok() : ScriptStatus::Run(); };
        });
    Register(
        "wait-until", "screen ID [TIMEOUT] | event KIND [NAME] [TIMEOUT]",
        [](const std::vector<std::string>& a, const std::string&, std::string* err) -> std::optional<Task> {
            if (a.size() >= 2 && a[0] == "screen") {
                int limit = kDefaultTimeoutFrames;
                if (a.size() > 3 || (a.size() == 3 && !ParseSeconds(a[2], &limit))) {
                    *err = "wait-until screen ID [TIMEOUT]";
                    return std::nullopt;
                }
                std::string id = a[1];
                return [id, limit](int f) {
                    // Tested before the limit, so a screen that becomes active on the last frame
                    // still counts and a TIMEOUT of 0 means one look. With no query installed the
                    // command can only time out.
                    if (S().screenActive && S().screenActive(id)) return ScriptStatus::Ok();
                    if (f >= limit) return ScriptStatus::Fail("timed out waiting for screen " + id);
                    return ScriptStatus::Run();
                };
            }
            if (a.size() >= 2 && a[0] == "event") {
                std::string kind = a[1];
                std::string name;
                int limit = kDefaultTimeoutFrames;
                float number = 0;
                // A third word that reads as a number is the timeout, else the name.
                bool timeoutOk = true;
                if (a.size() == 3 && ParseFloat(a[2], &number)) {
                    // "event KIND 5" waits up to 300 frames. "-1" also reads as a number, so it is
                    // refused as a timeout and not taken for a name.
                    timeoutOk = ParseSeconds(a[2], &limit);
                } else if (a.size() == 3) {
                    name = a[2];
                } else if (a.size() == 4) {
                    name = a[2];
                    timeoutOk = ParseSeconds(a[3], &limit);
                }
                if (a.size() > 4 || !timeoutOk) {
                    *err = "wait-until event KIND [NAME] [TIMEOUT]";
                    return std::nullopt;
                }
                return [kind, name, limit](int f) {
                    for (auto& [seq, e] : S().recentEvents) {
                        // Skips events older than the start of the command before this one, so an
                        // early event of the same kind does not end the wait at once.
                        if (seq < S().previousStart || e.value("kind", "") != kind) continue;
                        if (name.empty()) return ScriptStatus::Ok();
                        // NAME may match any one of these string fields; an event without them
                        // does not match.
                        for (const char* key : {"name", "screen", "format", "key"})
                            if (e.contains(key) && e[key].is_string() && e[key] == name)
                                return ScriptStatus::Ok();
                    }
                    if (f >= limit)
                        return ScriptStatus::Fail("timed out waiting for event " + kind + " " + name);
                    return ScriptStatus::Run();
                };
            }
            // No message is set, so Run shows the synopsis instead.
            return std::nullopt;
        });
    Register("quit", "",
             [](const std::vector<std::string>&, const std::string&, std::string*) -> std::optional<Task> {
                 return [](int) {
                     // Run sees the request right after this task is done and returns, so later
                     // lines are not read.
                     Loop::RequestQuit(0);
                     return ScriptStatus::Ok();
                 };
             });
}

// A negative maxFrames means no limit. Otherwise it is compared with the total frame count, which
// includes frames run before this call.
int ScriptRunner::Run(std::istream& in, int maxFrames) {
    if (!Has("wait")) RegisterBuiltins();
    std::string line;
    int lineNo = 0;
    auto outOfTime = [&] { return maxFrames >= 0 && Time::frameCount() >= maxFrames; };
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the numbers in messages match the script.
        ++lineNo;
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string body = line.substr(first);
        while (!body.empty() && (body.back() == '\r' || body.back() == ' ')) body.pop_back();
        // Only a space ends the name: "wait 2" gives "wait" and "2", while a tab would stay part
        // of the name. Without a space the name is the whole line and rest is empty.
        size_t space = body.find(' ');
        std::string name = body.substr(0, space);
        std::string rest = space == std::string::npos ? "" : body.substr(space + 1);
        auto fail = [&](const std::string& message) {
            EventStream::Emit("error", {{"line", lineNo}, {"message", message}});
            std::fprintf(stderr, "pawhaven: script line %d: %s\n", lineNo, message.c_str());
            return 1;
        };
        auto it = S().commands.find(name);
        if (it == S().commands.end()) return fail("unknown command " + name);
        std::string error;
        std::optional<Task> task = it->second.parse(Split(rest), rest, &error);
        if (!task) return fail(error.empty() ? name + " " + it->second.synopsis : error);

        // Shift the old start before overwriting it. If a drag began at event 40 and the
        // wait-until after it begins at 47, previousStart is 40 and the wait can match what the
        // drag caused.
        S().previousStart = S().currentStart;
        S().currentStart = S().nextSeq;
        for (int frame = 0;; ++frame) {
            // The task is called before any step, so one that finishes on frame 0 costs no frame.
            // For the same reason the limit is tested only when another frame is needed.
            ScriptStatus st = (*task)(frame);
            if (st.kind == ScriptStatus::Failed) return fail(st.message);
            if (st.kind == ScriptStatus::Done) break;
            if (outOfTime()) return 2;
            HeadlessDriver::Step();
        }
        EventStream::Emit("done", {{"line", lineNo}});
        // Also catches a quit requested by something else during the command, but only once that
        // command is done.
        if (Loop::quitRequested()) return Loop::exitCode();
    }
    return 0;
}

}  // namespace eng
