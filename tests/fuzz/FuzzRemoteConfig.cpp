// A remote configuration document as a server (or anyone between) sends it.
#include "game/platform/RemoteConfigService.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    game::RemoteConfigService::ParseDocument(fuzzing::Text(data, size), &error);
    return 0;
}
