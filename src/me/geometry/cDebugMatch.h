#pragma once
// Developer hooks the engine calls on differences and odd values. They only
// clear the scene's debug break flag and never change the simulation.
namespace ME {

struct v3d;

class cDebugMatch {
public:
    static void breaky();
    static void tagBreaky();
    static void checkNaN(float) {}
    // Set by the match scene's debug record; cleared by the hooks.
    static thread_local bool breakFlag;
};

}  // namespace ME
