/*
 * Builds a timed animation request, ties it to its clip record and turns it into text. The three
 * constructors set their own fields first and then hand the kind to SetAnimation, which keeps the
 * kind and the clip pointer in step. The contact position comes separately, through
 * SetContactPoint, and can be set or withdrawn later. Name maps a kind to its text through a fixed
 * table, and ToString builds on it.
 */
#include "me/player/cPlayerAnimation.h"

#include <array>
#include <sstream>

namespace ME {

namespace {

// Indexed by the enumerator's numeric value, so the order matters: 0 gives PASS_LONG and 105 gives
// PASS_STRAIGHT2. An entry inserted or moved here alone would shift the names after it.
constexpr std::array<const char*, 106> kNames = {
    "PASS_LONG",
    "PASS_SHORT",
    "PASS_CURL",
    "PASS_CUT",
    "PASS_SLICE",
    "PASS_STRAIGHT",
    "PASS_SIDEFOOT",
    "FOOT_CONTROL",
    "FOOT_CONTROL_2",
    "KNEE_CONTROL",
    "WAIST_CONTROL",
    "CHEST_CONTROL",
    "SHOOT",
    "KICK_FOLLOWTHROUGH",
    "VOLLEY",
    "OVERHEAD_KICK",
    "DIVE_PREPARE",
    "DIVE_START",
    "STANDING_HEADER",
    "HEADER",
    "SLIDE_TACKLE",
    "TACKLE",
    "TACKLE_REACTION",
    "THROW_IN",
    "FOULED",
    "GET_UP",
    "GET_UP_INJURED",
    "KEEPER_KICK",
    "KEEPER_THROW",
    "KEEPER_ROLL",
    "SENT_OFF",
    "FALL_OVER",
    "GET_UPSET",
    "WALL_JUMP",
    "CELEBRATION",
    "STOP_CELEBRATION",
    "BACKRGOUND_FLOURISH",
    "BACKRGOUND_FLOURISH_STOP",
    "FLOURISH",
    "CHOP",
    "LACROQUETA",
    "CROSSBODYDRAG",
    "SINGLEFEINT",
    "DOUBLEFEINT",
    "HIGH_BLOCK",
    "GK_JUMP_CATCH",
    "GK_CHEST_CATCH",
    "GK_SCOOP",
    "GK_PUNCH",
    "PLACE_BALL",
    "TOUCH_SIDE_HEEL",
    "DRIBBLE_RIGHT",
    "DRIBBLE_LEFT",
    "DRIBBLE",
    "DRIBBLE2",
    "CONTROL_HIGH_KICK",
    "CONTROL_DROP_CUSH",
    "CONTROL_CUSH_PASS",
    "FOUL_FALL_ROLL",
    "FOUL_FALL_KNEES",
    "FOUL_FALL_KNEES_PROTEST",
    "TACKLE_BARGE",
    "FOUL_DENY_ANGRY",
    "FOUL_DENY",
    "SHOOT_HEADER",
    "THROW_IN_SHORT",
    "THROW_IN_LONG",
    "THROW_IN_HOLDBALL",
    "THROW_IN_FINDSPACE",
    "THROW_IN_DUMMYFWD",
    "THROW_IN_DUMMY45DEG",
    "THROW_IN_RUNUP",
    "THROW_IN_SHORT45DEG",
    "CONTROL_CHEST_90DEG",
    "CONTROL_CHEST_FWD",
    "CONTROL_HEAD_FWD",
    "CONTROL_INSIDEFOOT_MID_90DEG",
    "CONTROL_INSIDEFOOT_MID_FWD",
    "CONTROL_KNEE_FWD",
    "CONTROL_OUTSIDEFOOT_LOW_90DEG",
    "CONTROL_KNEE_90DEG",
    "CONTROL_TOETIP_90DEG",
    "CONTROL_FOOTLACES_FWD",
    "CONTROL_RUNNING_HEAD_90DEG",
    "CONTROL_RUNNING_HEAD_DOWN_FWD",
    "CONTROL_INSIDEFOOT_LOW_FWD",
    "CONTROL_INSIDEFOOT_LOW_90DEG",
    "CONTROL_HEAD_90DEG",
    "TURN_180DEG",
    "DRIBBLE_RIGHT45",
    "DRIBBLE_LEFT45",
    "DRIBBLE_RIGHT135",
    "DRIBBLE_LEFT135",
    "CONTROL_RUNNING_KNEE_FWD",
    "CONTROL_RUNNING_OUTSIDEFOOT_LOW_90DEG",
    "RUNNING_PASS45",
    "CONTROL_RUNNING_KNEE_90DEG",
    "CONTROL_CHEST_BACKWARD",
    "CONTROL_RUNNING_CHEST_FWD",
    "CONTROL_RUNNING_CHEST_90DEG",
    "JUMPING_HEADER",
    "RUNNING_PASS",
    "ELASTICO",
    "ROULETTE",
    "DEFENCE_SINGLE_FEINT",
    "PASS_STRAIGHT2",
};

// A stream prints a bool as 1 or 0 by default; ToString wants words.
std::string boolText(bool b) { return b ? "True" : "False"; }

}  // namespace

cPlayerAnimation::cPlayerAnimation(PlayerAnimation animID, float timeToPlay) : time(timeToPlay) {
    SetAnimation(animID);
}

cPlayerAnimation::cPlayerAnimation(PlayerAnimation animID, float timeToPlay, bool isMirrored, v3d* target,
                                   float speed)
    : time(timeToPlay), targetPos(target), mirror(isMirrored), speedMod(speed) {
    SetAnimation(animID);
}

// Mirror, target and speedMod keep their defaults here: false, unset and 0.
cPlayerAnimation::cPlayerAnimation(PlayerAnimation animID, float timeToPlay, std::int32_t celebration)
    : time(timeToPlay), celebrationType(celebration) {
    SetAnimation(animID);
}

void cPlayerAnimation::SetAnimation(PlayerAnimation animID) {
    animationID = animID;
    // The lookup runs again on each change of kind, so clipData never points at the previous
    // kind's clip.
    clipData = PlayerAnimationData::instance().GetClipDataReference(animID);
    // The flag is only ever raised here. After a change to a kind with no clip it can be true
    // beside a null clipData, which is why ShowableClip tests both.
    if (clipData) hasClipData = true;
}

void cPlayerAnimation::SetContactPoint(v3d* position) {
    if (position) {
        contactPos = position;
        hasContactPos = true;
    } else {
        // Only the flag drops; contactPos still holds the earlier position, so readers must check
        // hasContactPos first, as GetActionPosition does.
        hasContactPos = false;
    }
}

std::string cPlayerAnimation::ToString() const {
    std::ostringstream out;
    out << Name(animationID) << " TIME " << time << " MIR " << boolText(mirror) << " HAS CONTACT "
        << boolText(hasContactPos) << " WEIGHT " << currentWeight;
    return out.str();
}

const char* cPlayerAnimation::Name(PlayerAnimation animID) {
    const auto i = static_cast<std::int32_t>(animID);
    // The signed cast lets negative values be caught before the index is used: -1 and 106 both
    // give NONE.
    if (i < 0 || i >= static_cast<std::int32_t>(kNames.size())) return "NONE";
    return kNames[static_cast<std::size_t>(i)];
}

}  // namespace ME
