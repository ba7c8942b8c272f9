#pragma once
// The detail of a dribble option: the intents weighed with their scores and
// the preferences the dribble scorer worked with.
#include "me/geometry/Ref.h"
#include "me/player/DribbleIntent.h"

#include <vector>

namespace ME {

class cPlayer;

struct cDribbleOption {
    DribbleIntent intent = DribbleIntent::ADVANCE;
    float score = 0.0f;
};

class cDribbleDecisionData : public RefCounted {
public:
    cPlayer* dribbler = nullptr;  // not owned
    DribbleIntent intentChosen = DribbleIntent::ADVANCE;
    std::vector<cDribbleOption> options;
    float minDist = 100.0f;
    float aggression = 1.0f;
    float widePreference = 1.0f;
    float forwardMin = 16.5f;
    float forwardMax = 52.0f;
    float forwardScore = 0.0f;
    float wideMin = 25.15f;
    float wideMax = 10.0f;
    float wideScore = 0.0f;
    float footPreference = 0.0f;
    bool playForByline = false;
    float spaceScore = 0.0f;
    float bylineCloseness = 0.0f;
    float cutInsideZone = 0.0f;
    float takeOnPreference = 0.0f;
    float knockScenario = 0.0f;
    float objectiveClarity = 0.0f;
    float objectiveScore = 0.0f;
    float chainInfluence = 0.0f;
};

}  // namespace ME
