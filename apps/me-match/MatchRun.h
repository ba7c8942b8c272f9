#pragma once
// One headless match of the built-in fixture from a seed, played in the
// offline runner's role (the engine's server role, no scene), and what it
// left: every state message it wrote (its trace hash), the states they carry,
// and the result as the engine's statistics record it. The runner prints
// it; the tests and benchmarks play matches through it too.
#include "match/MatchFrameDriver.h"
#include "match/UserPauseInputs.h"
#include "me/geometry/meConst.h"
#include "platform/TranslationTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ME {
class cMatch;
class SeFixtureInfo;
class cState;
struct EngineHooks;
}  // namespace ME

namespace matchrun {

// Seconds of match time the runner's clock may stand still while a pause
// waits before the pause is timed out, as the match server does.
constexpr double PAUSE_TIMEOUT = ME::PAUSE_TIMEOUT;
// The viewer's step per frame, in seconds.
constexpr float FRAME_STEP = ME::MatchFrameDriver::STEP;
// Viewer time after which a match that has not ended counts as stuck.
constexpr float MATCH_TIME_LIMIT = 4.0f * 60.0f * 60.0f;
// The match lengths the runner plays, in real minutes.
constexpr float MIN_LENGTH = 1.0f;
constexpr float MAX_LENGTH = 90.0f;

struct RunOptions {
    int seed = 1;
    // Stop once the viewer reaches this many seconds; 0 plays the whole match.
    float untilSeconds = 0.0f;
    // The data folder of the engine's data files; empty for its default.
    std::string dataFolder;
    // The texts the engine's text hook answers from; none leaves the
    // engine's headless default (the key itself).
    const TranslationTable* texts = nullptr;
    // Called for each state message the match writes, in order, with the
    // state it carries. The match then stands at its newest state, which
    // may be a later one.
    std::function<void(const ME::cMatch& match, const ME::cState& state, std::span<const std::uint8_t> message)>
        onMessage;
    // Called once a frame, after the frame's update and its messages, with
    // the match as it then stands: a caller may answer its pauses (the
    // tests offer inputs there). The runner itself sets none.
    std::function<void(ME::cMatch& match)> onFrame;
    // Whether to compute the trace hash: FNV-1a goes through every message
    // byte one at a time (some 9 MB a match), which a caller that never reads
    // `MatchResult::hash` need not pay for. Without it the hash is left 0.
    bool traceHash = true;
    // Unattended, nobody answers the interaction pauses: each is timed out
    // after PAUSE_TIMEOUT. Otherwise both sides are computer-managed and
    // answer their pauses as such a side does.
    bool unattended = false;
    // The side a user played (none: both as above); its pauses are
    // answered with `userInputs` (by pause id), the others timed out, as
    // the match view plays a match again from the inputs it recorded.
    ME::TeamID user = ME::TeamID::UNDEFINED;
    std::vector<ME::UserPauseInput> userInputs;
    // Real minutes a whole match lasts, as the remote setting "MatchTime"
    // sets it: finite, MIN_LENGTH to MAX_LENGTH.
    float lengthMinutes = 3.0f;
    // With no match record given: play the runner's squads (RunnerSquads.h),
    // whose players have skills that fit their places, instead of the
    // built-in fixture's own default records (all of equal skill).
    bool squads = false;
    // The engine match record to play (its teams and its own seed); none
    // plays the built-in fixture (or the runner's squads, above) with `seed`
    // as the record's seed too.
    std::shared_ptr<const ME::SeFixtureInfo> fixture;
    // Where the tracking file goes (see TrackingWriter.h); none writes none.
    std::ostream* tracking = nullptr;
};

// Player numbers are squad numbers (1 to 16); times are whole seconds of
// the match clock (5400 is 90:00).
struct Goal {
    ME::TeamID side = ME::TeamID::HOME;  // the side credited
    int scorer = 0;                      // for an own goal a player of the other side
    int assister = 0;                    // 0 for none
    bool ownGoal = false;
    float clock = 0.0f;
};
struct Card {
    ME::TeamID side = ME::TeamID::HOME;
    int player = 0;
    bool red = false;
    float clock = 0.0f;
};
struct Injury {
    ME::TeamID side = ME::TeamID::HOME;
    int player = 0;
    int injuryId = 0;
    int days = 0;
    float clock = 0.0f;
};
struct Substitution {
    ME::TeamID side = ME::TeamID::HOME;
    int playerOn = 0;
    int playerOff = 0;
    float clock = 0.0f;
};
// An interaction result as the viewer is shown it.
struct ResultText {
    float time = 0.0f;  // simulation seconds
    std::string text;
};

// One side's figures. Score, shoot-out, possession, shots, corners and cards
// are the engine's statistics; fouls and offsides are counted from the
// states the match wrote (the states a foul or an offside ends).
struct SideFigures {
    int score = 0;
    int shootout = 0;
    double possession = 0.0;  // percent; the two sides add up to 100 once the ball has been played
    int shots = 0;
    int shotsOnTarget = 0;
    int corners = 0;
    int fouls = 0;
    int offsides = 0;
    int yellowCards = 0;
    int redCards = 0;
};

// What a state that ends in a shot tells of it (ShotFigures.h reads them).
struct ShotFacts {
    float time = 0.0f;        // the shot state's time, simulation seconds
    int shotType = 0;         // the kind struck (the engine's shot types)
    bool onTarget = false;    // the result's "shotOnTarget"
    bool blocked = false;     // the result's "shotBlocked"
    bool diveSave = false;    // the result names a save by a dive ("saveMethod")
    bool aimed = false;       // aim and end below were written
    std::array<float, 3> aim{};  // the aimed point
    std::array<float, 3> end{};  // the struck point ("shotEndPos")
};

// One written state.
struct StateLine {
    float time = 0.0f;   // simulation seconds
    float clock = 0.0f;  // match-clock seconds at its start, as the goal and card times
    int period = 0;
    int engineState = 0;
    ME::TeamID teamInPlay = ME::TeamID::HOME;
};

struct MatchResult {
    int seed = 0;
    bool finished = false;  // the final whistle was written and shown
    std::string stop;       // why the match stopped short, when it did
    int stopState = 0;      // the engine state it stopped at
    long errorLines = 0;    // engine error lines logged while it played
    std::vector<StateLine> states;
    std::vector<ShotFacts> shots;  // of the written states that end in a shot, in order
    std::uint64_t hash = 0;  // 0 when RunOptions::traceHash was off
    std::size_t messages = 0;
    std::size_t messageBytes = 0;
    std::array<SideFigures, 2> sides{};  // [0] home, [1] away
    // The score when the viewer left each period that ended: half time, full
    // time before extra time, the end of extra time.
    std::vector<std::array<int, 2>> periodScores;
    bool extraTime = false;
    bool shootout = false;
    std::vector<Goal> goals;  // in order of the clock
    std::vector<Card> cards;
    std::vector<Injury> injuries;
    std::vector<Substitution> substitutions;
    std::vector<ResultText> interactionTexts;

    // Whether the run counts as a success: the final whistle (or the asked
    // stop) reached with no engine error line.
    bool Clean(const RunOptions& options) const;
};

MatchResult playMatch(const RunOptions& options);

// Makes the hooks answer the engine's text lookups from the table, which
// must outlive them; none leaves the headless default.
void installTexts(ME::EngineHooks& hooks, const TranslationTable* texts);

// "home" or "away".
const char* sideName(ME::TeamID side);
// "NAME (code)", or the code alone for one without a name.
std::string stateName(int engineState);

}  // namespace matchrun
