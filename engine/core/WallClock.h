#pragma once
// The wall clock (advert capping, notification dates). Real by default;
// headless runs make it virtual and advance it with game frames.
#include <cstdint>

namespace eng {

class WallClock {
public:
    // Seconds since the Unix epoch, with fractions.
    static double Now();
    static void SetVirtual(double startUnixSeconds);
    static void SetReal();
    static void Advance(double seconds);  // no-op on the real clock

    // "2026-01-01T12:00:00" read as local time (TZ). Returns false when malformed.
    static bool ParseLocalIso(const char* text, double* unixSeconds);
};

}  // namespace eng
