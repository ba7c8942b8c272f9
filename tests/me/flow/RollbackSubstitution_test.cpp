// A substitution and a rollback: the squad takes a pending change up in the
// substitution's first state and applies it when that state ends, with the
// players in place. A rollback to any time from the taking up on must leave
// the substitution made exactly once in the states simulated again: taken up
// again when the rollback goes back to the taking up itself, still applied
// when it lands between the taking up and the application or after it.
#include "me/flow/cMatch.h"

#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/interaction/MatchRollbacks.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"
#include "me/setup/cTimescale.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"
#include "support/HalfTimeRelease.h"
#include "support/PauseTimeout.h"
#include "support/SubstitutionRequest.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

using namespace ME;
using es = ME::engineStates;

namespace {

// A seed whose substitution comes in the first half, so that the rollbacks
// land in a period not yet marked ended (a rollback into such a period cuts
// no states). Seed 1 since a fall is cut where it ends and sideways speeds
// are braked hard: seed 2's substitution is no longer taken up.
constexpr int kSeed = 1;

// A three-minute match for the scope; the old length comes back after it.
class ShortMatch {
public:
    ShortMatch() : saved_(cTimescale::MATCH_DURATION) { cTimescale::SetMatchDuration(3.0f); }
    ~ShortMatch() { cTimescale::MATCH_DURATION = saved_; }
    ShortMatch(const ShortMatch&) = delete;
    ShortMatch& operator=(const ShortMatch&) = delete;

private:
    float saved_;
};


std::vector<int> numbers(const cStateInfo& info, const char* key) {
    const InfoValue* v = info.find(key);
    if (v)
        if (const auto* list = std::get_if<std::vector<std::int32_t>>(v)) return {list->begin(), list->end()};
    throw std::runtime_error(std::string("the substitution's state has no list ") + key);
}

// The rollback's time, from the substitution's states.
enum class Into { TakingUp, Between, Application, AfterIt };

struct Seen {
    float takenUp = -1.0f;  // the substitution's first state
    float applied = -1.0f;  // the state after it, where the change applies
    float after = -1.0f;    // the state after that
    float rolledBackTo = -1.0f;
    int off = 0, on = 0;
    // The squad and side once the match has gone on 20 s past the application.
    float subbedOn = -1.0f, subbedOff = -1.0f;
    int subsMade = -1;
    std::size_t entriesAtApplication = 0;
    bool pending = true;
    bool onPlays = false, offPlays = true;
    int subStarts = 0;  // the substitution's first states in the history then
};

// Plays the seed as the match server does, asks for the substitution 2 s in,
// and, once the match has generated 5 s past the substitution, rolls back
// once to the time asked for; then plays on until 20 s past the application.
Seen play(std::optional<Into> into) {
    const ShortMatch length;
    auto engine = enginetest::makeServer(kSeed);
    cMatch& m = *engine->match;
    Seen seen;
    bool asked = false, rolledBack = !into;
    enginetest::PauseTimeout timeout;
    for (float t = 0.0f; t < 3600.0f; t += 0.5f) {
        m.update(t, 0.5f);
        enginetest::releaseHalfTime(m);
        if (!asked && t >= 2.0f) {
            enginetest::askForSubstitution(m);
            asked = true;
        }
        if (seen.takenUp < 0.0f)
            for (std::size_t i = 0; i + 2 < m.stateHistory.size(); ++i) {
                const cState& s = *m.stateHistory[i];
                if (s.engineState != es::SUB_START || !s.engineStateInfo) continue;
                seen.takenUp = s.time;
                seen.applied = m.stateHistory[i + 1]->time;
                seen.after = m.stateHistory[i + 2]->time;
                seen.off = numbers(*s.engineStateInfo, "playersOff").at(0);
                seen.on = numbers(*s.engineStateInfo, "playersOn").at(0);
                break;
            }
        if (!rolledBack && seen.takenUp >= 0.0f && m.time > seen.applied + 5.0f) {
            switch (*into) {
                case Into::TakingUp: seen.rolledBackTo = seen.takenUp; break;
                case Into::Between: seen.rolledBackTo = (seen.takenUp + seen.applied) / 2.0f; break;
                case Into::Application: seen.rolledBackTo = seen.applied; break;
                case Into::AfterIt: seen.rolledBackTo = seen.after; break;
            }
            m.rollbacks->AddRollback(seen.rolledBackTo, MatchRollback::Reason::INPUT, nullptr);
            rolledBack = true;
            m.CheckForRollback();
        }
        timeout.frame(m);
        if (rolledBack && seen.takenUp >= 0.0f && m.time > seen.applied + 20.0f) break;
    }
    if (seen.takenUp < 0.0f) return seen;
    const cSquad& squad = *m.squad(TeamID::HOME);
    seen.subbedOn = squad.starting.at(static_cast<std::size_t>(seen.on - 1))->subbedOnTime;
    seen.subbedOff = squad.starting.at(static_cast<std::size_t>(seen.off - 1))->subbedOffTime;
    seen.subsMade = squad.numSubsMade;
    seen.entriesAtApplication = static_cast<std::size_t>(std::count_if(
        squad.timeline.begin(), squad.timeline.end(), [&](const Ref<cTactics>& e) { return e->time == seen.applied; }));
    seen.pending = squad.hasPendingInstructions();
    const cTeam& home = *m.team(TeamID::HOME);
    seen.onPlays = home.players.contains(seen.on);
    seen.offPlays = home.players.contains(seen.off);
    seen.subStarts =
        static_cast<int>(std::count_if(m.stateHistory.begin(), m.stateHistory.end(),
                                       [](const Ref<cState>& s) { return s->engineState == es::SUB_START; }));
    return seen;
}

}  // namespace

TEST(RollbackSubstitution, TheSubstitutionIsMadeOnceWhereverTheRollbackLands) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    const Seen first = play(std::nullopt);
    ASSERT_GE(first.takenUp, 0.0f) << "no substitution came";
    ASSERT_GT(first.applied, first.takenUp);
    // Without a rollback: the substitute plays from the application on.
    EXPECT_EQ(first.subbedOn, first.applied);
    EXPECT_EQ(first.subbedOff, first.applied);
    EXPECT_EQ(first.subsMade, 1);
    EXPECT_FALSE(first.pending);
    EXPECT_TRUE(first.onPlays);
    EXPECT_FALSE(first.offPlays);

    const struct {
        const char* name;
        Into into;
    } cases[] = {
        {"to the taking up", Into::TakingUp},
        {"between the taking up and the application", Into::Between},
        {"to the application", Into::Application},
        {"after the application", Into::AfterIt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("rolled back ") + c.name);
        const Seen again = play(c.into);
        ASSERT_EQ(again.takenUp, first.takenUp);
        ASSERT_EQ(again.applied, first.applied);
        EXPECT_EQ(again.subbedOn, first.applied);
        EXPECT_EQ(again.subbedOff, first.applied);
        EXPECT_EQ(again.subsMade, 1);
        EXPECT_EQ(again.entriesAtApplication, 1u);
        EXPECT_FALSE(again.pending);
        EXPECT_TRUE(again.onPlays);
        EXPECT_FALSE(again.offPlays);
        EXPECT_EQ(again.subStarts, first.subStarts);
    }
    Debug::SetSink({});
}
