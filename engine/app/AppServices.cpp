/*
 * Keeps the run's platform services in one heap-allocated state that the static accessors reach
 * through Get(). Init builds a fresh state and fills it in order, data folder before settings and
 * settings before reachability. An accessor used without Init gets a default state instead, and
 * Shutdown destroys whichever exists, so references handed out earlier dangle after either call.
 */
#include "engine/app/AppServices.h"

#include <optional>

#include "engine/app/EventStream.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveSync.h"

namespace eng {
namespace {

struct ServicesState {
    Settings settings;
    std::optional<DataFolder> dataFolder;
    Reachability reachability;
    UrlOpener urlOpener;
    bool headless = false;
    bool ready = false;
};

std::unique_ptr<ServicesState>& S() {
    static std::unique_ptr<ServicesState> s;
    return s;
}

ServicesState& Get() {
    if (!S()) {
        // Tests and tools may use the services without a command line.
        S() = std::make_unique<ServicesState>();
        // Leaves ready false, so IsReady() still tells this fallback from a state that Init has
        // set up.
        S()->dataFolder = DataFolder::Open({});
    }
    return *S();
}

}  // namespace

void AppServices::Init(const LaunchOptions& options) {
    // Installed before it is filled, so an accessor called during the steps below reaches this
    // state and does not build a fallback.
    S() = std::make_unique<ServicesState>();
    ServicesState& s = *S();
    s.headless = options.headless;
    s.dataFolder = DataFolder::Open(options.dataDir);
    // Each setting becomes one "key=value" string.
    std::vector<std::string> overrides;
    for (auto& [k, v] : options.settings) overrides.push_back(k + "=" + v);
    s.settings.Load(Settings::ContentFile(), s.dataFolder->PathFor(Settings::kUserFileName), overrides);

    s.reachability.SetForcedMode(s.settings.GetString("reachability.force", "auto"));
    // Headless runs are online unless told otherwise, so tests never depend
    // on the machine's network.
    if (options.online) {
        s.reachability.SetForced(*options.online);
    } else if (options.headless) {
        s.reachability.SetForced(true);
    }
    if (options.headless) {
        s.urlOpener.SetHeadlessSink([](const std::string& url) { EventStream::Emit("open_url", {{"url", url}}); });
    }
    SaveSync::Install();
    s.ready = true;
}

void AppServices::Shutdown() { S().reset(); }
bool AppServices::IsReady() { return S() && S()->ready; }
Settings& AppServices::settings() { return Get().settings; }
const DataFolder& AppServices::dataFolder() { return *Get().dataFolder; }
Reachability& AppServices::reachability() { return Get().reachability; }
UrlOpener& AppServices::urlOpener() { return Get().urlOpener; }
bool AppServices::headless() { return Get().headless; }

}  // namespace eng
