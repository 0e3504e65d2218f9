/*
 * Turns the frame's touches into pointer events for UI objects. Process lays out the canvases,
 * ends fingers that have vanished, then dispatches each touch: a raycast finds the top object, and
 * the press and the drag go to the nearest object at or above it that takes them. Both targets are
 * fixed when the finger goes down and kept in a Pointer until it lifts, so later events go to them
 * wherever the finger is. All state sits in one EventState, which Init, Shutdown and Reset clear.
 */
#include "engine/canvas/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIDrawable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace eng {
namespace {

// A pointer to an object that may be destroyed between events. get() checks the handle before it
// touches the object, and gives null once the object is dead or being destroyed.
struct ObjectRef {
    GameObject* object = nullptr;
    Handle handle;
    ObjectRef() = default;
    explicit ObjectRef(GameObject* o) : object(o), handle(o ? o->handle() : Handle{}) {}
    GameObject* get() const { return object && IsAlive(handle) && !object->isDestroying() ? object : nullptr; }
};

struct Pointer {
    // The two can differ: a button inside a scroll view takes the press while the view takes the
    // drag.
    ObjectRef press, drag;
    bool dragging = false;
    bool pressEnded = false;  // up already sent (a drag took over)
    Vec2 pressCanvas, lastCanvas;
    Vec3 lastWorld;
};

struct EventState {
    std::map<int, Pointer> pointers;
    std::map<int, bool> over;
    ObjectRef selected;
    int hook = 0;
    bool up = false;
};

EventState& State() {
    static EventState s;
    return s;
}

// Returns a list rather than calling as it goes, so a handler that changes the object's components
// does not disturb the loop over them.
template <class I>
std::vector<I*> HandlersOn(GameObject& o) {
    std::vector<I*> out;
    for (auto& c : o.components())
        if (auto* i = dynamic_cast<I*>(c.get()); i && c->isActiveAndEnabled()) out.push_back(i);
    return out;
}

template <class I>
bool Has(GameObject& o) {
    for (auto& c : o.components())
        if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// A handler for the up alone does not make an object a press target.
bool TakesPress(GameObject& o) { return Has<IPointerDownHandler>(o) || Has<IPointerClickHandler>(o); }
bool TakesDrag(GameObject& o) { return Has<IDragHandler>(o); }

// Starts with the object itself, so a label without handlers passes the press to the button it
// lies in.
GameObject* Bubble(GameObject* from, bool (*takes)(GameObject&)) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (takes(t->gameObject())) return &t->gameObject();
    return nullptr;
}

template <class I, class F>
void Send(const ObjectRef& target, F&& call) {
    GameObject* o = target.get();
    if (!o) return;
    for (I* handler : HandlersOn<I>(*o)) {
        if (!target.get()) return;  // a handler destroyed it
        call(*handler);
    }
}

// With no camera the topmost canvas's view stands in; with no canvas either, the point is the
// origin.
Vec3 WorldAt(Vec2 screenPixels) {
    if (Camera* cam = Camera::main()) return cam->ScreenToWorld(screenPixels);
    auto canvases = Canvas::InDrawOrder();
    if (canvases.empty()) return {};
    return Vec3(canvases.back()->view().Inverse().Apply(screenPixels), 0);
}

// Sends the end of the drag, then the up, then perhaps a click. A press that a drag took over has
// had its up and gets neither.
void EndPointer(Pointer& p, PointerEvent& e, bool canClick) {
    if (p.dragging) Send<IDragHandler>(p.drag, [&](IDragHandler& h) { h.OnEndDrag(e); });
    if (p.press.get() && !p.pressEnded) {
        Send<IPointerUpHandler>(p.press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        GameObject* over = Bubble(e.hit, TakesPress);
        bool stayed = (e.canvasPosition - p.pressCanvas).Length() <= EventSystem::kDragThreshold;
        // The press is looked up again, since an up handler may have destroyed it. A click needs
        // the finger over the pressed object, or hardly moved with no other press target under it,
        // as when the button has shifted away from a still finger.
        if (canClick && p.press.get() && (over == p.press.get() || (stayed && !over)))
            Send<IPointerClickHandler>(p.press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
}

void Dispatch(const Touch& t) {
    EventState& s = State();
    std::vector<GameObject*> hits = EventSystem::RaycastAll(t.position);
    GameObject* top = hits.empty() ? nullptr : hits.front();
    // Any raycast target counts as UI here, even a plain image that handles no events.
    s.over[t.fingerId] = top != nullptr;

    PointerEvent e;
    e.fingerId = t.fingerId;
    e.screenPosition = t.position;
    e.canvasPosition = Screen::ScreenToCanvas(t.position);
    e.worldPosition = WorldAt(t.position);
    e.hit = top;

    if (t.phase == TouchPhase::Began) {
        if (auto it = s.pointers.find(t.fingerId); it != s.pointers.end()) {
            EndPointer(it->second, e, false);  // its end never came
            s.pointers.erase(it);
        }
        Pointer p;
        p.press = ObjectRef(Bubble(top, TakesPress));
        p.drag = ObjectRef(Bubble(top, TakesDrag));
        p.pressCanvas = p.lastCanvas = e.canvasPosition;
        p.lastWorld = e.worldPosition;
        // A press on nothing that takes it clears the selection.
        s.selected = p.press;
        e.pressCanvasPosition = p.pressCanvas;
        e.pressed = p.press.get();
        Pointer& stored = s.pointers[t.fingerId] = p;
        Send<IPointerDownHandler>(stored.press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        return;
    }
    auto it = s.pointers.find(t.fingerId);
    if (it == s.pointers.end()) return;  // a finger that was down before we started
    Pointer& p = it->second;
    // Measured from the finger's last event, while pressCanvasPosition stays where it went down.
    e.delta = e.canvasPosition - p.lastCanvas;
    e.worldDelta = e.worldPosition - p.lastWorld;
    e.pressCanvasPosition = p.pressCanvas;
    e.pressed = p.pressEnded ? nullptr : p.press.get();

    if (t.phase == TouchPhase::Moved && p.drag.get()) {
        if (!p.dragging) {
            // An object that takes both press and drag starts dragging at the first move and keeps
            // its press. With two objects the finger must first pass the threshold; the pressed
            // one then gets its up before the drag begins, and no click later.
            bool same = p.drag.get() == p.press.get();
            if (same || (e.canvasPosition - p.pressCanvas).Length() > EventSystem::kDragThreshold) {
                if (!same && p.press.get() && !p.pressEnded) {
                    Send<IPointerUpHandler>(p.press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                    p.pressEnded = true;
                    e.pressed = nullptr;
                }
                p.dragging = true;
                Send<IDragHandler>(p.drag, [&](IDragHandler& h) { h.OnBeginDrag(e); });
            }
        }
        // The move that begins a drag also sends its first OnDrag.
        if (p.dragging) Send<IDragHandler>(p.drag, [&](IDragHandler& h) { h.OnDrag(e); });
    }
    p.lastCanvas = e.canvasPosition;
    p.lastWorld = e.worldPosition;
    if (t.ended()) {
        // Copied before the erase, which ends p's life; handlers run with the finger already
        // forgotten.
        Pointer done = p;
        s.pointers.erase(it);
        EndPointer(done, e, t.phase == TouchPhase::Ended);
    }
}

}  // namespace

void EventSystem::Init() {
    EventState& s = State();
    if (s.up) return;
    Input::Init();  // its hook runs first, so touches are fresh
    s.hook = Loop::AddHook(Loop::Stage::Input, [] { Process(); });
    s.up = true;
    Reset();
}

void EventSystem::Shutdown() {
    EventState& s = State();
    if (!s.up) return;
    Loop::RemoveHook(s.hook);
    Input::Shutdown();
    s.up = false;
    Reset();
}

void EventSystem::Process() {
    EventState& s = State();
    // Hit tests read the rects, so layout has to come before any touch.
    for (Canvas* c : Canvas::InDrawOrder()) c->PrepareLayer();
    // Refilled only by Dispatch, so a finger lifted in this pass still counts in IsPointerOverUI
    // until the next.
    s.over.clear();
    // Fingers gone without an end (input reset) end here, without a click.
    for (auto it = s.pointers.begin(); it != s.pointers.end();) {
        if (!Input::FindTouch(it->first)) {
            PointerEvent e;
            e.fingerId = it->first;
            Pointer p = it->second;
            // Erased before its handlers run, and the iterator moved on first, as erasing makes
            // the old one invalid.
            it = s.pointers.erase(it);
            EndPointer(p, e, false);
        } else {
            ++it;
        }
    }
    // A copy, so handlers that change the input do not shift the list being walked.
    std::vector<Touch> touches;
    for (int i = 0; i < Input::touchCount(); ++i) touches.push_back(Input::GetTouch(i));
    for (const Touch& t : touches) Dispatch(t);
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    auto& over = State().over;
    auto it = over.find(fingerId);
    return it != over.end() && it->second;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screenPixels) {
    std::vector<UIDrawable*> drawables;
    std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    // Canvases come bottom first, so they are walked backwards to keep the topmost hit in front.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) (*it)->Raycast(screenPixels, drawables);
    std::vector<GameObject*> out;
    // Several drawables on one object follow each other, so a look at the last entry is enough to
    // list it once.
    for (UIDrawable* d : drawables)
        if (out.empty() || out.back() != &d->gameObject()) out.push_back(&d->gameObject());
    return out;
}

EventSystem::NodePoint EventSystem::ScreenPointOf(const GameObject& object) {
    NodePoint p;
    Canvas* canvas = Canvas::Of(object);
    auto* rt = object.GetComponent<RectTransform>();
    if (canvas && rt) {
        // Laid out now, so a rect changed since the last frame gives its present place.
        canvas->PrepareLayer();
        p.screen = canvas->view().Apply(rt->worldCenter().xy());
    } else if (Camera* cam = Camera::main()) {
        p.screen = cam->WorldToScreen(object.transform().position());
    } else {
        return p;
    }
    p.canvas = Screen::ScreenToCanvas(p.screen);
    // Tells that the centre lies in the viewport, not that nothing covers it.
    p.onScreen = object.activeInHierarchy() && Screen::IsInViewport(p.screen);
    return p;
}

GameObject* EventSystem::selected() { return State().selected.get(); }
// Null clears the selection.
void EventSystem::SetSelected(GameObject* object) { State().selected = ObjectRef(object); }

void EventSystem::Reset() {
    EventState& s = State();
    s.pointers.clear();
    s.over.clear();
    s.selected = {};
}

}  // namespace eng
