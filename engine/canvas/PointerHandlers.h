/*
 * Separate abstract classes for down, up, click and drag let a component inherit just those it
 * takes, as InputField does with the click.
 */
#pragma once
// Interfaces a component implements to take pointer events (see EventSystem).
#include "engine/canvas/PointerEvent.h"

namespace eng {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // Begin and end default to doing nothing, so a drag handler has to supply OnDrag alone.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& e) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace eng
