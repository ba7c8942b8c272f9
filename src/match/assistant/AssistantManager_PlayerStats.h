#pragma once
// The assistant's player-statistics check of the user's side. The
// pass-success check measures each player's pass success and number of
// passes from the match's recorded events, finds the line with the weakest
// passing and, when that line passes badly and often enough to judge,
// queues a pass-accuracy warning with the assistant manager. The ratings
// and challenges checks work out their figures without warning about
// anything yet, and the shot display draws the side's shots on the
// assistant panel's pitch view. Nothing runs the checks yet.
//
// Every check reads the running match (the one the statistics present):
// its managed side and that side's players on the pitch, by player number.
// Without a running match each logs and does nothing.
#include "match/assistant/AssManTeam.h"
#include "match/assistant/PitchArea.h"

#include <optional>

namespace ME {
class MatchdayPlayer;
}

class AssistantManager_PlayerStats {
public:
    // Average pass success (percent) below which a line is warned about.
    float passSuccessWarningPoint = 50.0f;
    // Least rounded average number of passes of the line for a warning.
    int minimumNumberOfPasses = 5;
    // The ratings check looks for players more than this below their side's
    // average rating.
    float ratingsDifferenceForWarning = 15.0f;
    // The average challenge win rate (percent) of the last challenges check.
    float averageChallengeWin = 0.0f;
    // Kept for the challenges check, which does not read it yet.
    float challengeWarningThreshold = 15.0f;

    // Runs the ratings check.
    void PerformCheck() const;
    // Finds the outfield player (every player but number 1) whose match-day
    // rating lies furthest below the side's average outfield rating minus
    // ratingsDifferenceForWarning; the first of equal shortfalls stays.
    // Warns about nobody; answers his player id, or none when nobody lies
    // that far below. Players without a match-day record are left out.
    std::optional<int> PerformRatingsCheck() const;
    // Measures the side's players who tried at least one pass (success:
    // made / attempted x 100, number of passes: attempted), takes the line
    // whose average success is lowest (the earlier of defenders,
    // midfielders, forwards on a tie) and warns about it when its average
    // is below passSuccessWarningPoint and its rounded average number of
    // passes at least minimumNumberOfPasses.
    void PerformPassSuccessCheck() const;
    // Sets averageChallengeWin to the mean win rate, won / (won + lost) x
    // 100, of the outfield players who took part in a challenge; 0 when
    // none did. Warns about nobody.
    void PerformChallengesCheck();
    // Opens the assistant panel's pitch view (which asks the match to pause)
    // and draws on its statistics view the side's shots up to `time` of
    // every player in the shared player table whose line is `area` (every
    // player for PitchArea::None). The team measurement is not read.
    void DisplayShotsForShout(const AssManTeam& team, PitchArea area, float time) const;
    // The current fixture's match-day player with the id; none when there
    // is no such player.
    const ME::MatchdayPlayer* GetMatchdayPlayer(int playerID) const;
};
