#pragma once
// Taking a pet into a care service, once its bubble has burst: which screen
// each request id opens and which analytics event it sends. Every care
// screen is built anew for the pet's look and destroys itself when it closes.
#include <string>

#include "game/data/PetSkinSave.h"

namespace game {

struct ServiceRoute {
    const char* screen;
    const char* event;
    const char* art;  // the folder of the sprites only that screen draws
};

class ServiceEntry {
public:
    // The table of the request ids; any other id feeds the pet.
    static ServiceRoute RouteFor(const std::string& serviceId);
    // Closes the overlay, opens the service's screen with {look} and sends
    // its start event; then lowers the input shield. A screen that cannot be
    // opened is logged and the overlay comes back, releasing the pet.
    static void EnterService(const std::string& serviceId, const PetSkinSave& look);
};

}  // namespace game
