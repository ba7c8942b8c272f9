/*
 * Keeps the skippable periods of a match and counts the votes on them. Periods enter through
 * AddSkip, which announces them on the match-day bus, or through AddSkipFromServer, which does
 * not; OnSkipInput then finds a period by id and adds a vote, while GetCurrentSkip picks one by
 * time. Each period is held by its own unique_ptr, so pointers handed out survive growth of the
 * list, until OnNewMatch or DestroyInstance frees them.
 */
#include "net/TZLSkip.h"

#include "match/day/MatchdayContext.h"
#include "net/ClientPlug.h"
#include "net/TZLSkipEvents.h"

#include <sstream>

thread_local std::unique_ptr<TZLSkip> TZLSkip::instance_;

bool SkipPeriod::CanWeSkip(float time, bool checkFwds) const {
    if (startTime <= time && time <= endTime) return true;
    // The window is open at its far end: for a period starting at 100, time 85.5 passes, but 85 is
    // exactly 15 away and does not.
    return checkFwds && startTime > time && startTime - time < TZLSkip::FORWARD_WINDOW;
}

void SkipPeriod::SkipInput(const std::string& key, bool isLocalUser) {
    // A repeated key leaves before the count, which keeps skipValue, voters and ids in step.
    if (HasPlayerAlreadySkipped(key)) return;
    ++skipValue;
    voters.insert(key);
    ids.push_back(key);
    if (isLocalUser) ME::MatchdayContext::instance().events.Emit(TZLSkipInputEvent(ID, key));
}

TZLSkipEvent SkipPeriod::ToSkipEvent() const { return TZLSkipEvent(startTime, endTime, ID); }

std::string SkipPeriod::GetWhoWantToSkip() const {
    std::string out;
    for (const std::string& id : ids) out += id + "//";
    return out;
}

std::string SkipPeriod::ToString() const {
    std::ostringstream out;
    out << startTime << " TO " << endTime << " PLAYERS SKIPPED " << skipValue << "|" << GetWhoWantToSkip();
    return out.str();
}

TZLSkip& TZLSkip::Instance() {
    if (!instance_) instance_ = std::make_unique<TZLSkip>();
    return *instance_;
}

void TZLSkip::DestroyInstance() { instance_.reset(); }

void TZLSkip::OnNewMatch() {
    periods.clear();
    nextID = 0;
    // Points into the list just cleared, so it has to be reset with it.
    lastSkipped = nullptr;
}

SkipPeriod* TZLSkip::AddSkip(float start, float end) {
    auto period = std::make_unique<SkipPeriod>(nextID++, start, end);
    period->awayIsComputerManaged = awayIsComputerManaged;
    // Emitted before the period joins the list, so GetSkipByID does not find the new period while
    // Emit runs.
    ME::MatchdayContext::instance().events.Emit(period->ToSkipEvent());
    periods.push_back(std::move(period));
    return periods.back().get();
}

void TZLSkip::AddSkipFromServer(int id, float start, float end) {
    if (GetSkipByID(id)) return;
    periods.push_back(std::make_unique<SkipPeriod>(id, start, end));
    periods.back()->awayIsComputerManaged = awayIsComputerManaged;
}

SkipPeriod* TZLSkip::GetSkipByID(int id) const {
    for (const auto& p : periods)
        if (p->ID == id) return p.get();
    return nullptr;
}

SkipPeriod* TZLSkip::GetCurrentSkip(float time, bool checkFwdsOverride) const {
    if (time <= RECONNECT_QUIET_TIME && QuillonSpace::ClientPlug::WasConnectionAReconnect) return nullptr;
    // Only the member flag counts in this pass; the override matters in the fallback below. With
    // checkFwds on, a newer period can win over one already running: with 100 to 120 and then 125
    // to 140 added, time 115 gives the second.
    for (auto it = periods.rbegin(); it != periods.rend(); ++it)
        if ((*it)->CanWeSkip(time, checkFwds)) return it->get();
    if (!(checkFwds || checkFwdsOverride)) return nullptr;
    SkipPeriod* nearest = nullptr;
    float best = 99999.0f;
    for (const auto& p : periods) {
        const float ahead = p->startTime - time;
        if (ahead > 0 && ahead < best) {
            best = ahead;
            nearest = p.get();
        }
    }
    return best < FORWARD_WINDOW ? nearest : nullptr;
}

bool TZLSkip::CanWeSkipCurrentInput(float time, const std::string& playerID) const {
    const SkipPeriod* p = GetCurrentSkip(time, false);
    // GetCurrentSkip may return a period that has not begun when checkFwds is on, so the second
    // check limits votes to times inside the period.
    return p && p->CanWeSkip(time, false) && !p->HasPlayerAlreadySkipped(playerID);
}

void TZLSkip::OnSkipInput(const std::string& playerKey, int id, bool isLocalUser) {
    SkipPeriod* p = GetSkipByID(id);
    if (!p) return;
    p->SkipInput(playerKey, isLocalUser);
    if (p->HasBeenSkipped()) lastSkipped = p;
}
