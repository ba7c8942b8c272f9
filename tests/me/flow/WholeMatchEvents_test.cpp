// Whole seeded matches, driven as the match server drives a match nobody
// answers, reach their final whistle and show between them every kind of
// stop a match has: the restarts (each played through its prepare states to
// its kick and left for open play), cards and sending-offs, injuries, a
// substitution asked for during play, a penalty for a foul that a developer
// setting places in the area, and a cup tie that goes to extra time and a
// shoot-out. Each kind is looked for in a few matches from a seed given in
// the table below; the disabled search at the end finds seeds again when an
// engine change moves an event far from its row's seed.
#include "me/flow/cMatch.h"

#include "me/flow/RealtimeCountdown.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"
#include "me/setup/cTimescale.h"
#include "platform/Debug.h"

#include "support/HalfTimeRelease.h"
#include "support/LogCapture.h"
#include "support/PauseTimeout.h"
#include "support/SubstitutionRequest.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ME;
using es = ME::engineStates;

namespace {

// Sets the match length of this thread for a scope and puts the old one back.
class MatchLength {
public:
    explicit MatchLength(float minutes) : saved_(cTimescale::MATCH_DURATION) {
        cTimescale::SetMatchDuration(minutes);
    }
    ~MatchLength() { cTimescale::MATCH_DURATION = saved_; }
    MatchLength(const MatchLength&) = delete;
    MatchLength& operator=(const MatchLength&) = delete;

private:
    float saved_;
};

struct Seen {
    int state;
    float time;
    Ref<cStateInfo> info;
};

// Turns the developer setting that places every foul given in front of the
// fouling side's goal on or off for a scope and puts the old value back.
class FoulsOnTheSpot {
public:
    explicit FoulsOnTheSpot(bool on) : saved_(MatchDebugSettings::Instance().debugForcePenalty) {
        MatchDebugSettings::Instance().debugForcePenalty = on;
    }
    ~FoulsOnTheSpot() { MatchDebugSettings::Instance().debugForcePenalty = saved_; }
    FoulsOnTheSpot(const FoulsOnTheSpot&) = delete;
    FoulsOnTheSpot& operator=(const FoulsOnTheSpot&) = delete;

private:
    bool saved_;
};

// How a match is set up and played.
struct MatchSetup {
    int seed = 1;
    float minutes = 3.0f;  // real minutes of the whole 90
    bool cupTie = false;   // a draw goes to extra time and a shoot-out
    // The viewer time at which the home side asks to bring on its first
    // substitute for a starter; none for no substitution.
    std::optional<float> substituteAt;
    // Every foul given becomes a penalty (the developer setting above).
    bool foulsGivePenalties = false;
};

MatchSetup match(int seed, float minutes = 3.0f) {
    MatchSetup s;
    s.seed = seed;
    s.minutes = minutes;
    return s;
}
MatchSetup cupTie(int seed, float minutes = 3.0f) {
    MatchSetup s = match(seed, minutes);
    s.cupTie = true;
    return s;
}
MatchSetup withSubstitute(int seed, float at, float minutes = 3.0f) {
    MatchSetup s = match(seed, minutes);
    s.substituteAt = at;
    return s;
}
MatchSetup foulsOnTheSpot(int seed, float minutes = 3.0f) {
    MatchSetup s = match(seed, minutes);
    s.foulsGivePenalties = true;
    return s;
}

struct Played {
    std::vector<Seen> states;  // the match's states in order
    std::string stop;          // why it stopped short; empty when it reached its end
    std::vector<std::string> errors;  // engine error lines logged while it played
    bool finished = false;     // the walk off after the final whistle was reached
};


// Plays the match frame by frame, half a second of viewing a frame; a pause
// that holds the generated match for more than six seconds of frames is
// timed out, as the match server does. It ends a few frames after the walk
// off at the final whistle.
Played play(const MatchSetup& s) {
    const MatchLength length(s.minutes);
    const FoulsOnTheSpot spot(s.foulsGivePenalties);
    const long errorsBefore = Debug::ErrorCount();
    Played out;
    long errorCount = 0;
    {
        ErrorLog log;
        SeFixtureInfo fixture = enginetest::squadFixture(s.seed);
        // The match-day generator (the computer manager's substitutions draw
        // from it) starts from the fixture's seed, as the match server starts
        // it: a match is the same whatever this program played before it.
        MatchdayData::Random.SetSeed(s.seed);
        fixture.fixtureInfo->extraTime = s.cupTie;
        fixture.fixtureInfo->penalties = s.cupTie;
        auto engine = std::make_unique<cSoccerEngine>(s.seed, fixture, nullptr);
        cMatch& m = *engine->match;
        // The states as the match writes them: the match keeps only its
        // latest ones. A state written again after a rollback replaces those
        // from its time on.
        auto drain = [&] {
            while (!m.matchStateOriginalList.empty()) {
                const Ref<cState>& st = m.matchStateOriginalList.front();
                std::erase_if(out.states, [&](const Seen& seen) { return seen.time >= st->time; });
                out.states.push_back({st->engineState, st->time, st->engineStateInfo});
                m.matchStateOriginalList.pop_front();
            }
            m.matchStateList.clear();
        };
        out.states.push_back({m.stateHistory.front()->engineState, m.stateHistory.front()->time,
                              m.stateHistory.front()->engineStateInfo});
        bool asked = false;
        std::optional<float> whistle;
        try {
            enginetest::PauseTimeout timeout;
            const float limit = 20.0f * 60.0f * s.minutes;
            for (float t = 0.0f; t < limit; t += 0.5f) {
                m.update(t, 0.5f);
                enginetest::releaseHalfTime(m);
                drain();
                if (s.substituteAt && !asked && t >= *s.substituteAt) {
                    enginetest::askForSubstitution(m);
                    asked = true;
                }
                timeout.frame(m);
                if (!whistle && out.states.back().state == es::MATCH_END_DEPART) whistle = t;
                if (whistle && t >= *whistle + 5.0f) break;
            }
            out.finished = whistle.has_value();
            if (!out.finished) out.stop = "the match did not reach its final whistle";
        } catch (const std::logic_error& e) {
            drain();
            out.stop = e.what();
        }
        // The end-of-period countdown is kept per thread and reads the clock
        // of the match that started it: it must not outlive this match.
        if (RealtimeCountdown* c = RealtimeCountdown::Instance()) c->StopCountdown(false);
        engine.reset();
        errorCount = Debug::ErrorCount() - errorsBefore;
        out.errors = log.lines;
    }
    // Every error line counted was kept.
    if (errorCount != static_cast<long>(out.errors.size())) out.errors.emplace_back("(more error lines)");
    return out;
}

// ---- what the states must show ------------------------------------------------------------

using States = std::vector<Seen>;
// Empty when the states show the event; else what is missing.
using Check = std::function<std::string(const States&)>;

constexpr int kMaxRepeats = 40;  // far more prepare states in a row than any restart takes

bool isOpenPlay(int code) { return code < es::MATCH_END; }

bool hasWall(const Seen& s) {
    if (s.state != es::FREE_KICK_PREPARE || !s.info) return false;
    const InfoValue* v = s.info->find("wallPlayers");
    const auto* wall = v ? std::get_if<InfoIntList>(v) : nullptr;
    return wall && !wall->items.empty();
}

// A restart: a run of its prepare states (one of them passing `prepared`
// when given), no longer than kMaxRepeats, then open play. A throw-in, a goal
// kick and a keeper kick are taken in their last prepare state, whose result
// follows it; a corner and a free kick have a kick state of their own, given
// as `kick`, between the two.
Check restart(int prepare, std::optional<int> kick = std::nullopt, std::function<bool(const Seen&)> prepared = {}) {
    return [=](const States& st) -> std::string {
        int longest = 0;
        for (std::size_t i = 0; i < st.size(); ++i) {
            if (st[i].state != prepare || (i > 0 && st[i - 1].state == prepare)) continue;
            std::size_t j = i;
            bool ok = !prepared;
            for (; j < st.size() && st[j].state == prepare; ++j)
                if (!ok) ok = prepared(st[j]);
            longest = std::max(longest, static_cast<int>(j - i));
            if (j - i > kMaxRepeats) return "the prepare state repeats " + std::to_string(j - i) + " times";
            if (!ok) continue;
            if (kick && j < st.size() && st[j].state == *kick) ++j;
            else if (kick) continue;
            if (j < st.size() && isOpenPlay(st[j].state)) return {};
        }
        if (longest == 0) return "the prepare state never comes";
        return kick ? "no prepare state is followed by its kick and open play"
                    : "no prepare state is followed by open play";
    };
}

// The penalty's shot is struck in its last prepare state: the state after it
// is the shot's own result, in open play, a goal, or the ball out of play
// when the shot misses.
std::string penalty(const States& st) {
    for (std::size_t i = 0; i + 1 < st.size(); ++i)
        if (st[i].state == es::PENALTY_PREPARE && st[i + 1].state != es::PENALTY_PREPARE) {
            const int after = st[i + 1].state;
            return isOpenPlay(after) || after == es::OUT_OF_PLAY
                       ? std::string()
                       : "the penalty is followed by state " + std::to_string(after);
        }
    return "no penalty is taken";
}

// The states from `from` on follow the codes in order, one after the other.
bool runsAt(const States& st, std::size_t from, const std::vector<int>& codes) {
    if (from + codes.size() > st.size()) return false;
    for (std::size_t k = 0; k < codes.size(); ++k)
        if (st[from + k].state != codes[k]) return false;
    return true;
}

// A card decided and given: a yellow, then the restart the foul chose.
std::string yellowCard(const States& st) {
    for (std::size_t i = 0; i + 2 < st.size(); ++i)
        if (runsAt(st, i, {es::CARD_DECISION, es::YELLOW_CARD}) && st[i + 2].state != es::SENDING_OFF) return {};
    return "no yellow card is given";
}

// A straight red or a second yellow, then the player sent off, then the restart.
std::string sendingOff(const States& st) {
    for (std::size_t i = 0; i + 3 < st.size(); ++i) {
        if (st[i].state != es::CARD_DECISION) continue;
        const int card = st[i + 1].state;
        if ((card == es::RED_CARD || card == es::SECOND_YELLOW_CARD) && st[i + 2].state == es::SENDING_OFF &&
            st[i + 2].info && st[i + 3].state == st[i + 2].info->getInt("kickState"))
            return {};
    }
    return "nobody is sent off";
}

// An injury assessed and ended (played on, withdrawn for a while or for
// good), then the state the foul chose.
std::string injury(const States& st) {
    for (std::size_t i = 0; i < st.size(); ++i) {
        if (st[i].state != es::INJURY_ASSESS || !st[i].info) continue;
        const int resume = st[i].info->getInt("foulEs");
        for (std::size_t j = i + 1; j + 1 < st.size() && st[j].state >= es::INJURY_ASSESS &&
                                    st[j].state <= es::INJURY_TEMP_WITHDRAWAL; ++j) {
            const int s = st[j].state;
            if (s == es::INJURY_NO_WITHDRAWAL || s == es::INJURY_WITHDRAWAL || s == es::INJURY_TEMP_WITHDRAWAL)
                return st[j + 1].state == resume ? std::string()
                                                 : "the injury is followed by state " + std::to_string(st[j + 1].state);
        }
    }
    return "no injury is assessed and ended";
}

// The substitution's whole sequence, then the state it interrupted.
std::string substitution(const States& st) {
    for (std::size_t i = 0; i < st.size(); ++i) {
        if (st[i].state != es::TACTICS_PREPARE || !st[i].info) continue;
        if (!runsAt(st, i, {es::TACTICS_PREPARE, es::SUB_START, es::SUB_END, es::INST_START, es::INST_END,
                            es::TACTICS_END}))
            return "the tactics stop does not run through the substitution's states";
        const int interrupted = st[i].info->getInt("preInstEs");
        if (i + 6 >= st.size() || st[i + 6].state != interrupted)
            return "the tactics stop does not return to the state it interrupted (" + std::to_string(interrupted) + ")";
        return {};
    }
    return "no tactics stop comes";
}

// Extra time played, then a shoot-out from its first state through its kicks
// to the celebration that hands over to the end of the match.
std::string shootout(const States& st) {
    auto at = [&](int code) {
        return std::find_if(st.begin(), st.end(), [&](const Seen& s) { return s.state == code; }) - st.begin();
    };
    const auto n = static_cast<std::ptrdiff_t>(st.size());
    if (at(es::ET_FIRST_HALF_END) == n || at(es::ET_SECOND_HALF_END) == n) return "no extra time is played";
    const auto start = at(es::SHOOTOUT_PREPARE);
    if (start == n) return "the shoot-out never starts";
    if (start < at(es::ET_SECOND_HALF_END)) return "the shoot-out starts before extra time ends";
    bool kicked = false;
    for (auto i = start; i < n; ++i) {
        if (st[static_cast<std::size_t>(i)].state == es::SHOOTOUT_PENALTY) kicked = true;
        if (st[static_cast<std::size_t>(i)].state == es::SHOOTOUT_CELEBRATE && i + 1 < n &&
            st[static_cast<std::size_t>(i + 1)].state == es::MATCH_END)
            return kicked ? std::string() : "the shoot-out ends with no kick taken";
    }
    return "the shoot-out never ends";
}

struct Event {
    const char* name;
    MatchSetup setup;
    Check check;
};

// Each event and a match that shows it.
const Event kEvents[] = {
    // The throw-in from seed 21 and the keeper's kick from seed 11 since the
    // runs that end moving and the long kick's touch are mended (before,
    // seeds 3 and 1); the corner from seed 9, the first of seeds 1 to 1500
    // (33 and 41 the next), since a fall is cut where it ends and sideways
    // speeds are braked hard (before, seed 1, and seeds 26 and 18 before runs
    // were held to a footballer's top speed).
    {"ThrowIn", match(21), restart(es::THROW_IN_PREPARE)},
    {"GoalKick", match(2), restart(es::GOAL_KICK_PREPARE)},
    {"KeeperKick", match(11), restart(es::KEEPER_KICK_PREPARE)},
    {"Corner", match(9), restart(es::CORNER_PREPARE, es::CORNER)},
    // A free kick near enough to goal for a wall is rare in short matches
    // (none in the 3-minute matches of seeds 1 to 2350), and one whose kick
    // stays in play rarer still: the shot over a wall nearly always goes out
    // of play (one of 117 walls stayed in play in the 30-minute matches of
    // seeds 1 to 400 before a free ball was met where its interceptor gets
    // to it in time; one of 346 in seeds 1 to 400 and 761 to 1560 after).
    // Seed 653 gives one in a 30-minute match, the first of seeds 1 to 2500
    // (1405 and 1572 the others) since a fall is cut where it ends and
    // sideways speeds are braked hard (before, seed 2526, the only one of
    // seeds 1 to 3600 since runs were held to a footballer's top speed;
    // seed 3075 before that, seed 1108 before the runs that end moving were
    // mended, and seed 106 before the free-ball mend).
    {"FreeKickWithAWall", match(653, 30.0f), restart(es::FREE_KICK_PREPARE, es::FREE_KICK, hasWall)},
    // Yellow cards are rare in short matches too (none in the 3-minute
    // matches of seeds 95 to 250); seed 180 gives one in a 10-minute match,
    // the first of seeds 140 to 300 since runs are held to a footballer's
    // top speed and the whistle, the runs through their points and the
    // fetcher are mended (before, seeds 151 and 140).
    {"YellowCard", match(180, 10.0f), yellowCard},
    // A sending-off is rare in short matches too: seed 15 gives the first of
    // the 3-minute matches of seeds 1 to 1500 (621 and 1108 the next) since a
    // fall is cut where it ends and sideways speeds are braked hard (before,
    // seed 969; seed 449 before runs were held to a footballer's top speed,
    // and seed 416 before the runs that end moving were mended).
    {"SendingOff", match(15), sendingOff},
    // A tackle in the penalty area is judged so leniently that a penalty in
    // play is about one 3-minute match in twenty thousand of this fixture
    // (seeds 1 to 17600 judged 29011 tackles, 363 of them in an area, and
    // gave none). Seed 1323 gives one in a 90-minute match, the only one of
    // seeds 1131 to 1400 since a fall is cut where it ends and sideways
    // speeds are braked hard (before, seed 1297; seed 1130 before runs were
    // held to a footballer's top speed, seed 707 before the runs that end
    // moving were mended, and seed 410 before a free ball was met where its
    // interceptor gets to it in time). The developer setting that places every foul in
    // front of the fouler's goal plays one through in a short match.
    {"Penalty", match(1323, 90.0f), penalty},
    // From seed 27 since the runs that end moving and the long kick's touch
    // are mended (before, seed 20).
    {"PenaltyForAFoulPlacedInTheArea", foulsOnTheSpot(27), penalty},
    // An injury is rare in short matches too (one in the 3-minute matches
    // of seeds 1 to 9000); seed 31 gives one in a 30-minute match, the first
    // of seeds 1 to 300 (72 and 94 the next) since what is sideways stops at
    // the boards (before, seed 23; seed 11 before a fall was cut where it
    // ends; seeds 82 and 23 before runs were held to a footballer's top
    // speed).
    {"Injury", match(31, 30.0f), injury},
    {"Substitution", withSubstitute(2, 60.0f), substitution},
    {"ShootOutInACupTie", cupTie(1), shootout},
};

// Failure lines name the row, not its bytes.
void PrintTo(const Event& e, std::ostream* os) { *os << e.name; }

class WholeMatchEvents : public ::testing::TestWithParam<Event> {};

}  // namespace

// Rule changes move events from seed to seed, so each event is looked for
// in the matches from its seed on: the first of them that shows it passes.
// Every match played on the way must reach its final whistle cleanly.
constexpr int kSeedsSearched = 8;

TEST_P(WholeMatchEvents, TheMatchReachesItsFinalWhistleAndShowsTheEvent) {
    const Event& e = GetParam();
    MatchSetup s = e.setup;
    std::string missing;
    for (int k = 0; k < kSeedsSearched; ++k, ++s.seed) {
        const Played p = play(s);
        const std::string where = std::string(e.name) + " on seed " + std::to_string(s.seed) + " (" +
                                  std::to_string(s.minutes) + "-minute match)";
        ASSERT_TRUE(p.stop.empty()) << where << " stops: " << p.stop;
        ASSERT_TRUE(p.finished) << where;
        ASSERT_TRUE(p.errors.empty()) << where << ": the engine logged " << p.errors.size()
                                      << " error lines, the first " << p.errors.front();
        missing = e.check(p.states);
        if (missing.empty()) return;
    }
    ADD_FAILURE() << e.name << ": none of seeds " << e.setup.seed << " to " << s.seed - 1 << " ("
                  << e.setup.minutes << "-minute matches) shows it; seed " << s.seed - 1 << ": " << missing
                  << ". If an engine change moved the event to other seeds, search with "
                     "--gtest_also_run_disabled_tests --gtest_filter='*SearchSeeds*' and start the row at a "
                     "seed that shows it.";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatchEvents, ::testing::ValuesIn(kEvents),
                         [](const ::testing::TestParamInfo<Event>& info) { return std::string(info.param.name); });

// Not run by default: plays seeds 1 to 200 at a few match lengths and prints,
// for each event, the first seeds whose match shows it. WHOLE_MATCH_SEARCH
// ("minutes first last", e.g. "3 1 200") narrows the search to one length
// and range; WHOLE_MATCH_EVENTS (names separated by commas, e.g.
// "Penalty,SendingOff") to those events, so that a search for a rare event
// plays each seed once and can be split into ranges run side by side.
TEST(WholeMatchEventsSearch, DISABLED_SearchSeeds) {
    std::vector<float> lengths = {3.0f, 6.0f, 10.0f};
    int first = 1, last = 200;
    if (const char* only = std::getenv("WHOLE_MATCH_SEARCH")) {
        float minutes = 0.0f;
        ASSERT_EQ(std::sscanf(only, "%f %d %d", &minutes, &first, &last), 3) << "expected \"minutes first last\"";
        lengths = {minutes};
    }
    std::vector<Event> events(std::begin(kEvents), std::end(kEvents));
    if (const char* names = std::getenv("WHOLE_MATCH_EVENTS")) {
        const std::string wanted = std::string(",") + names + ",";
        std::erase_if(events, [&](const Event& e) {
            return wanted.find(std::string(",") + e.name + ",") == std::string::npos;
        });
        ASSERT_FALSE(events.empty()) << "WHOLE_MATCH_EVENTS names no event of the table: " << names;
    }
    for (float minutes : lengths) {
        std::vector<std::vector<int>> found(events.size());
        for (int seed = first; seed <= last; ++seed) {
            const MatchSetup plain = match(seed, minutes);
            const Played p = play(plain);
            MatchSetup sub = plain;
            sub.substituteAt = 60.0f * minutes / 3.0f;
            MatchSetup cup = plain;
            cup.cupTie = true;
            MatchSetup spot = plain;
            spot.foulsGivePenalties = true;
            std::optional<Played> withSub, inCup, onSpot;
            for (std::size_t k = 0; k < events.size(); ++k) {
                const MatchSetup& s = events[k].setup;
                const Played* q = &p;
                if (s.substituteAt) {
                    if (found[k].size() >= 5) continue;
                    if (!withSub) withSub = play(sub);
                    q = &*withSub;
                } else if (s.cupTie) {
                    if (found[k].size() >= 5) continue;
                    if (!inCup) inCup = play(cup);
                    q = &*inCup;
                } else if (s.foulsGivePenalties) {
                    if (found[k].size() >= 5) continue;
                    if (!onSpot) onSpot = play(spot);
                    q = &*onSpot;
                }
                if (q->stop.empty() && q->finished && q->errors.empty() && events[k].check(q->states).empty())
                    found[k].push_back(seed);
            }
            if (!p.stop.empty() || !p.errors.empty())
                std::printf("seed %d, %.0f minutes: %s (%zu error lines%s%s)\n", seed, minutes, p.stop.c_str(),
                            p.errors.size(), p.errors.empty() ? "" : ", the first: ",
                            p.errors.empty() ? "" : p.errors.front().c_str());
        }
        for (std::size_t k = 0; k < events.size(); ++k) {
            std::printf("%.0f minutes %-20s", minutes, events[k].name);
            for (std::size_t i = 0; i < found[k].size() && i < 12; ++i) std::printf(" %d", found[k][i]);
            std::printf(" (%zu seeds)\n", found[k].size());
        }
        std::fflush(stdout);
    }
}
