#pragma once
// The game's front to rewarded videos, on the local advert stand-in: a video
// is asked for a reward kind, the backend opens a view for it (or refuses
// when the kind has nothing to give now), the stand-in shows its advert for
// the backend's length, and the backend then grants the kind's reward by
// its own rules (the client sends no amount). The reward is shown as the
// backend answers it: the spotlight offers are fetched again, the timed
// slots take the backend's timers. Adverts are not personalised until the
// user agrees to it.
#include "economy/ads/RewardVideoType.h"

#include <functional>

class Transform;

namespace GVX {

class AdsController {
public:
    // Asks for the kind's rewarded video (see above); a refusal shows the
    // failure toast and gives nothing.
    static void ShowRewardVideo(RewardVideoType kind);
    // Whether a video can be asked for (the stand-in always has one).
    static bool IsRewardVideoAvailable();

    // Targeted (personalised) adverts: off until the user agrees (the
    // profile's consent, or a choice made here).
    static void AcceptConsent();
    static void RejectConsent();
    static bool ConsentGiven();

    // Where the advert is drawn: over everything in the window (the menu
    // shell's overlay canvas) by default.
    static std::function<Transform*()> AdvertParent;
    // A view still running (asked for, shown, or waiting for its reward).
    static bool Busy();
};

}  // namespace GVX
