#pragma once
// Runs a script of commands in lockstep with the headless game: the game
// advances only while a command runs, and reading the next command takes no
// game time. After each command the event stream carries {"kind": "done",
// "line": N} or {"kind": "error", "line": N, "message": ...}.
//
// Modules add their commands with Register; a command is a task ticked once
// per frame (before the frame runs) until it reports Done or an error. The
// same table answers --help, so the list printed is the list that runs.
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

struct ScriptStatus {
    enum Kind { Running, Done, Failed } kind = Done;
    std::string message;
    static ScriptStatus Run() { return {Running, {}}; }
    static ScriptStatus Ok() { return {Done, {}}; }
    static ScriptStatus Fail(std::string m) { return {Failed, std::move(m)}; }
};

class ScriptRunner {
public:
    // Called once per frame; frame counts the frames since the command began
    // (0 on the first call, before any frame of the command ran).
    using Task = std::function<ScriptStatus(int frame)>;
    // Parses the arguments; returns a task, or nullopt with an error message.
    using Command = std::function<std::optional<Task>(const std::vector<std::string>& args,
                                                      const std::string& rest, std::string* error)>;

    // synopsis: the arguments as a script writer types them ("X Y [FINGER]");
    // a command whose parser fails without a message reports "NAME SYNOPSIS".
    static void Register(const std::string& name, const std::string& synopsis, Command command);
    static bool Has(const std::string& name);
    // Every registered command, one indented "NAME SYNOPSIS" line each, by name.
    static std::string CommandList();

    // The game tells the runner which screens are active, for wait-until screen.
    static void SetScreenQuery(std::function<bool(const std::string& id)> isActive);

    // Runs the whole script; returns the exit code: 0 at its end or quit,
    // 1 on a failing command, 2 when maxFrames ran out first (maxFrames < 0: none).
    static int Run(std::istream& in, int maxFrames);

    // Every event put on the stream, so wait-until event can see it.
    static void NoteEvent(const nlohmann::json& event);
    static void RegisterBuiltins();

    static std::vector<std::string> Split(const std::string& line);
    static bool ParseFloat(const std::string& s, float* out);
    // Seconds as frames at 60 a second; false when negative, not finite or
    // longer than kMaxSeconds (about eleven days), so the count always fits.
    static constexpr float kMaxSeconds = 1e6f;
    static bool ParseSeconds(const std::string& s, int* frames);
    static bool ParseInt(const std::string& s, int* out);
};

}  // namespace eng
