#include "engine/platform/UrlOpener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

extern char** environ;

namespace eng {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

void UrlOpener::SetHeadlessSink(Sink sink) {
    headless_ = true;
    sink_ = std::move(sink);
}

bool UrlOpener::IsWebAddress(std::string_view url) {
    size_t schemeLength = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
    if (schemeLength == 0) return false;
    std::string_view rest = url.substr(schemeLength);
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("Refusing to open \"" + url + "\": not an http(s) address");
        return false;
    }
    if (headless_) {
        if (sink_) sink_(url);
        return true;
    }
    return Spawn(url);
}

#ifdef __EMSCRIPTEN__
// In the browser the page stays: the address opens in a new tab.
bool UrlOpener::Spawn(const std::string& url) {
    bool opened = EM_ASM_INT(
        {
            if (typeof window == 'undefined') return 0;  // node: no browser
            var tab = window.open(UTF8ToString($0), '_blank');
            if (tab) tab.opener = null;  // the store page gets no hold on the game
            return tab ? 1 : 0;
        },
        url.c_str());
    if (!opened) Log::Error("Cannot open " + url + ": no new tab (blocked, or no browser)");
    return opened;
}
#else
bool UrlOpener::Spawn(const std::string& url) {
    if (command_.empty()) {
        Log::Error("Cannot open " + url + ": no opener command");
        return false;
    }
    // An argument vector, never a shell: the address reaches the opener as
    // one argument whatever characters it holds.
    std::vector<std::string> args = command_;
    args.push_back(url);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    // Standard output may carry the event stream; the opener and whatever it
    // starts must not write into it.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Error("Cannot open " + url + ": " + command_.front() + " did not start (" +
                   std::strerror(error) + ")");
        return false;
    }
    // Some openers run the browser in the foreground; reap off the main loop.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
#endif

}  // namespace eng
