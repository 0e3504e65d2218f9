/*
 * Spawns a program with posix_spawn and leaves a detached thread waiting for it to end.
 */
#include "engine/platform/DetachedProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace eng {

int DetachedProcess::Start(const std::string& executable, std::vector<std::string> args, bool searchPath) {
    std::vector<char*> argv;
    // These pointers lead into args, so args must stay unchanged until the spawn returns.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = searchPath ? posix_spawnp(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ)
                                 : posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The posix_spawn functions return the error number themselves and do not report through
    // errno.
    if (error != 0) return error;
    // Some programs run in the foreground as long as the player keeps them open.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so EINTR tries again; without a finished wait the ended
        // child would stay a zombie.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return 0;
}

}  // namespace eng
