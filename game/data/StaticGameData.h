#pragma once
// Tuning values. Every field may be left out of the asset and then keeps the
// default below. "From"/"To" pairs are integer ranges with the top excluded.

namespace game {

class JsonObjectReader;

struct StaticGameData {
    float velocityPet = 1.5f;        // walking speed, world units per second
    float rateX2TimeScaleAnim = 20;  // roll 0..99 at or below it: double-speed animations
    int trashRate = 80;              // percent chance of a trash drop after eating
    int timeTrashFrom = 30;          // seconds between trash drops
    int timeTrashTo = 90;
    int numLimitTrash = 30;     // most trash items in the room
    float throwForce = 8;       // impulse multiplier of a thrown pet
    float limitForceX = 8;      // horizontal impulse clamp
    float limitForceY = 6;      // vertical impulse clamp
    float limitDistance = 100;  // screen-edge margin in pixels while dragging
    int actionIdleRate = 30;    // percent chance to idle instead of walking
    int timeSpeakBoxFrom = 3;   // seconds between speech cycles
    int timeSpeakBoxTo = 9;
    int numberPetCreatedSpeakBoxFrom = 2;  // pets asked to speak per cycle
    int numberPetCreatedSpeakBoxTo = 4;
    int timeAutoCallMission = 5;               // seconds
    float timeAutoCallSuggestInUIService = 5;  // idle seconds before the hint hand
    float timeAutoCallSuggestSpaceArrow = 10;
    float timeSpeakBoxEmoji = 5;  // bubble lifetimes in seconds
    float timeSpeakBoxFurniture = 5;
    float timeSpeakBoxService = 20;  // its alert starts at half of it

    bool operator==(const StaticGameData&) const = default;
    static void Read(JsonObjectReader& r, StaticGameData& out);
};

}  // namespace game
