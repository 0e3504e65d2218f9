#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Base of the screen framework's UI components.
class BaseUIComp : public eng::Behaviour {};

}  // namespace game
