/*
 * Gives the time in Unix seconds, from the system clock or from a virtual one moved by hand, and
 * converts local date text to the same unit.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {
namespace {
bool g_virtual = false;
double g_now = 0;
}  // namespace

double WallClock::Now() {
    if (g_virtual) return g_now;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void WallClock::SetVirtual(double startUnixSeconds) {
    g_virtual = true;
    g_now = startUnixSeconds;
}

void WallClock::SetReal() { g_virtual = false; }
void WallClock::Advance(double seconds) {
    if (g_virtual) g_now += seconds;
}

bool WallClock::ParseLocalIso(const char* text, double* unixSeconds) {
    std::tm tm{};
    // Filled only when something follows the seconds, so "12:00:00Z" yields seven fields and is
    // refused.
    char tail = 0;
    int n = std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                        &tm.tm_min, &tm.tm_sec, &tail);
    if (n != 6) return false;
    if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
        tm.tm_sec > 60)
        return false;
    // std::tm counts years from 1900 and months from 0, so 2026-01 becomes 126 and 0.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return false;
    *unixSeconds = static_cast<double>(t);
    return true;
}

}  // namespace eng
