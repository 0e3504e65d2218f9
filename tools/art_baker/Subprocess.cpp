/*
 * Starts a child with its stderr tied to a pipe, reads that pipe to its end and only then collects
 * the exit status. The order matters: waiting first could hang for good, since a child that fills
 * the pipe blocks until someone reads.
 */
#include "tools/art_baker/Subprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace artbaker {

SubprocessResult RunSubprocess(const std::vector<std::string>& argv) {
    SubprocessResult result;
    if (argv.empty()) return result;

    // Close-on-exec on both ends: children started by other threads at the same time
    // must not inherit the write end, or our read would wait for them to exit as well.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        result.errorOutput = std::string("pipe: ") + std::strerror(errno);
        return result;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The copy made by dup2 does not inherit close-on-exec, so stderr stays open in the child
    // while both pipe ends close.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    const int spawnError = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end before reading, or read would never report end of file.
    close(pipeFds[1]);
    if (spawnError != 0) {
        close(pipeFds[0]);
        result.errorOutput = "cannot run " + argv[0] + ": " + std::strerror(spawnError);
        return result;
    }
    result.started = true;

    char buffer[4096];
    for (;;) {
        // A return of 0 means every writer has closed; an interrupted read is simply tried again.
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0) {
            result.errorOutput.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipeFds[0]);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace artbaker
