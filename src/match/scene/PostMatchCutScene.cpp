/*
 * Adds this result's points to the season total and compares the sum with the division's marks to
 * pick the scene and the side it belongs to.
 */
#include "match/scene/PostMatchCutScene.h"

namespace ME {

int PostMatchCutScene::PointsFor(TeamID user, int homeGoals, int awayGoals) {
    if (homeGoals == awayGoals) return 1;
    const bool homeWon = homeGoals > awayGoals;
    // Equal flags mean the user won: for an away user at 0-1 both are false, which gives 3.
    return homeWon == (user == TeamID::HOME) ? 3 : 0;
}

PostMatchCutScene PostMatchCutScene::Choose(const MatchdaySeasonStanding* standing, TeamID user, int homeGoals,
                                            int awayGoals) {
    PostMatchCutScene out;
    if (!standing) return out;
    const MatchdayDivisionCriteria* division = standing->Division();
    if (!division) {
        out.divisionMissing = true;
        return out;
    }
    const std::int64_t points = PointsFor(user, homeGoals, awayGoals) + standing->totalPoints;
    const bool lastGame = standing->gamesRemaining == 1;
    const bool userHome = user == TeamID::HOME;
    // Tested before the higher marks, so in the last game a sum at or below this one gives the
    // opponents' scene even if it reaches another mark too.
    if (lastGame && points <= division->midTableCriteria) {
        out.kind = Kind::Winners;
        out.homeWin = !userHome;
    } else if (points >= division->championCriteria || (lastGame && points >= division->promoCriteria)) {
        out.kind = Kind::Winners;
        out.homeWin = userHome;
    }
    return out;
}

}  // namespace ME
