// A skeleton file: bones, slots, skins and animations.
#include "engine/skeleton/SkeletonJson.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::SkeletonJson::Parse(fuzzing::Text(data, size), "content/skeletons/fuzz.json");
    return 0;
}
