/*
 * Follows one open dribble per thread by its index in the event manager's list. StartDribble lists
 * the event and keeps its index; EndDribble finishes the event found there and lets go of the
 * index. An index of -1 means that no dribble is open.
 */
#include "match/stats/DribbleMoniter.h"

#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "platform/Debug.h"

#include <memory>

namespace stats {

thread_local float DribbleMoniter::minDribbleDistance = 10.0f;
thread_local int DribbleMoniter::currentDribbleEventIndex = -1;
thread_local int DribbleMoniter::currentPlayerDribble = -1;
thread_local ME::TeamID DribbleMoniter::currentDribbleTeam = ME::TeamID::UNDEFINED;
thread_local bool DribbleMoniter::dribbleLastFrame = false;

void DribbleMoniter::StartDribble(const StatsVector& dribbleStart, int playerOnBall, ME::TeamID team, float time) {
    // A dribble still open ends where and when the new one starts, so two are never open at once.
    if (currentDribbleEventIndex != -1) EndDribble(dribbleStart, time);
    MatchEventManager& manager = MatchEventManager::Instance();
    auto event = std::make_shared<DribbleEvent>();
    // Added without alterStats, so the event does not wait to be counted while it has no end.
    manager.AddNewEvent(event, false);
    event->InitEvent(time, dribbleStart, playerOnBall, team);
    // The event just added is the last in the list, so read the index before anything else is
    // added.
    currentDribbleEventIndex = manager.GetLastEventIndex();
    currentPlayerDribble = playerOnBall;
    currentDribbleTeam = team;
    dribbleLastFrame = true;
}

void DribbleMoniter::EndDribble(const StatsVector& dribbleEnd, float time) {
    MatchEventPtr event = MatchEventManager::Instance().GetEvent(currentDribbleEventIndex);
    auto* dribble = dynamic_cast<DribbleEvent*>(event.get());
    // GetEvent answers null for -1, so ending with no dribble open also comes here.
    if (!dribble) {
        currentDribbleEventIndex = -1;
        Debug::LogError("EVENT GOT WAS NOT A DRIBBLE EVENT");
        return;
    }
    dribble->OnDribbleFinish(dribbleEnd, time);
    // Player and side stay set, so HasDribblerChanged still compares with the last dribbler.
    currentDribbleEventIndex = -1;
}

void DribbleMoniter::SetLatestDribbleIntercepted(int playerIntercepting) {
    MatchEventPtr event = MatchEventManager::Instance().GetEvent(currentDribbleEventIndex);
    if (auto* dribble = dynamic_cast<DribbleEvent*>(event.get())) dribble->SetDribbleIntercepted(playerIntercepting);
}

bool DribbleMoniter::HasDribblerChanged(int playerOnBall, ME::TeamID team) {
    return playerOnBall != currentPlayerDribble || team != currentDribbleTeam;
}

void DribbleMoniter::Reset() {
    currentDribbleEventIndex = -1;
    currentPlayerDribble = -1;
    currentDribbleTeam = ME::TeamID::UNDEFINED;
    dribbleLastFrame = false;
}

}  // namespace stats
