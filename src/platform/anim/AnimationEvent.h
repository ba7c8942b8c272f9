#pragma once
// A named event at a time of an animation clip: the function name the
// receiver reacts to, the time in seconds from the clip's start, and the
// parameters handed along.
#include <string>

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};
