#pragma once
// Touches, keys and typed text, gathered once a frame at the loop's input
// stage from SDL events and from injections (scripts, tests).
//
// Phases: a finger is Began on its first frame, then Moved or Stationary, and
// Ended or Canceled on its last. Several changes of one finger within a frame
// merge (down then move is Began at the new place); a change that cannot
// merge (up in the frame of the down) waits for the next frame, so every
// down and up is seen.
#include <SDL.h>

#include <string>

#include "engine/core/Event.h"
#include "engine/input/Touch.h"

namespace eng {

class Input {
public:
    // Starts the input stage hook (shared: every Init needs a Shutdown).
    static void Init();
    static void Shutdown();

    static int touchCount();
    static const Touch& GetTouch(int index);
    static const Touch* FindTouch(int fingerId);

    // canvasPosition is in canvas reference units, 1080 x 1920 with y down from
    // the top-left of the 9:16 viewport (as scripts give positions). Applied at
    // the next input stage.
    static void InjectTouch(int fingerId, TouchPhase phase, Vec2 canvasPosition);
    static void InjectTouchPixels(int fingerId, TouchPhase phase, Vec2 screenPixels);
    // A press and release, seen as down on the next frame.
    static void InjectKey(SDL_Keycode key);
    static void InjectText(const std::string& text);

    static bool GetKeyDown(SDL_Keycode key);  // pressed this frame
    static const std::string& inputString();  // typed this frame, UTF-8
    static Event<SDL_Keycode>& onKeyDown();

    // The app going to the background (true: the window minimised, or the
    // system sending us away) and coming back (false); raised once a change.
    static Event<bool>& onApplicationPause();
    static bool applicationPaused();
    // What those window and app events do; scripts and tests call it too.
    static void SetApplicationPaused(bool paused);

    // The input stage: ages last frame's touches, reads SDL events when SDL
    // runs, applies injections.
    static void Update();
    static void HandleEvent(const SDL_Event& event);
    static void Reset();
};

}  // namespace eng
