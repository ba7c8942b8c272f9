/*
 * Plays a match's messages a second time into a client match and turns what the statistics step
 * sees into figures and ratings, as text or JSON. The recorder wraps the run's two callbacks: one
 * keeps or hands over each message, the other keeps the newest engine statistics. Both callbacks
 * and the optional client thread share one Kept object, and Take does the work on either path: it
 * feeds a ReceivedMatch, whose states reach ReceivedStates, and then counts the listed events and
 * collects the ratings table. Install the recorder before the match plays and call Finish after it
 * has ended.
 */
#include "MatchFigures.h"

#include "MessageHandover.h"
#include "PackedMessages.h"

#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/MatchStatisticsStep.h"
#include "match/stats/RatingsTable.h"
#include "match/stats/StateReading.h"
#include "match/stats/StatsMatch.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/setup/EngineHooks.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeamState.h"

#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace matchrun {

using ME::TeamID;
using Bytes = std::vector<std::uint8_t>;

// Seconds of runs and flight kept behind the newest received state, as far
// as a client's frames keep them behind its viewer.
constexpr float VIEWER_SECTIONS_KEPT = 50.0f;

// Lives on the heap at a fixed address because the run's callbacks and the client's thread point
// at it. Those callbacks must not run once the recorder is gone.
struct FigureRecorder::Kept {
    int seed = 1;
    std::string dataFolder;
    const TranslationTable* texts = nullptr;
    When when = When::AfterTheMatch;
    // After the match: every message still valid, in time order (made only
    // then: it opens its temporary file).
    std::optional<PackedMessages> packed;
    // Following it: the messages on their way to the client's thread.
    MessageHandover handover;
    // Joinable only when following. The members declared below are destroyed before it while the
    // thread uses them, so the join must happen before this object goes.
    std::thread client;
    // The engine's statistics as the viewer last saw them (the match's
    // thread writes them, the client reads them once the match is over).
    std::optional<std::map<TeamID, ME::cTeamStats>> shown;
    // Written by Take on whichever thread runs it, and read by Finish only after that thread is
    // joined.
    MatchFigures figures;

    // The client match takes in every message `feed` hands it.
    void Take(const std::function<void(const std::function<void(Bytes)>&)>& feed);
    // Waits for the client's thread, if one follows the match.
    void JoinClient() {
        // False when no thread was started and also after the first join, so Finish and then the
        // destructor can both call this.
        if (!client.joinable()) return;
        // Close comes before the join, since the client's loop runs until Next returns no message.
        handover.Close();
        client.join();
    }
};

// Takes over the callbacks of the options and calls the earlier ones after its own work. The
// translation table is kept as a pointer and must live until Take is done.
FigureRecorder::FigureRecorder(RunOptions& options, When when) : kept_(std::make_unique<Kept>()) {
    kept_->seed = options.seed;
    kept_->dataFolder = options.dataFolder;
    kept_->texts = options.texts;
    kept_->when = when;
    Kept* kept = kept_.get();
    // Moved out first: the new callback carries the old one inside it, and assigning without this
    // would lose it.
    auto onMessage = std::move(options.onMessage);
    options.onMessage = [kept, onMessage](const ME::cMatch& match, const ME::cState& state,
                                          std::span<const std::uint8_t> message) {
        if (kept->when == When::Following) {
            kept->handover.Add(state.time, message);
        } else {
            // A state written again after a rollback replaces the states from its time on.
            kept->packed->DropFrom(state.time);
            // Dropping must come before adding. With states kept at 10.0, 10.5 and 11.0, a new
            // 10.5 removes the last two and is then added; the other way round it would be dropped
            // too.
            kept->packed->Add(state.time, message);
        }
        if (onMessage) onMessage(match, state, message);
    };
    auto onFrame = std::move(options.onFrame);
    options.onFrame = [kept, onFrame](ME::cMatch& match) {
        // Overwritten on each frame that has statistics, so the last such frame's values are what
        // the ratings use.
        if (match.matchStats) kept->shown = match.matchStats->teams;
        if (onFrame) onFrame(match);
    };
    // The message callback uses packed without a check, so it has to exist before the first
    // message.
    if (when == When::AfterTheMatch) kept->packed.emplace();
    // Started last: the seed, folder and texts that Take reads are set above.
    if (when == When::Following)
        kept->client = std::thread([kept] {
            kept->Take([kept](const std::function<void(Bytes)>& each) {
                while (std::optional<MessageHandover::Bytes> message = kept->handover.Next()) each(std::move(*message));
                // Asked once the feed has run dry. The exception ends in Take's catch, so the
                // result is an unrecorded one with this reason instead of figures built on a
                // replaced state.
                if (kept->handover.Overtaken())
                    throw std::runtime_error("a rollback replaced a state after the figures had taken it in");
            });
        });
}

// A std::thread destroyed while still joinable ends the program, so the client is joined before
// Kept goes.
FigureRecorder::~FigureRecorder() { kept_->JoinClient(); }

namespace {

// Gives 1 for any value but HOME, not just AWAY. The `side` flag in CountEvents keeps a pass or
// shot of neither side out of the away column.
std::size_t SideIndex(TeamID side) { return side == TeamID::HOME ? 0 : 1; }

// The statistics step, and the corners of the states it is given (no
// recorded event stands for a corner): the side whose attacking end holds the
// ball when the corner is awarded.
class ReceivedStates : public ME::cMatch::StatChangeRecorder {
public:
    stats::MatchStatisticsStep step;
    // Indexed as SideIndex does: home, then away.
    std::array<int, 2> corners{};

    // The match hands over the state it stood at before each message, so a
    // state can come again after a rollback: each is processed once.
    void ProcessStatChanges(ME::cState* state) override {
        // The time must be strictly later: states at 10.0, 10.5, 10.0, 10.5, 11.0 are processed as
        // 10.0, 10.5, 11.0.
        if (!state || state->time <= lastTime) return;
        lastTime = state->time;
        // The state count must also rise, so a corner state carrying a count already taken is not
        // counted again.
        if (state->engineState == ME::engineStates::CORNER && state->stateCount > lastCorner) {
            lastCorner = state->stateCount;
            // Stands when the state has no home team to ask.
            int homeDirection = 1;
            auto it = state->teams.find(TeamID::HOME);
            if (it != state->teams.end() && it->second) homeDirection = it->second->goalDirection;
            const float x = stats::reading::BallAt(state->time).x;
            // A positive product means the ball is at the end home attacks. With the ball at x =
            // 50, direction 1 gives 50 and a home corner, direction -1 gives -50 and an away
            // corner; exactly 0 goes to away.
            ++corners[x * static_cast<float>(homeDirection) <= 0.0f ? 1 : 0];
        }
        step.ProcessStatChanges(state);
    }

private:
    int lastCorner = -1;
    // Below any time, so the first state passes whatever its time is.
    float lastTime = -std::numeric_limits<float>::infinity();
};

// Adds to the counts in `out`, so it expects them at zero. It reads the manager's list, which
// means waiting events must be released first and the cleanup must come later.
void CountEvents(MatchFigures& out) {
    const stats::MatchEventManager& manager = stats::MatchEventManager::Instance();
    out.events = manager.AllEvents().size();
    for (const stats::MatchEventPtr& e : manager.AllEvents()) {
        // Counted before the team is looked at, so events of neither side are included here.
        ++out.eventsByKind[static_cast<int>(e->eventType)];
        const bool side = e->team == TeamID::HOME || e->team == TeamID::AWAY;
        switch (e->eventType) {
            case stats::MatchEventType::Goal: {
                const auto& goal = static_cast<const stats::ScoreEvent&>(*e);
                // An own goal by a home player carries HOME and is credited to AWAY, sides[1].
                const TeamID credited = goal.ownGoal ? stats::OtherSide(e->team) : e->team;
                if (side) ++out.sides[SideIndex(credited)].goals;
                break;
            }
            case stats::MatchEventType::Shot:
                if (!side) break;
                // Blocked shots and shots off target count here as well, so shots on target never
                // exceed shots.
                ++out.sides[SideIndex(e->team)].shots;
                // A blocked shot is not on target, whatever its flag says.
                if (const auto& shot = static_cast<const stats::ShotEvent&>(*e); shot.onTarget && !shot.shotBlocked)
                    ++out.sides[SideIndex(e->team)].shotsOnTarget;
                break;
            case stats::MatchEventType::Pass:
                if (side) ++out.sides[SideIndex(e->team)].passes;
                break;
            case stats::MatchEventType::Cross:
                if (side) ++out.sides[SideIndex(e->team)].crosses;
                break;
            case stats::MatchEventType::Tackle:
                if (side) ++out.sides[SideIndex(e->team)].tackles;
                break;
            case stats::MatchEventType::Intercept:
                if (side) ++out.sides[SideIndex(e->team)].interceptions;
                break;
            case stats::MatchEventType::Incident: {
                const auto& incident = static_cast<const stats::IncidentEvent&>(*e);
                // The card and the foul go to the side of the player who caused the incident,
                // which need not be read from e->team.
                RecordedSide& wrong = out.sides[SideIndex(incident.GetTeamOfCausingPlayer())];
                ++wrong.fouls;
                switch (incident.myIncidentType) {
                    case stats::IncidentType::YellowCard: ++wrong.yellowCards; break;
                    // Adds to both columns: a player booked twice gives one yellow from the first
                    // card, then one yellow and one red here, in all 2 yellows and 1 red.
                    case stats::IncidentType::SecondYellowCard:
                        ++wrong.yellowCards;
                        ++wrong.redCards;
                        break;
                    case stats::IncidentType::RedCard: ++wrong.redCards; break;
                    default: break;
                }
                break;
            }
            default: break;
        }
    }
}

// Appends all home rows, then all away rows, in the table's order. The table must have been
// updated before.
void CollectRatings(MatchFigures& out, const stats::RatingsTable& table) {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        for (const stats::RatingsTable::Row& row : table.rows[SideIndex(side)]) {
            PlayerRating r;
            r.side = side;
            r.number = row.lineupNumber;
            r.name = row.name;
            // One decimal always: the table keeps a starter's "6" until his rating first moves.
            if (row.rating == stats::RatingsTable::EMPTY_STAT_STRING) {
                r.rating = row.rating;
            } else {
                // A performance of 7.26 becomes "7.3" and a plain 6 becomes "6.0".
                char text[16];
                std::snprintf(text, sizeof text, "%.1f", static_cast<double>(row.performance));
                r.rating = text;
            }
            r.fitness = row.fitness;
            // An empty cell means none and is tested first because std::stoi throws on it. Any
            // other text without a leading number would throw into Take's catch and cost the whole
            // result.
            r.goals = row.goals.empty() ? 0 : std::stoi(row.goals);
            r.ownGoals = row.ownGoals.empty() ? 0 : std::stoi(row.ownGoals);
            r.assists = row.assists.empty() ? 0 : std::stoi(row.assists);
            r.subOn = row.subTimeOn;
            r.subOff = row.subTimeOff;
            // Without a card the text stays empty, which both reports take as the sign to leave it
            // out.
            switch (row.card) {
                case stats::RatingsTable::Card::Yellow: r.card = "yellow"; break;
                case stats::RatingsTable::Card::SecondYellow: r.card = "second yellow"; break;
                case stats::RatingsTable::Card::Red: r.card = "red"; break;
                case stats::RatingsTable::Card::None: break;
            }
            out.ratings.push_back(std::move(r));
        }
    }
}

}  // namespace

// Builds the client from the seed, data folder and texts it is given. The match keeps a plain
// pointer to the recorder, which must therefore outlive this object.
ReceivedMatch::ReceivedMatch(int seed, const std::string& dataFolder, const TranslationTable* texts,
                             ME::cMatch::StatChangeRecorder& recorder) {
    ME::SeFixtureInfo fixture;
    fixture.fixtureInfo->seed = seed;
    ME::EngineHooks hooks;
    hooks.dataFolder = dataFolder;
    installTexts(hooks, texts);
    // The hooks are moved into the engine, so the folder and texts have to be set before this.
    engine_ = std::make_unique<ME::cSoccerEngine>(seed, nullptr, std::move(hooks));
    ME::cMatch& match = *engine_->match;
    // Set before init, so the match is already a client while it is being set up.
    match.setClientMode();
    match.init(engine_->matchSetup.get(), fixture, engine_.get());
    match.statRecorder = &recorder;
}

ReceivedMatch::~ReceivedMatch() {
    // Detached before the engine is destroyed, so nothing in its teardown can reach the recorder.
    if (engine_ && engine_->match) engine_->match->statRecorder = nullptr;
}

// Takes one message through insertion, injection, the viewer's advance and trimming, in that
// order. With the newest state at 120 s, the trimming limit is 70 s. The history may still be
// empty, hence the checks before back().
void ReceivedMatch::Receive(std::vector<std::uint8_t> message) {
    ME::cMatch& match = *engine_->match;
    match.InsertNewlyReceivedState(std::move(message));
    match.InjectServerStates(match.time);
    // The viewer stands at the newest state: a client frees no state its
    // viewer has not reached, and this one has reached every state it holds.
    if (!match.stateHistory.empty()) match.liveMatchTime = match.stateHistory.back()->nextStateTime;
    // Called after the viewer's time has moved, so it works with the viewer at the newest state.
    match.GetServerState();
    // A client drops what lies further behind its viewer than a rollback
    // reaches, as its frames do.
    if (!match.stateHistory.empty()) match.removeOldSections(match.stateHistory.back()->time - VIEWER_SECTIONS_KEPT);
}

ME::cMatch& ReceivedMatch::Match() { return *engine_->match; }

// When following, only waits for the client; otherwise replays the whole match here on the
// caller's thread. Call it once, as each replay adds to the same figures.
MatchFigures FigureRecorder::Finish() {
    if (kept_->when == When::Following) {
        kept_->JoinClient();
    } else {
        kept_->Take([this](const std::function<void(Bytes)>& each) { kept_->packed->TakeAll(each); });
    }
    return kept_->figures;
}

// Runs the client match from start to end and leaves the outcome in `figures`. A standard
// exception on the way does not leave this method but becomes an unrecorded result with its text.
void FigureRecorder::Kept::Take(const std::function<void(const std::function<void(Bytes)>&)>& feed) {
    MatchFigures& out = figures;
    try {
        // Declared before the match that points at it, so it is destroyed after it.
        ReceivedStates recorder;
        ReceivedMatch received(seed, dataFolder, texts, recorder);
        ME::cMatch& match = received.Match();
        // The viewer has seen the whole match: every waiting event and rating
        // change is due.
        stats::ScopedStatsMatch attached(&match, [] { return std::numeric_limits<float>::max(); });
        // Comes before the first message, and ForceCleanup closes it on both ways out, so no
        // events carry over into the next match's count.
        stats::MatchEventManager::OnMatchStart();
        // Has to stand before the feed, since the goals, assists and cards are announced while
        // messages are taken in.
        stats::RatingsTable table;
        feed([&received](Bytes message) { received.Receive(std::move(message)); });
        // No later message brings the state the last one made.
        if (!match.stateHistory.empty()) recorder.ProcessStatChanges(match.stateHistory.back().get());
        // Releases the events still waiting; it must follow the last state and precede
        // CountEvents, which sees only listed events.
        stats::MatchEventManager::Instance().EventWaitingRoom(std::numeric_limits<float>::max(), 0.0f);
        out.recorded = true;
        CountEvents(out);
        out.sides[0].corners = recorder.corners[0];
        out.sides[1].corners = recorder.corners[1];
        // The client's own team statistics are replaced by those last seen in the played match,
        // and only then is the table updated. If no frame supplied any, the ratings stay empty and
        // the event figures still stand.
        if (shown && match.matchStats) {
            match.matchStats->teams = *shown;
            table.UpdatePlayerStats();
            CollectRatings(out, table);
        }
        stats::MatchEventManager::ForceCleanup();
    } catch (const std::exception& e) {
        // A client that stopped early holds the match up no more.
        handover.Abandon();
        // Throws away counts already made, so an unrecorded result never carries half its figures.
        out = MatchFigures{};
        out.recorded = false;
        out.error = e.what();
        // The exception skipped the cleanup at the end of the try block.
        stats::MatchEventManager::ForceCleanup();
    }
}

std::string figuresText(const MatchFigures& f) {
    std::ostringstream o;
    if (!f.recorded) {
        o << "recorded figures: none (" << f.error << ")\n";
        return o.str();
    }
    o << "recorded figures (" << f.events << " events)      home  away\n";
    // Takes a pointer to a member, so one format prints the same field of both sides.
    auto line = [&o, &f](const char* name, int RecordedSide::*field) {
        char text[96];
        std::snprintf(text, sizeof text, "  %-28s %5d %5d\n", name, f.sides[0].*field, f.sides[1].*field);
        o << text;
    };
    line("goals", &RecordedSide::goals);
    line("shots", &RecordedSide::shots);
    line("shots on target", &RecordedSide::shotsOnTarget);
    line("corners", &RecordedSide::corners);
    line("yellow cards", &RecordedSide::yellowCards);
    line("red cards", &RecordedSide::redCards);
    line("fouls", &RecordedSide::fouls);
    line("passes", &RecordedSide::passes);
    line("crosses", &RecordedSide::crosses);
    line("tackles", &RecordedSide::tackles);
    line("interceptions", &RecordedSide::interceptions);
    if (f.ratings.empty()) return o.str();
    o << "player ratings\n";
    for (const PlayerRating& r : f.ratings) {
        // snprintf cuts a very long name to fit. The extras and the line end are added afterwards
        // and so survive a cut.
        char text[160];
        std::snprintf(text, sizeof text, "  %-4s %2d %-26s %4s %5s", sideName(r.side), r.number, r.name.c_str(),
                      r.rating.c_str(), r.fitness.c_str());
        o << text;
        if (r.goals) o << "  goals " << r.goals;
        if (r.ownGoals) o << "  own goals " << r.ownGoals;
        if (r.assists) o << "  assists " << r.assists;
        if (!r.subOn.empty()) o << "  on " << r.subOn << "'";
        if (!r.subOff.empty()) o << "  off " << r.subOff << "'";
        if (!r.card.empty()) o << "  " << r.card << " card";
        o << "\n";
    }
    return o.str();
}

// An unrecorded result has only "recorded" and "error", so a reader must check "recorded" before
// asking for the rest.
nlohmann::json figuresJson(const MatchFigures& f) {
    nlohmann::json j;
    j["recorded"] = f.recorded;
    if (!f.recorded) {
        j["error"] = f.error;
        return j;
    }
    j["events"] = f.events;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        const RecordedSide& s = f.sides[SideIndex(side)];
        j["sides"][sideName(side)] = {{"goals", s.goals},       {"shots", s.shots},
                                      {"shotsOnTarget", s.shotsOnTarget}, {"corners", s.corners},
                                      {"yellowCards", s.yellowCards}, {"redCards", s.redCards},
                                      {"fouls", s.fouls},       {"passes", s.passes},
                                      {"crosses", s.crosses},   {"tackles", s.tackles},
                                      {"interceptions", s.interceptions}};
    }
    // Made an array at once, so a result without ratings gives [] and not a missing key.
    j["ratings"] = nlohmann::json::array();
    for (const PlayerRating& r : f.ratings) {
        nlohmann::json p = {{"side", sideName(r.side)}, {"number", r.number},   {"name", r.name},
                            {"rating", r.rating},       {"fitness", r.fitness}, {"goals", r.goals},
                            {"ownGoals", r.ownGoals},   {"assists", r.assists}};
        // The minute "63" becomes the number 63; without a substitution the key is absent.
        if (!r.subOn.empty()) p["subOn"] = std::stoi(r.subOn);
        if (!r.subOff.empty()) p["subOff"] = std::stoi(r.subOff);
        if (!r.card.empty()) p["card"] = r.card;
        j["ratings"].push_back(std::move(p));
    }
    return j;
}

}  // namespace matchrun
