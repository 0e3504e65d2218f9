#pragma once
// Opens the system's network settings, where a phone would open its Wi-Fi
// settings. Headless runs only put an "open_settings" event on the stream.
// On a desktop that has GNOME's settings program on PATH it starts
// "gnome-control-center network" (an argument vector, no shell); elsewhere
// there is nothing to open and it says so in the log.
#include <string>
#include <string_view>

namespace game {

class NetworkSettingsOpener {
public:
    static constexpr const char* kProgram = "gnome-control-center";

    // True when something was opened (or, headless, announced).
    static bool Open();

    // The first executable file named program in the ':'-separated folders,
    // or empty. Empty entries and relative folders are skipped, so nothing
    // is started from the working directory.
    static std::string FindOnPath(std::string_view program, std::string_view pathVariable);
};

}  // namespace game
