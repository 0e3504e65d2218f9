#pragma once
// Shows or hides an optional part of a layout: a reference the layout leaves
// unset is simply passed over.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {

inline void ShowIfSet(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void ShowIfSet(Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

}  // namespace eng
