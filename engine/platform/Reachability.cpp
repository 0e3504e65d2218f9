/*
 * Answers whether the device is online from three sources in order: a forced value, the cached
 * result of the last scan, and a fresh scan through the probe. SetForcedMode writes the forced
 * value that IsOnline tests first. A forced answer touches neither clock nor cache, so after a
 * return to auto an earlier result may serve until it ages out.
 */
#include "engine/platform/Reachability.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

Reachability::Reachability(Clock clock, Probe probe) : clock_(std::move(clock)), probe_(std::move(probe)) {
    if (!clock_) {
        clock_ = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    }
    if (!probe_) probe_ = &Reachability::AnyInterfaceUp;
}

bool Reachability::IsOnline() {
    if (forced_) return *forced_;
    double now = clock_();
    // With a scan at 10.0, a call at 10.9 reuses its result and one at 11.0 scans again. A time
    // before the last scan also rescans; otherwise a clock that jumped back would hold the old
    // answer until it caught up.
    if (!lastScan_ || now - *lastScan_ >= kRescanSeconds || now < *lastScan_) {
        lastResult_ = probe_();
        lastScan_ = now;
    }
    return lastResult_;
}

bool Reachability::SetForcedMode(std::string_view mode) {
    if (mode == "auto") {
        forced_.reset();
    } else if (mode == "online") {
        forced_ = true;
    } else if (mode == "offline") {
        forced_ = false;
    } else {
        Log::Error("Reachability mode \"" + std::string(mode) + "\" is not auto, online or offline");
        return false;
    }
    return true;
}

#ifdef __EMSCRIPTEN__
// The browser knows better than the interfaces it hides: navigator.onLine,
// which its online and offline events keep current. Node has no navigator.
bool Reachability::AnyInterfaceUp() {
    return EM_ASM_INT({ return typeof navigator == 'undefined' || navigator.onLine ? 1 : 0; }) != 0;
}
#else
bool Reachability::AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    // On failure there is no list to free, and the device counts as offline.
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* it = list; it && !up; it = it->ifa_next) {
        // Link-layer entries carry no address a connection could use.
        bool hasAddress =
            it->ifa_addr && (it->ifa_addr->sa_family == AF_INET || it->ifa_addr->sa_family == AF_INET6);
        up = hasAddress && (it->ifa_flags & IFF_UP) && !(it->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}
#endif

}  // namespace eng
