#pragma once
// The game executable driven one script command at a time through its
// standard input, reading its event stream as it goes. Between commands the
// game waits for the next line, so a test can stop it at an exact moment
// (SIGKILL, as a phone would kill the app) and start it again on the same
// data folder.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/TempDir.h"

namespace e2e {

using nlohmann::json;

class LiveGame {
public:
    explicit LiveGame(const TempDir& dir, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {std::string(PH_BINARY_DIR) + "/pawhaven", "--headless", "--seed", "7",
                                         "--data-dir", dir.path(), "--screenshot-dir", dir / "shots",
                                         "--script", "-", "--events", "-"};
        args.insert(args.end(), extra.begin(), extra.end());
        int toGame[2], fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            for (int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1], null}) close(fd);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(toGame[0]);
        close(fromGame[1]);
        in_ = toGame[1];
        out_ = fromGame[0];
    }
    ~LiveGame() {
        if (pid_ > 0 && !exited_) Kill();
        if (in_ >= 0) close(in_);
        if (out_ >= 0) close(out_);
    }
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;

    // Sends one command and reads events until the game reports it done
    // (true) or failed, exited or went quiet for timeoutSeconds (false).
    bool Run(const std::string& command, double timeoutSeconds = 120) {
        const int line = ++line_;
        std::string text = command + "\n";
        if (in_ < 0 || write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return false;
        auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(timeoutSeconds));
        for (;;) {
            std::optional<json> e = NextEvent(deadline);
            if (!e) return false;
            if ((*e)["kind"] == "done" && (*e)["line"] == line) return true;
            if ((*e)["kind"] == "error" && (*e)["line"] == line) return false;
        }
    }

    // Ends the process at once, as the system kills an app.
    void Kill() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        exited_ = true;
    }
    // Ends the script and returns the exit code.
    int Finish() {
        close(in_);
        in_ = -1;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (NextEvent(deadline)) {
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Every event read so far, in order.
    const std::vector<json>& events() const { return events_; }
    // The tree of the last `dump` event.
    json LastDump() const {
        for (auto it = events_.rbegin(); it != events_.rend(); ++it)
            if ((*it)["kind"] == "dump") return (*it)["tree"];
        return {};
    }

private:
    std::optional<json> NextEvent(std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                json e = json::parse(buffer_.substr(0, end), nullptr, false);
                buffer_.erase(0, end + 1);
                if (e.is_discarded()) continue;
                events_.push_back(e);
                return e;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd fd{out_, POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char chunk[4096];
            ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    int line_ = 0;
    bool exited_ = false;
    std::string buffer_;
    std::vector<json> events_;
};

}  // namespace e2e
