/*
 * Looks for the settings program in the PATH folders itself and starts the file it found by full
 * path as a detached process. Open has three outcomes: headless it only emits an event and reports
 * success, without the program it logs and returns false, and otherwise the launch decides the
 * result.
 */
#include "game/app/NetworkSettingsOpener.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/app/AppServices.h"
#include "engine/app/EventStream.h"
#include "engine/core/Log.h"
#include "engine/platform/DetachedProcess.h"

namespace game {

// For the path "/usr/bin::bin:/opt" only /usr/bin and /opt are tried, in that order. A program
// name containing a slash is refused, since it could lead out of the listed folders.
std::string NetworkSettingsOpener::FindOnPath(std::string_view program, std::string_view pathVariable) {
    if (program.empty() || program.find('/') != std::string_view::npos) return {};
    size_t start = 0;
    // The <= lets the last entry through even when it is empty; start then becomes size + 1 and
    // ends the loop. An empty variable gives one empty entry, which is skipped.
    while (start <= pathVariable.size()) {
        size_t end = pathVariable.find(':', start);
        if (end == std::string_view::npos) end = pathVariable.size();
        std::string_view folder = pathVariable.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder.front() != '/') continue;
        std::string candidate = std::string(folder) + "/" + std::string(program);
        struct stat info {};
        // The regular-file test matters because folders usually carry the execute bit too. stat
        // follows symbolic links, so a link to a program counts.
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

bool NetworkSettingsOpener::Open() {
    if (eng::AppServices::headless()) {
        eng::EventStream::Emit("open_settings", {{"name", "network"}});
        return true;
    }
    // getenv returns null when PATH is unset, and a string_view must not be built from null.
    const char* path = std::getenv("PATH");
    std::string executable = FindOnPath(kProgram, path ? path : "");
    if (executable.empty()) {
        eng::Log::Info("This system has no network settings program to open");
        return false;
    }
    // Zero means started; any other value is an error number that strerror can put into words.
    if (int error = eng::DetachedProcess::Start(executable, {kProgram, "network"}, false)) {
        eng::Log::Error("Cannot open the network settings: " + executable + " did not start (" +
                        std::strerror(error) + ")");
        return false;
    }
    return true;
}

}  // namespace game
