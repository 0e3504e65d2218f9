#pragma once
// Whether the device can reach the network. The game asks every frame, so the
// interface scan is cached and repeated at most once per second of real time.
// Headless runs and tests force the answer instead of depending on the
// machine they run on.
#include <functional>
#include <optional>
#include <string_view>

namespace eng {

class Reachability {
  public:
    using Clock = std::function<double()>;  // real seconds, any origin
    using Probe = std::function<bool()>;    // one scan of the interfaces

    // Defaults: a steady real-time clock and the system's interfaces.
    explicit Reachability(Clock clock = {}, Probe probe = {});

    bool IsOnline();

    // nullopt = follow the interfaces again.
    void SetForced(std::optional<bool> online) { forced_ = online; }
    // The reachability.force setting: "auto", "online" or "offline". Anything
    // else is logged and changes nothing.
    bool SetForcedMode(std::string_view mode);

    // True when a network interface other than loopback is up with an address.
    static bool AnyInterfaceUp();

  private:
    static constexpr double kRescanSeconds = 1.0;

    Clock clock_;
    Probe probe_;
    std::optional<bool> forced_;
    std::optional<double> lastScan_;
    bool lastResult_ = false;
};

}  // namespace eng
