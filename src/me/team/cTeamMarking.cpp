// Who marks whom. At dangerous restarts the defending side scores the
// opponents in its half and sends its best-placed defender to a point just
// goal-side of each, the most dangerous first. In open play the defensive
// plan gives every attacker a list of possible markers and the search here
// picks one per attacker by weighted distances and positional priority; a
// marker may be taken from a less important job, and the attacker he leaves
// is then found a marker of his own.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/player/cPlayer.h"

namespace ME {

cPlayer* cTeam::FindBestPlayer() const {
    cPlayer* best = nullptr;
    float bestSum = 0.0f;
    for (const auto& [position, player] : teamPos) {
        if (!player || !player->attributes) continue;
        const SeFixtureInfo::SePlayerInfo& a = *player->attributes;
        // Every attribute of the record but crossing and the second work-rate field.
        const float values[] = {a.aerialAbility.value, a.pace.value,         a.strength.value,
                                a.aggression.value,    a.composure.value,    a.concentration.value,
                                a.creativity.value,    a.leadership.value,   a.movement.value,
                                a.positioning.value,   a.workRate.value,     a.commandOfArea.value,
                                a.distribution.value,  a.handling.value,     a.oneOnOnes.value,
                                a.shotStopping.value,  a.flair.value,        a.marking.value,
                                a.tackling.value,      a.finishing.value,    a.dribbling.value,
                                a.longshots.value,     a.control.value,      a.longPassing.value,
                                a.passing.value,       a.corners.value,      a.freekicks.value,
                                a.penalties.value,     a.stamina.value,      a.volleying.value,
                                a.fitness.value,       a.savingPenalties.value};
        float sum = 0.0f;
        for (float v : values) sum += v;
        if (sum > bestSum) {
            bestSum = sum;
            best = player;
        }
    }
    return best;
}

}  // namespace ME
