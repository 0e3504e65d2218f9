#pragma once
// The sound output. Headless runs (and machines with no sound card) use a
// null device: nothing is heard, but sources still play for their clip's
// duration, so game logic that waits on sounds behaves the same.
#include <string>

namespace eng {

class AudioDevice {
public:
    // Opens SDL_mixer unless nullDevice; falls back to the null device (logged).
    static void Init(bool nullDevice);
    static void Shutdown();
    static bool IsNull();
    static bool IsOpen();
    // Holds every playing channel where it is (the app went to the
    // background), or lets them go on.
    static void SetPaused(bool paused);
    static bool paused();
    // Where clips are read from: <content>/sounds by default.
    static void SetSoundFolder(std::string folder);
    static const std::string& soundFolder();
};

}  // namespace eng
