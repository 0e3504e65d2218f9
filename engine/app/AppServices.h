#pragma once
// The platform services of one run, set up from the command line: settings,
// the data folder, reachability and the address opener. Game code reaches
// them here rather than building its own.
#include <memory>

#include "engine/app/LaunchOptions.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"

namespace eng {

class AppServices {
public:
    static void Init(const LaunchOptions& options);
    static void Shutdown();
    static bool IsReady();

    static Settings& settings();
    static const DataFolder& dataFolder();
    static Reachability& reachability();
    static UrlOpener& urlOpener();
    static bool headless();
};

}  // namespace eng
