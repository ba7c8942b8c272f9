/*
 * Copies event times into the caller's table; emplace never overwrites, so for a new clip with
 * delays at 0.2 and then 0.5 the table holds 0.2.
 */
#include "match/scene/PlayerAnimationDelays.h"

namespace ME {

void CalculatePlayerAnimationDelays(const MatchAnimationCalls& animators, const std::string& model,
                                    std::map<std::string, float>& table) {
    for (const MatchAnimationCalls::Clip& clip : animators.AnimationClips(model))
        for (const MatchAnimationCalls::ClipEvent& event : clip.events)
            if (event.function == "Delay") table.emplace(clip.name, event.time);  // keeps an entry already there
}

}  // namespace ME
