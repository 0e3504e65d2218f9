// A script of commands as --script reads it, run against an empty world for
// a few frames (parsing every line that is reached).
#include <sstream>

#include "engine/app/EngineCommands.h"
#include "engine/app/InputCommands.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Loop.h"
#include "game/app/GameCommands.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool init = [] {
        fuzzing::InitEngineOnce();
        eng::RegisterEngineCommands();
        eng::RegisterInputCommands(fuzzing::Scratch().c_str());
        game::GameCommands::Register();
        return true;
    }();
    (void)init;
    std::istringstream in{std::string(fuzzing::Text(data, size))};
    eng::ScriptRunner::Run(in, 30);
    eng::World::Reset();
    eng::Loop::Reset();
    return 0;
}
