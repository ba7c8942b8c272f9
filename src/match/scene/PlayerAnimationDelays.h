#pragma once
// The contact-delay table: how long after its start each animation clip
// touches the ball, read once from the clips' "Delay" events while the match
// scene is set up. The engine's timelines start a clip that much early so the
// foot meets the ball on time (a keeper's kick reads it). Without an animator
// (headless) nothing is added and every clip starts on time.
#include "match/scene/MatchAnimationCalls.h"

#include <map>
#include <string>

namespace ME {

// Walks the clips of the model's animator in order and, for each clip, its
// events in order; the first "Delay" event of a clip whose name the table
// does not hold yet adds clip name -> the event's time. Later "Delay" events
// of a clip already in the table are ignored.
void CalculatePlayerAnimationDelays(const MatchAnimationCalls& animators, const std::string& model,
                                    std::map<std::string, float>& table);

}  // namespace ME
