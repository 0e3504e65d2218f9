/*
 * Turns SDL events and injected input into a per-frame picture of touches, keys and text.
 * HandleEvent and the Inject calls only append to pending queues; Update, run by the loop hook
 * that Init adds, ages the old touches and then moves the queues into the visible state. Readers
 * therefore see the same values from one Update to the next. Pause changes skip the queues and are
 * raised at once. Everything lives in one static InputState, shared by all users of the class.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/render/Screen.h"

namespace eng {
namespace {

struct TouchEvent {
    int finger;
    TouchPhase phase;
    Vec2 position;
};

struct InputState {
    std::vector<Touch> touches;
    // Applied strictly in order: the first event that cannot merge holds back those behind it,
    // even of other fingers, until the next frame.
    std::deque<TouchEvent> pending;
    std::vector<SDL_Keycode> pendingKeys, keysDown;
    std::string pendingText, text;
    std::map<SDL_FingerID, int> fingerIds;  // SDL's ids to small ones; 0 is the mouse
    Event<SDL_Keycode> onKeyDown;
    Event<bool> onApplicationPause;
    bool applicationPaused = false;
    // Init calls not yet matched by a Shutdown; the hook exists while this is above 0.
    int users = 0;
    int hook = 0;
};

InputState& State() {
    static InputState s;
    return s;
}

// The pointer goes into the touches vector, so adding or removing a touch can invalidate it.
Touch* Find(int finger) {
    for (Touch& t : State().touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

// False when the event cannot merge into this frame and must wait.
bool Apply(const TouchEvent& e) {
    InputState& s = State();
    Touch* t = Find(e.finger);
    if (t && t->ended()) return false;  // it lifted this frame; a new down waits
    switch (e.phase) {
        case TouchPhase::Began:
            if (!t) {
                s.touches.push_back({e.finger, TouchPhase::Began, e.position, {}});
                return true;
            }
            [[fallthrough]];  // a second down of a held finger is a move
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!t) return true;  // a stray move of no finger
            // Adds up over the frame: moves from 10 to 14 and then to 20 leave a delta of 4 + 6 =
            // 10.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // Began survives a merge so that readers do not miss the down, and a move of zero
            // length leaves the finger Stationary.
            if (t->phase != TouchPhase::Began && (t->deltaPosition.x != 0 || t->deltaPosition.y != 0)) t->phase = TouchPhase::Moved;
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!t) return true;
            if (t->phase == TouchPhase::Began) return false;  // its down is seen first
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.phase;
            return true;
    }
    return true;
}

// A window 800 wide with 1600 drawable pixels turns x 100 into 200. An unknown window or a zero
// size falls back to a factor of 1.
Vec2 MousePixels(Uint32 windowId, int x, int y) {
    // Window coordinates to drawable pixels (they differ on high-density screens).
    int w = 0, h = 0;
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    float sx = w > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(w) : 1;
    float sy = h > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(h) : 1;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// Hands out the lowest free number from 1 up, so with 1 and 3 in use a new finger gets 2. Returns
// -1 for an unknown finger when create is false.
int FingerOf(SDL_FingerID id, bool create) {
    auto& ids = State().fingerIds;
    if (auto it = ids.find(id); it != ids.end()) return it->second;
    if (!create) return -1;
    std::set<int> used;
    for (auto& [sdl, mine] : ids) used.insert(mine);
    int next = 1;
    while (used.count(next)) ++next;
    ids[id] = next;
    return next;
}

}  // namespace

void Input::Init() {
    InputState& s = State();
    // Only the first user resets the state and adds the hook; later calls just raise the count.
    if (s.users++ > 0) return;
    Reset();
    s.hook = Loop::AddHook(Loop::Stage::Input, [] { Update(); });
}

void Input::Shutdown() {
    InputState& s = State();
    // A Shutdown without an Init is ignored, and only the last user's takes the hook away.
    if (s.users == 0 || --s.users > 0) return;
    Loop::RemoveHook(s.hook);
    Reset();
}

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

const Touch& Input::GetTouch(int index) {
    // Stands in for an index out of range. Its phase reads Began, so callers should go by
    // touchCount and not by the phase.
    static const Touch none{};
    auto& t = State().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : none;
}

const Touch* Input::FindTouch(int fingerId) { return Find(fingerId); }

void Input::InjectTouch(int fingerId, TouchPhase phase, Vec2 canvasPosition) {
    InjectTouchPixels(fingerId, phase, Screen::CanvasToScreen(canvasPosition));
}

void Input::InjectTouchPixels(int fingerId, TouchPhase phase, Vec2 screenPixels) {
    State().pending.push_back({fingerId, phase, screenPixels});
}

void Input::InjectKey(SDL_Keycode key) { State().pendingKeys.push_back(key); }
void Input::InjectText(const std::string& text) { State().pendingText += text; }

bool Input::GetKeyDown(SDL_Keycode key) {
    auto& k = State().keysDown;
    return std::find(k.begin(), k.end(), key) != k.end();
}

const std::string& Input::inputString() { return State().text; }
Event<SDL_Keycode>& Input::onKeyDown() { return State().onKeyDown; }
Event<bool>& Input::onApplicationPause() { return State().onApplicationPause; }
bool Input::applicationPaused() { return State().applicationPaused; }

void Input::SetApplicationPaused(bool paused) {
    InputState& s = State();
    // A restore after a maximise, or a second report of one minimise, is no change.
    if (s.applicationPaused == paused) return;
    // Set before the event is raised, so listeners that ask applicationPaused get the new value.
    s.applicationPaused = paused;
    s.onApplicationPause.Invoke(paused);
}

void Input::HandleEvent(const SDL_Event& e) {
    InputState& s = State();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report a finger as a mouse; those copies are dropped here because the
            // finger events already cover them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            s.pending.push_back({0, e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                                 MousePixels(e.button.windowID, e.button.x, e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only with the left button held, since a hovering mouse is no touch.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
            s.pending.push_back({0, TouchPhase::Moved, MousePixels(e.motion.windowID, e.motion.x, e.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The reverse case: a touch that SDL made from the mouse, already handled as finger 0.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // Only a down may create a number; a motion or up of an unknown finger gets -1 and is
            // dropped.
            int finger = FingerOf(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (finger < 0) break;
            // SDL gives finger positions as fractions of the window, so 0.5 on a 1080 pixel width
            // is 540.
            Vec2 p{e.tfinger.x * static_cast<float>(Screen::width()), e.tfinger.y * static_cast<float>(Screen::height())};
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            s.pending.push_back({finger, phase, p});
            // The queued event already holds the small number, so the mapping can go. A new down
            // may reuse that number at once; Apply makes it wait until the ended touch has been
            // removed.
            if (e.type == SDL_FINGERUP) s.fingerIds.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
            // Auto-repeat is left out, so a held key counts as one press.
            if (!e.key.repeat) s.pendingKeys.push_back(e.key.keysym.sym);
            break;
        case SDL_TEXTINPUT:
            s.pendingText += e.text.text;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Fingers lifted while we could not see them would stay down forever.
                for (const Touch& t : s.touches)
                    if (!t.ended()) s.pending.push_back({t.fingerId, TouchPhase::Canceled, t.position});
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                SetApplicationPaused(true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
                SetApplicationPaused(false);
            } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                Loop::RequestQuit(0);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetApplicationPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetApplicationPaused(false);
            break;
        case SDL_QUIT:
            Loop::RequestQuit(0);
            break;
        default:
            break;
    }
}

void Input::Update() {
    InputState& s = State();
    // Ageing comes before any new event, or it would wipe the phases and deltas set this frame. It
    // also frees a waiting up: the Began of last frame turns Stationary, and Apply then accepts
    // the up.
    std::erase_if(s.touches, [](const Touch& t) { return t.ended(); });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Without SDL events running, injected input is still processed below.
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e);
    }
    while (!s.pending.empty() && Apply(s.pending.front())) s.pending.pop_front();
    // The swap makes the gathered keys this frame's, and the clear drops last frame's, which the
    // swap left in pendingKeys. The text works the same way.
    s.keysDown.swap(s.pendingKeys);
    s.pendingKeys.clear();
    s.text.swap(s.pendingText);
    s.pendingText.clear();
    // A listener that injects a key adds to pendingKeys, so this loop is not disturbed and the key
    // shows up next frame.
    for (SDL_Keycode k : s.keysDown) s.onKeyDown.Invoke(k);
}

// Keeps the user count, the hook and the event listeners. The pause flag is cleared without
// raising the event.
void Input::Reset() {
    InputState& s = State();
    s.touches.clear();
    s.pending.clear();
    s.pendingKeys.clear();
    s.keysDown.clear();
    s.pendingText.clear();
    s.text.clear();
    s.fingerIds.clear();
    s.applicationPaused = false;
}

}  // namespace eng
