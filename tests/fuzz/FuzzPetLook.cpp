// A pet look file as the player's data folder holds it.
#include "game/data/PetSkinSave.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string problem;
    if (auto look = game::PetSkinSave::FromJson(fuzzing::Text(data, size), &problem)) {
        // What is read back must write out and read in again unchanged.
        if (game::PetSkinSave::FromJson(look->ToJson()) != look) __builtin_trap();
    }
    return 0;
}
