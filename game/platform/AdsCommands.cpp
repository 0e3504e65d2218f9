/*
 * Adds the script commands "ads" and "app". Each parser checks its arguments first and returns
 * nullopt when they do not fit; otherwise it returns a task that makes the change when it is run.
 * The "ads" task writes into the settings of the shared simulated network, the "app" task sets the
 * paused state of the input system.
 */
#include "game/platform/AdsCommands.h"

#include "engine/app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "game/platform/SimulatedAdNetwork.h"

namespace game {
namespace {

using Args = std::vector<std::string>;
using Task = eng::ScriptRunner::Task;

constexpr const char* kAdsSynopsis =
    "FORMAT fill [RATE]|fail CODE|latency S (FORMAT: interstitial, rewarded, banner, mrec, appopen)";

std::optional<Task> Ads(const Args& a, const std::string&, std::string*) {
    // The size is tested before a[0] and a[1] are read; too few arguments leave the format empty
    // and so fail below.
    std::optional<AdFormat> format = a.size() >= 2 ? AdFormatFromName(a[0]) : std::nullopt;
    const std::string mode = a.size() >= 2 ? a[1] : "";
    float value = 0;
    int code = 0;
    bool ok = false;
    if (format && mode == "fill") {
        // The rate for a bare "fill"; "fill 0.25" overwrites it.
        value = 1;
        ok = a.size() == 2 ||
             (a.size() == 3 && eng::ScriptRunner::ParseFloat(a[2], &value) && value >= 0 && value <= 1);
    } else if (format && mode == "fail") {
        ok = a.size() == 3 && eng::ScriptRunner::ParseInt(a[2], &code);
    } else if (format && mode == "latency") {
        ok = a.size() == 3 && eng::ScriptRunner::ParseFloat(a[2], &value) && value >= 0;
    }
    if (!ok) return std::nullopt;
    // Everything is captured by value, so the task does not depend on the argument list.
    return [f = *format, mode, value, code](int) {
        AdFormatSettings& s = SimulatedAdNetwork::Shared().settings(f);
        if (mode == "fill") {
            s.fillRate = value;
        } else if (mode == "fail") {
            // No load fills at rate 0, so "fail 3" makes each one report code 3.
            s.fillRate = 0;
            s.errorCode = code;
        } else {
            s.latencySeconds = value;
        }
        return eng::ScriptStatus::Ok();
    };
}

std::optional<Task> App(const Args& a, const std::string&, std::string*) {
    if (a.size() != 1 || (a[0] != "background" && a[0] != "foreground")) return std::nullopt;
    bool background = a[0] == "background";
    return [background](int) {
        eng::Input::SetApplicationPaused(background);
        return eng::ScriptStatus::Ok();
    };
}

}  // namespace

void AdsCommands::Register() {
    eng::ScriptRunner::Register("ads", kAdsSynopsis, Ads);
    eng::ScriptRunner::Register("app", "background|foreground", App);
}

}  // namespace game
