#pragma once
// The queue of rating changes that recorded goals and cards announce. A change
// is released to the ratings table only once the match clock the viewer sees
// has reached it, so the table never shows a goal or a card early.
#include "me/geometry/meConst.h"

#include <functional>
#include <limits>
#include <vector>

namespace stats {

enum class RatingsEventType : int { SubOn = 0, SubOff = 1, Goal = 2, Assist = 3, YellowCard = 4, RedCard = 5, OwnGoal = 6, Injury = 7 };

class RatingsChangeEvent {
public:
    int player = 0;  // line-up number (the player id for Injury)
    ME::TeamID team = ME::TeamID::HOME;
    float time = 0.0f;  // simulation seconds of the recorded event
    RatingsEventType myType = RatingsEventType::Goal;

    RatingsChangeEvent(int player_, ME::TeamID team_, float time_, RatingsEventType type_)
        : player(player_), team(team_), time(time_), myType(type_) {}
};

class RatingsEventManager {
public:
    std::vector<RatingsChangeEvent> events;

    void AddEvent(const RatingsChangeEvent& change) { events.push_back(change); }
    // Hands every due change to `apply`, in order, and keeps the others.
    void PerformRatingsCheck(const std::function<void(const RatingsChangeEvent&)>& apply);
    // The clock the viewer sees; the largest float with no presenter.
    static float DisplayedMatchTime();
    static float toClockTime(float time, bool FTclamp);
};

}  // namespace stats
