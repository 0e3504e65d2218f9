#pragma once
// Wires the engine's modules into the loop and the component registry. Safe
// to call more than once (tests call it from their fixture).

namespace eng {

class EngineModules {
public:
    static void RegisterComponents();
    static void InstallHooks();
};

}  // namespace eng
