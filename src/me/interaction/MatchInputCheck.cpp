#include "me/interaction/MatchInputCheck.h"

#include "me/flow/cMatch.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInput.h"
#include "me/interaction/MatchInputDribble.h"
#include "me/interaction/MatchInputPass.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

#include <cmath>

namespace ME {

namespace {

using eType = eInteractionType;

// How near the attacked goal a kick in play must be for a shot to fit it,
// as the touch layer offers a shot.
constexpr float SHOT_RANGE = 50.0f;
// A user's dribble ends once the ball is 2 m from its target; one that would
// end where it starts has nothing to play. Half a metre to spare.
constexpr float DRIBBLE_SHORTEST = 2.5f;

bool refuse(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

bool isOneOf(eType t, std::initializer_list<eType> kinds) {
    for (eType k : kinds)
        if (t == k) return true;
    return false;
}

// The pause's side as it stands in the match; none without one.
cTeam* sideOf(const InteractionPause& pause) {
    cMatch* m = pause.match();
    if (!m || !pause.chain) return nullptr;
    const TeamID side = pause.chain->team;
    if (side != TeamID::HOME && side != TeamID::AWAY) return nullptr;
    return m->team(side);
}

bool shotInRange(const InteractionPause& pause) {
    if (!pause.position || !pause.player || !pause.player->team) return false;
    return v3d::dist(pause.position, pause.player->GetOppositionGoalPos()) < SHOT_RANGE;
}

const char* kindName(MatchInput::Type t) {
    switch (t) {
        case MatchInput::Type::Pass: return "a pass";
        case MatchInput::Type::Shoot: return "a shot";
        case MatchInput::Type::Long_Ball: return "a long pass";
        case MatchInput::Type::Dribble: return "a dribble";
        default: return "an input without a kick";
    }
}

bool fits(const MatchInput& input, const InteractionPause& pause) {
    const eType kick = pause.beforePauseInteractionType;
    switch (input.type) {
        case MatchInput::Type::Pass:
            return true;
        case MatchInput::Type::Shoot:
            return isOneOf(kick, {eType::Shot, eType::FreeKick, eType::Penalty}) ||
                   (pause.IsShotAllowed() && shotInRange(pause));
        case MatchInput::Type::Long_Ball:
            return isOneOf(kick, {eType::Corner, eType::FreeKick, eType::LongBall});
        case MatchInput::Type::Dribble:
            return pause.IsShotAllowed() &&
                   !isOneOf(kick, {eType::FreeKick, eType::Penalty, eType::Corner, eType::GoalKick});
        default:
            return false;
    }
}

}  // namespace

bool CheckInputAtPause(MatchInput& input, const InteractionPause& pause, std::string* why) {
    // Validate brings targets into the pitch: it runs last, once the input is known to fit.
    if (!fits(input, pause))
        return refuse(why, std::string(kindName(input.type)) + " does not fit a pause of kick type " +
                               std::to_string(static_cast<int>(pause.beforePauseInteractionType)) +
                               " at engine state " + std::to_string(pause.engineState));
    if (input.type == MatchInput::Type::Pass) {
        // Validate below refuses a pass code on another record; only a pass record names a receiver.
        if (auto* pass = dynamic_cast<MatchInputPass*>(&input); pass && pass->playerNum >= 0) {
            cTeam* side = sideOf(pause);
            if (!side || !side->players.get(pass->playerNum))
                return refuse(why, "receiver " + std::to_string(pass->playerNum) +
                                       " is not on the pitch for the side of the pause");
        }
    }
    if (input.type == MatchInput::Type::Dribble && pause.position) {
        if (auto* dribble = dynamic_cast<MatchInputDribble*>(&input)) {
            // Where the target lies once brought into the pitch.
            v3d::SerialisableV3D target = dribble->target;
            MatchInput::ClampToPitch(target);
            const float dx = target.vx - pause.position->vx, dy = target.vy - pause.position->vy;
            const float dz = target.vz - pause.position->vz;
            if (std::isfinite(dx) && std::isfinite(dy) && std::isfinite(dz) &&
                std::sqrt(dx * dx + dy * dy + dz * dz) < DRIBBLE_SHORTEST)
                return refuse(why, "the dribble's target is where the dribble starts");
        }
    }
    return input.Validate(why);
}

}  // namespace ME
