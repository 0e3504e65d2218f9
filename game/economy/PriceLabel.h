#pragma once
// How a price reads on a buy button: a number, or "Free" for nothing.
#include <string>

namespace game {

class PriceLabel {
public:
    static std::string Text(int price);
    static bool IsFree(int price) { return price <= 0; }
};

}  // namespace game
