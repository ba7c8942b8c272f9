#pragma once
// What a manager asks of a finished match beyond the score: the player
// ratings of both sides and the figures the match statistics record from the
// match's own state messages. A client match takes in every message the
// match wrote, in order (a state written again after a rollback replacing
// the later ones), as the bytes a client receives, with the statistics step
// as its recorder: once the match is over, or following it as it plays. The
// ratings are the engine's live ratings as the viewer last saw them, with
// the goals, assists and cards that the recorded events announce.
#include "MatchRun.h"
#include "me/flow/cMatch.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ME {
class cSoccerEngine;
}

namespace matchrun {

// One side's recorded figures.
struct RecordedSide {
    int goals = 0;  // own goals count for the side they were scored for
    int shots = 0;
    int shotsOnTarget = 0;
    int corners = 0;
    int yellowCards = 0;  // second yellows included
    int redCards = 0;     // players sent off, by a red or a second yellow
    int passes = 0;
    int crosses = 0;
    int tackles = 0;
    int interceptions = 0;
    int fouls = 0;
};

struct PlayerRating {
    ME::TeamID side = ME::TeamID::HOME;
    int number = 0;
    std::string name;
    std::string rating;  // one decimal, "-" for a player who did not take part
    std::string fitness;
    int goals = 0, ownGoals = 0, assists = 0;
    std::string subOn, subOff;  // minutes, empty when none
    std::string card;           // "", "yellow", "second yellow", "red"
};

struct MatchFigures {
    bool recorded = false;   // the messages were taken in
    std::string error;       // why they were not, when they were not
    std::size_t events = 0;  // recorded events listed
    std::map<int, int> eventsByKind;  // listed events per kind (the event type's number)
    std::array<RecordedSide, 2> sides{};
    std::vector<PlayerRating> ratings;
};

// A client match of the runner's fixture for a seed, as a device that
// receives the match, taking in the match's messages one by one with the
// given statistics recorder.
class ReceivedMatch {
public:
    // The texts answer the engine's text lookups as the runner's do (none
    // leaves the headless default); they must outlive the match.
    ReceivedMatch(int seed, const std::string& dataFolder, const TranslationTable* texts,
                  ME::cMatch::StatChangeRecorder& recorder);
    ~ReceivedMatch();
    ReceivedMatch(const ReceivedMatch&) = delete;
    ReceivedMatch& operator=(const ReceivedMatch&) = delete;

    void Receive(std::vector<std::uint8_t> message);
    ME::cMatch& Match();

private:
    std::unique_ptr<ME::cSoccerEngine> engine_;
};

// Records the figures while a match plays: install it on the run's options
// before playMatch, then call Finish once it has returned.
class FigureRecorder {
public:
    enum class When {
        // The client takes in the messages once the match is over (they are
        // kept in the meantime, PackedMessages.h), on the match's own thread
        // and on the pages the match freed: the process peaks at about the
        // match's own size. Finish does the client's work.
        AfterTheMatch,
        // The client follows the match on a thread of its own, taking in
        // each message once no rollback can replace it (MessageHandover.h):
        // the two matches stand side by side, and Finish waits only for the
        // client to take in the last messages.
        Following,
    };

    explicit FigureRecorder(RunOptions& options, When when = When::AfterTheMatch);
    ~FigureRecorder();
    FigureRecorder(const FigureRecorder&) = delete;
    FigureRecorder& operator=(const FigureRecorder&) = delete;

    MatchFigures Finish();

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

std::string figuresText(const MatchFigures& figures);
nlohmann::json figuresJson(const MatchFigures& figures);

}  // namespace matchrun
