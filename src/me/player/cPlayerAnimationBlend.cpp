// Adding an animation request to a player's timeline: the request is asked
// for the moment its ball contact must happen, so it starts earlier by the
// clip's contact delay, and a request already queued that it would collide
// with moves it on.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/player/AnimationTiming.h"

#include <stdexcept>

namespace ME {

void cPlayer::TryAddPlayerAnimationBlended(cPlayerAnimation* request, bool /*allowOverlap*/) {
    if (!request) throw std::invalid_argument("cPlayer::TryAddPlayerAnimationBlended: no request");
    const float delay = AnimationTiming::GetAnimationDelay(request->animationID);
    const float start = delay > 0.0f ? request->time - delay : request->time;
    float moved = start;
    request->time = GetOverlappingPlayerAnimationTime(request->animationID, cMatch::simTime, moved) ? moved : start;
    for (std::size_t i = animationList.size(); i-- > 0;) {
        const cPlayerAnimation* queued = animationList[i];
        if (queued->animationID == request->animationID && queued->time == request->time)
            animationList.erase(animationList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    animationList.push_back(Ref<cPlayerAnimation>(request));
}

}  // namespace ME
