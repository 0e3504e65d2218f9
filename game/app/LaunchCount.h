#pragma once
// How many times the game was launched before this launch ("OpenGameCount"
// in the preference store, 0 on the very first one). The first scene counts
// the launch on its first frame; the loading scene reads the count to pace
// its bar.
//
// The advertising component counts launches the same way once it exists;
// then the first scene stops counting here and OpenGameCount() reads that
// component's count, so a launch is counted exactly once.
namespace game {

class LaunchCount {
public:
    static constexpr const char* kPrefKey = "OpenGameCount";

    // Reads the stored count, remembers it and stores it plus one.
    static void CountThisLaunch();
    // The count read by CountThisLaunch (0 before it ran).
    static int OpenGameCount();
};

}  // namespace game
