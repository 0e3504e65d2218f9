#pragma once
// Opens a web address with the system's opener (a browser or the store app).
// Headless, nothing leaves the process: each address goes to a sink instead
// (the event stream), so tests and demos see what a player would have opened.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class UrlOpener {
  public:
    using Sink = std::function<void(const std::string& url)>;

    // Switches to headless for good; the sink may be empty (nobody listens).
    void SetHeadlessSink(Sink sink);

    // The program and leading arguments; the address is appended as one more
    // argument. Default: xdg-open.
    void SetOpenerCommand(std::vector<std::string> command) { command_ = std::move(command); }

    // False (logged) when the address is not http(s) or the opener cannot be
    // started. Never waits for the opener.
    bool Open(const std::string& url);

    // "http://" or "https://", a host, and no spaces or control characters.
    static bool IsWebAddress(std::string_view url);

  private:
    bool Spawn(const std::string& url);

    bool headless_ = false;
    Sink sink_;
    std::vector<std::string> command_{"xdg-open"};
};

}  // namespace eng
