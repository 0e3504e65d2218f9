// The user's settings file in the data folder, over the shipped settings.
#include "engine/platform/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool init = (eng::Log::SetStderrEnabled(false), true);
    (void)init;
    const std::string file = fuzzing::Scratch() + "/" + eng::Settings::kUserFileName;
    // The path is the same for each input and the write truncates, so nothing of an earlier input
    // remains.
    fuzzing::WriteFile(file, fuzzing::Text(data, size));
    eng::Settings settings;
    settings.MergeFile(file, eng::Settings::Presence::Optional);
    // Each key is read as all three types, so text that is no number also goes through the numeric
    // conversions.
    for (const char* key : {"remote_config.url", "analytics.url", "analytics.timeout", "ads.sdk_key"}) {
        settings.GetString(key);
        settings.GetInt(key);
        settings.GetFloat(key);
    }
    return 0;
}
