#include "game/app/NetworkSettingsOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/app/AppServices.h"
#include "engine/app/EventStream.h"
#include "engine/core/Log.h"

extern char** environ;

namespace game {
namespace {

bool Spawn(const std::string& executable, std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Standard output may carry the event stream; the settings program must not write into it.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int error = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        eng::Log::Error("Cannot open the network settings: " + executable + " did not start (" +
                        std::strerror(error) + ")");
        return false;
    }
    // The settings window stays open as long as the player likes; reap it off the main loop.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

std::string NetworkSettingsOpener::FindOnPath(std::string_view program, std::string_view pathVariable) {
    if (program.empty() || program.find('/') != std::string_view::npos) return {};
    size_t start = 0;
    while (start <= pathVariable.size()) {
        size_t end = pathVariable.find(':', start);
        if (end == std::string_view::npos) end = pathVariable.size();
        std::string_view folder = pathVariable.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder.front() != '/') continue;
        std::string candidate = std::string(folder) + "/" + std::string(program);
        struct stat info {};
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
    const char* path = std::getenv("PATH");
    std::string executable = FindOnPath(kProgram, path ? path : "");
    if (executable.empty()) {
        eng::Log::Info("This system has no network settings program to open");
        return false;
    }
    return Spawn(executable, {kProgram, "network"});
}

}  // namespace game
