/*
 * Turns script words into touches, text, key presses and screenshots. Parsers read the arguments
 * up front and return a task; gestures share Stroke, which spreads one touch over several frames,
 * and single-step commands share OnFirstFrame. Commands that name a node resolve it on frame 0 and
 * keep the canvas point they got, so a node that moves afterwards is not followed. A finger put
 * down by one command stays down in Input for later move and up commands.
 */
#include "engine/app/InputCommands.h"

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <system_error>
#include <string>

#include "engine/app/NodePoint.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

using Args = std::vector<std::string>;
using Task = ScriptRunner::Task;
using Parsed = std::optional<Task>;

// Set by RegisterInputCommands and read while a screenshot line is parsed, so a task already built
// keeps its path.
std::string g_screenshotDir = ".";

// Far off the canvas, yet small enough to stay exact through every
// conversion to screen pixels.
constexpr float kMaxCoordinate = 1e6f;

// Reads count numbers from a[from] on into out, which must have room for them. On failure the
// first few may already be written, so callers must not use out then.
bool Coordinates(const Args& a, size_t from, size_t count, float* out) {
    if (a.size() < from + count) return false;
    for (size_t i = 0; i < count; ++i)
        if (!ScriptRunner::ParseFloat(a[from + i], &out[i]) || std::fabs(out[i]) > kMaxCoordinate) return false;
    return true;
}

// "FINGER X Y".
bool FingerAndPoint(const Args& a, int* finger, Vec2* p) {
    float xy[2];
    if (a.size() != 3 || !ScriptRunner::ParseInt(a[0], finger) || !Coordinates(a, 1, 2, xy)) return false;
    *p = {xy[0], xy[1]};
    return true;
}

// A command done on its first frame and over on the next: `act` runs once,
// and what it returns, when not empty, fails the command.
Task OnFirstFrame(std::function<std::string()> act) {
    // Run on frame 0 makes the runner step one frame before it asks again, so the next command
    // starts after the loop has had a frame with the input.
    return [act = std::move(act)](int f) {
        if (f > 0) return ScriptStatus::Ok();
        std::string failure = act();
        return failure.empty() ? ScriptStatus::Run() : ScriptStatus::Fail(failure);
    };
}

// S [HOLD] at a[from] (and a[from + 1] when present) as frames.
bool Durations(const Args& a, size_t from, int* frames, int* hold) {
    *hold = 0;
    // a[from] must exist, so callers check the word count first. Without a HOLD word the size test
    // ends the expression and hold stays 0.
    return ScriptRunner::ParseSeconds(a[from], frames) &&
           (a.size() == from + 1 || ScriptRunner::ParseSeconds(a[from + 1], hold));
}

// A finger going down at `from`, moving in a straight line to `to` over
// `frames` frames, resting `hold` frames, then lifting.
Task Stroke(int finger, Vec2 from, Vec2 to, int frames, int hold) {
    // With frames 3 and hold 2 the finger goes down on frame 0, moves on 1 to 3, rests on 4 and 5,
    // lifts on 6, and the task is done on 7. The extra call after the lift gives the loop a frame
    // with it before the next command.
    return [=](int f) {
        if (f == 0) {
            Input::InjectTouch(finger, TouchPhase::Began, from);
        } else if (f <= frames) {
            // f is at least 1 here and no more than frames, so the division is never by zero. With
            // frames 4, t runs 0.25, 0.5, 0.75, 1.
            float t = static_cast<float>(f) / static_cast<float>(frames);
            Input::InjectTouch(finger, TouchPhase::Moved, from + (to - from) * t);
        } else if (f <= frames + hold) {
            // Resting: the finger stays down where it is.
        } else if (f == frames + hold + 1) {
            Input::InjectTouch(finger, TouchPhase::Ended, to);
        } else {
            return ScriptStatus::Ok();
        }
        return ScriptStatus::Run();
    };
}

// Resolves a node path when the command runs, not when it is read.
std::optional<NodePoint> NodeAt(const std::string& path, std::string* error) {
    GameObject* node = GameObject::Find(path);
    if (!node) {
        *error = "no node at " + path;
        return std::nullopt;
    }
    // Tested before the position, because PointOfNode reports an inactive node as not on screen
    // and the message would then give the wrong reason.
    if (!node->activeInHierarchy()) {
        *error = "node " + path + " is inactive";
        return std::nullopt;
    }
    auto p = PointOfNode(*node);
    // Covers both a node that cannot be placed at all and one whose point lies outside the
    // viewport.
    if (!p || !p->onScreen) {
        *error = "node " + path + " is off screen";
        return std::nullopt;
    }
    return p;
}

// FINGER is optional and defaults to 0; a third word that is not an integer makes the line
// invalid.
Parsed Tap(const Args& a, const std::string&, std::string*) {
    float xy[2];
    int finger = 0;
    if ((a.size() != 2 && a.size() != 3) || !Coordinates(a, 0, 2, xy) ||
        (a.size() == 3 && !ScriptRunner::ParseInt(a[2], &finger)))
        return std::nullopt;
    Vec2 p{xy[0], xy[1]};
    // Down on one frame, up two frames later.
    return Stroke(finger, p, p, 0, 1);
}

// Leaves the finger down when the command ends; a later up with the same number lifts it.
Parsed Down(const Args& a, const std::string&, std::string*) {
    int finger = 0;
    Vec2 p;
    if (!FingerAndPoint(a, &finger, &p)) return std::nullopt;
    return OnFirstFrame([=] {
        Input::InjectTouch(finger, TouchPhase::Began, p);
        return std::string();
    });
}

// A finger held on a node, for pictures of what the finger holds.
Parsed DownNode(const Args& a, const std::string&, std::string*) {
    int finger = 0;
    if (a.size() != 2 || !ScriptRunner::ParseInt(a[0], &finger)) return std::nullopt;
    std::string path = a[1];
    return OnFirstFrame([=] {
        std::string e;
        auto p = NodeAt(path, &e);
        if (p) Input::InjectTouch(finger, TouchPhase::Began, p->canvas);
        // NodeAt fills e only when it finds no usable point, so an empty e doubles as success for
        // OnFirstFrame.
        return e;
    });
}

std::string NotDown(int finger) { return "finger " + std::to_string(finger) + " is not down"; }

Parsed Move(const Args& a, const std::string&, std::string*) {
    int finger = 0;
    Vec2 p;
    if (!FingerAndPoint(a, &finger, &p)) return std::nullopt;
    return OnFirstFrame([=] {
        // Whether the finger is down is known only when the command runs, so this cannot be
        // checked while parsing. A move without an earlier down fails the script.
        if (!Input::FindTouch(finger)) return NotDown(finger);
        Input::InjectTouch(finger, TouchPhase::Moved, p);
        return std::string();
    });
}

Parsed Up(const Args& a, const std::string&, std::string*) {
    int finger = 0;
    if (a.size() != 1 || !ScriptRunner::ParseInt(a[0], &finger)) return std::nullopt;
    return OnFirstFrame([=] {
        const Touch* t = Input::FindTouch(finger);
        if (!t) return NotDown(finger);
        // Lifts the finger where it last was. The stored position goes to the pixel variant as it
        // is, with no trip through canvas units.
        Input::InjectTouchPixels(finger, TouchPhase::Ended, t->position);
        return std::string();
    });
}

Parsed Drag(const Args& a, const std::string&, std::string* err) {
    float v[4] = {0, 0, 0, 0};
    int frames = 0, hold = 0;
    if ((a.size() != 5 && a.size() != 6) || !Coordinates(a, 0, 4, v) || !Durations(a, 4, &frames, &hold)) {
        *err = "drag X1 Y1 X2 Y2 S [HOLD] (seconds up to " + std::to_string(int(ScriptRunner::kMaxSeconds)) + ")";
        return std::nullopt;
    }
    // At least one move frame, even for S of 0: the finger then jumps to the end point on frame 1
    // instead of lifting at a place it never moved to.
    return Stroke(0, {v[0], v[1]}, {v[2], v[3]}, std::max(1, frames), hold);
}

Parsed TapNode(const Args& a, const std::string&, std::string*) {
    if (a.size() != 1) return std::nullopt;
    std::string path = a[0];
    // Empty until frame 0 fills it, then kept between calls, which is why the lambda is mutable.
    // The runner counts from 0, so it is set before it is called.
    std::optional<Task> inner;
    return [path, inner](int f) mutable {
        if (f == 0) {
            std::string e;
            auto p = NodeAt(path, &e);
            if (!p) return ScriptStatus::Fail(e);
            inner = Stroke(0, p->canvas, p->canvas, 0, 1);
        }
        return (*inner)(f);
    };
}

Parsed DragNode(const Args& a, const std::string&, std::string* err) {
    int frames = 0, hold = 0;
    if ((a.size() != 3 && a.size() != 4) || !Durations(a, 2, &frames, &hold)) {
        *err = "drag-node FROM TO S [HOLD] (seconds up to " + std::to_string(int(ScriptRunner::kMaxSeconds)) + ")";
        return std::nullopt;
    }
    std::string from = a[0], to = a[1];
    frames = std::max(1, frames);
    std::optional<Task> inner;
    return [=](int f) mutable {
        if (f == 0) {
            std::string e;
            auto p0 = NodeAt(from, &e);
            if (!p0) return ScriptStatus::Fail(e);
            // Both ends are resolved before Stroke starts, so a bad TO fails the command without
            // leaving a finger down.
            auto p1 = NodeAt(to, &e);
            if (!p1) return ScriptStatus::Fail(e);
            inner = Stroke(0, p0->canvas, p1->canvas, frames, hold);
        }
        return (*inner)(f);
    };
}

// Uses the raw rest of the line rather than the split words, so spaces inside the text survive.
// The runner has already cut spaces off the end.
Parsed Type(const Args&, const std::string& rest, std::string*) {
    if (rest.empty()) return std::nullopt;
    return OnFirstFrame([rest] {
        Input::InjectText(rest);
        return std::string();
    });
}

Parsed Press(const Args& a, const std::string& rest, std::string* err) {
    // Looks up the whole rest of the line, since SDL key names can hold spaces, as in "Left
    // Shift". SDL answers SDLK_UNKNOWN for a name it does not know.
    SDL_Keycode key = rest.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(rest.c_str());
    if (a.empty() || key == SDLK_UNKNOWN) {
        *err = "press KEY (an SDL key name such as Escape or F11), got " + rest;
        return std::nullopt;
    }
    return OnFirstFrame([key] {
        Input::InjectKey(key);
        return std::string();
    });
}

Parsed Screenshot(const Args& a, const std::string&, std::string* err) {
    // The picture always lands in the screenshot folder.
    // Room for ".png" within the 255 bytes a file name may have.
    constexpr size_t kMaxName = 200;
    if (a.size() != 1 || !IsPlainFileName(a[0]) || a[0].size() > kMaxName) {
        *err = "screenshot NAME (up to " + std::to_string(kMaxName) + " letters, digits, '_', '-', '.')";
        return std::nullopt;
    }
    // The extension is added only when it is absent, so "shot" and "shot.png" name the same file.
    std::filesystem::path path =
        std::filesystem::path(g_screenshotDir) / (a[0].ends_with(".png") ? a[0] : a[0] + ".png");
    return [path](int f) {
        if (!Renderer::initialized()) return ScriptStatus::Fail("no renderer to take a screenshot with");
        if (f == 0) {
            std::error_code ec;
            std::filesystem::create_directories(path.parent_path(), ec);
            // An earlier picture of the same name has to go first, or the exists check at the end
            // would take it for the new one after a failed write.
            std::filesystem::remove(path, ec);
            Renderer::RequestScreenshot(path.string());
            return ScriptStatus::Run();
        }
        // The request is answered over later frames, so the task polls and looks for the file only
        // when nothing is pending.
        if (Renderer::screenshotPending()) return ScriptStatus::Run();
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return ScriptStatus::Fail("could not write " + path.string());
        return ScriptStatus::Ok();
    };
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    // Unsigned, because std::isalnum is undefined for the negative values a plain char can hold.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

void RegisterInputCommands(const char* screenshotDir) {
    // Null and "" both select the current folder.
    g_screenshotDir = screenshotDir && *screenshotDir ? screenshotDir : ".";
    ScriptRunner::Register("tap", "X Y [FINGER]", Tap);
    ScriptRunner::Register("down", "FINGER X Y", Down);
    ScriptRunner::Register("down-node", "FINGER PATH", DownNode);
    ScriptRunner::Register("move", "FINGER X Y", Move);
    ScriptRunner::Register("up", "FINGER", Up);
    ScriptRunner::Register("drag", "X1 Y1 X2 Y2 S [HOLD]", Drag);
    ScriptRunner::Register("tap-node", "PATH", TapNode);
    ScriptRunner::Register("drag-node", "FROM TO S [HOLD]", DragNode);
    ScriptRunner::Register("type", "TEXT", Type);
    ScriptRunner::Register("press", "KEY", Press);
    ScriptRunner::Register("screenshot", "NAME", Screenshot);
}

}  // namespace eng
