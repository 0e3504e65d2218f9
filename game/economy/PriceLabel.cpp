#include "game/economy/PriceLabel.h"

namespace game {

std::string PriceLabel::Text(int price) { return IsFree(price) ? "Free" : std::to_string(price); }

}  // namespace game
