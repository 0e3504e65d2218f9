/*
 * Builds the simulated network's answers for one format. FromSettings starts from DesktopDefault,
 * then reads each key with the default as fallback; Checked puts the numeric ones through a range
 * rule and logs those it turns down.
 */
#include "game/platform/AdFormatSettings.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace game {
namespace {

// For example, Rewarded and "fill" give "ads.network.rewarded.fill".
std::string KeyOf(AdFormat format, const char* name) {
    return std::string("ads.network.") + AdFormatName(format) + "." + name;
}

// A float setting that must satisfy ok(); otherwise the default stays.
template <class Ok>
float Checked(const eng::Settings& settings, const std::string& key, float fallback, Ok ok,
              const char* rule) {
    float value = settings.GetFloat(key, fallback);
    // The finite test is needed beside ok(): infinity would pass a rule such as v >= 0.
    if (std::isfinite(value) && ok(value)) return value;
    eng::Log::Warning("Setting " + key + " must be " + rule + "; using " + std::to_string(fallback));
    return fallback;
}

}  // namespace

AdFormatSettings AdFormatSettings::DesktopDefault(AdFormat format) {
    // Fields a case does not set keep the initialisers of the struct, so a banner has a fill rate
    // of 1 and every format the error code 204.
    AdFormatSettings s;
    switch (format) {
        case AdFormat::Interstitial:
            s.fillRate = 0;
            s.revenue = 0.012;
            break;
        case AdFormat::Rewarded:
            s.fillRate = 1;
            s.revenue = 0.02;
            break;
        case AdFormat::AppOpen:
            s.fillRate = 0;
            s.revenue = 0.008;
            break;
        case AdFormat::Banner:
            s.latencySeconds = 0.5f;
            s.revenue = 0.0008;
            break;
        case AdFormat::Mrec:
            s.latencySeconds = 0.5f;
            s.revenue = 0.002;
            break;
    }
    return s;
}

AdFormatSettings AdFormatSettings::FromSettings(AdFormat format, const eng::Settings& settings) {
    AdFormatSettings s = DesktopDefault(format);
    s.fillRate = Checked(
        settings, KeyOf(format, "fill"), s.fillRate, [](float v) { return v >= 0 && v <= 1; },
        "between 0 and 1");
    s.latencySeconds = Checked(
        settings, KeyOf(format, "latency_seconds"), s.latencySeconds, [](float v) { return v >= 0; },
        "0 or more seconds");
    s.runSeconds = Checked(
        settings, KeyOf(format, "run_seconds"), s.runSeconds, [](float v) { return v > 0; },
        "a positive number of seconds");
    std::string revenueKey = KeyOf(format, "revenue");
    // Without the key the double default stays untouched and makes no trip through float.
    if (settings.Has(revenueKey)) {
        // A float holds 0.012 only nearly; times 1e6 it rounds to 12000, which gives 0.012 again
        // as a double.
        float revenue = Checked(
            settings, revenueKey, static_cast<float>(s.revenue), [](float v) { return v >= 0; }, "0 or more");
        // Settings hold floats; revenue is reported in whole micro-dollars.
        s.revenue = std::round(static_cast<double>(revenue) * 1e6) / 1e6;
    }
    s.errorCode = settings.GetInt(KeyOf(format, "error_code"), s.errorCode);
    return s;
}

}  // namespace game
