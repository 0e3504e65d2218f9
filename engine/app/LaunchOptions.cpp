/*
 * Reads the command line in one pass from left to right into a LaunchOptions value. Flags are set
 * at once, options with a value also take the next word, and the first thing that does not fit
 * ends the parse with a message. Repeated --pref and --set options add up in the order given,
 * while for the others the last one counts. File and folder names are stored as text and not
 * opened here.
 */
#include "engine/app/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/NumberText.h"
#include "engine/core/WallClock.h"

namespace eng {
namespace {

// Splits at the first '=', so "a=b=c" gives "a" and "b=c". The value may be empty, as in "a=", but
// the key may not.
bool SplitKeyValue(const std::string& text, std::string* key, std::string* value) {
    size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    *key = text.substr(0, eq);
    *value = text.substr(eq + 1);
    return true;
}

template <class T>
bool ParseNumber(const std::string& text, T* out) {
    // from_chars must use up the whole text, so "12x" and "" fail, as does a number too large for
    // T. It takes no leading space or '+', and for an unsigned T no '-', which is how "--seed -1"
    // is turned down.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *out);
    return ec == std::errc{} && ptr == end;
}

}  // namespace

const char* LaunchOptions::Usage() {
    return "usage: pawhaven [--headless] [--data-dir DIR] [--seed N] [--clock ISO-LOCAL-TIME]\n"
           "                [--script FILE|-] [--seconds S] [--screenshot-dir DIR]\n"
           "                [--events FILE|-] [--online|--offline] [--pref KEY=VALUE]...\n"
           "                [--set KEY=VALUE]...\n"
           "       pawhaven --help\n";
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string* error) {
    LaunchOptions o;
    auto fail = [&](const std::string& message) -> std::optional<LaunchOptions> {
        *error = message;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on so that the loop does not read the value as an option. The next word is taken
        // whatever it looks like: "--script --headless" names a script called "--headless".
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size()) return false;
            *out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // The loop goes on after this, so a bad argument further along still fails the whole
            // line.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--online" || a == "--offline") {
            // Stays unset when neither flag is given, which keeps "not asked for" apart from
            // "offline".
            o.online = a == "--online";
        } else if (a == "--data-dir" || a == "--script" || a == "--screenshot-dir" || a == "--events" ||
                   a == "--clock" || a == "--seed" || a == "--seconds" || a == "--pref" || a == "--set") {
            if (!value(&v)) return fail(a + " needs a value");
            // An empty folder name would quietly mean the real per-user one.
            if (v.empty()) return fail(a + " needs a value, got an empty one");
            if (a == "--data-dir") {
                o.dataDir = v;
            } else if (a == "--script") {
                o.script = v;
            } else if (a == "--screenshot-dir") {
                o.screenshotDir = v;
            } else if (a == "--events") {
                o.events = v;
            } else if (a == "--clock") {
                // Used only to prove that the text parses; the option keeps the text itself.
                double t;
                if (!WallClock::ParseLocalIso(v.c_str(), &t)) return fail("--clock wants YYYY-MM-DDTHH:MM:SS, got " + v);
                o.clock = v;
                o.clockGiven = true;
            } else if (a == "--seed") {
                if (!ParseNumber(v, &o.seed)) return fail("--seed wants a non-negative integer, got " + v);
                o.seedGiven = true;
            } else if (a == "--seconds") {
                std::optional<double> seconds = NumberText::ToDouble(v);
                // The finite test is needed for NaN, which would pass the "< 0" comparison.
                if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
                    return fail("--seconds wants a non-negative number, got " + v);
                o.seconds = *seconds;
            } else if (a == "--pref") {
                std::string key, num;
                int n = 0;
                // "level=3" stores the pair level and 3, while "level=" and "level=high" fail
                // because the right side must be an int.
                if (!SplitKeyValue(v, &key, &num) || !ParseNumber(num, &n))
                    return fail("--pref wants KEY=INTEGER, got " + v);
                o.prefs.emplace_back(key, n);
            } else {
                std::string key, val;
                if (!SplitKeyValue(v, &key, &val)) return fail("--set wants KEY=VALUE, got " + v);
                o.settings.emplace_back(key, val);
            }
        } else {
            return fail("unknown argument " + a);
        }
    }
    return o;
}

}  // namespace eng
