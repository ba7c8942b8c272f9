/*
 * Turns decision values into display text through one shared lookup. Each getter casts its
 * enumeration to int and hands it to the lookup with its own table; the defensive getter first
 * answers two values itself. The tables are matched by position alone, so a member added or moved
 * in the header needs the same change in its table here.
 */
#include "me/setup/cDecisionConstants.h"

#include <array>
#include <string_view>

namespace ME {

namespace {

// Names indexed by value + 1 (the first entry is -1).
template <std::size_t N>
std::string nameOf(int value, const std::array<std::string_view, N>& names) {
    const int index = value + 1;
    // With the 16 on-ball names, value 14 gives index 15, the last entry; value 15 gives index 16
    // and falls through to print "15".
    if (index >= 0 && index < static_cast<int>(N)) return std::string(names[static_cast<std::size_t>(index)]);
    // A value no member carries prints as its number.
    return std::to_string(value);
}

constexpr std::array<std::string_view, 16> kOnBallDisplay = {
    "Unknown",      "Forward Pass", "Back Pass", "Cross",   "Long Ball",     "Clearance",
    "Dribble",      "Shoot",        "Standoff",  "Space Ball", "Through Ball", "Control",
    "Hold Ball",    "Keeper Action", "Tackle",   "Intercept Self"};

constexpr std::array<std::string_view, 11> kAttackingDisplay = {
    "UNKNOWN",          "Att Formation", "Peel Away",     "Run Between Lines", "Midfield Run", "Run Into Box",
    "Overlapping Run",  "Show For Pass", "Look For Space", "Support Player",    "Receive Pass"};

constexpr std::array<std::string_view, 16> kDefensiveMembers = {
    "UNKNOWN",    "FOLLOW_FORMATION", "HOLD_LINE",   "MARK_SPACE",  "MARK_PLAYER",   "PRESSURE_BALL",
    "BLOCK_RUN",  "COVER_TEAMMATE",   "TACKLE",      "SLIDE_TACKLE", "CLEARANCE",    "INTERCEPT",
    "SHIELD_BALL", "BLOCK_SHOT",      "BLOCK_CROSS", "KEEPER_CHARGE"};

}  // namespace

std::string cDecisionConstants::GetOnBallDecisionName(eOnBallDecisions decision) {
    return nameOf(static_cast<int>(decision), kOnBallDisplay);
}

std::string cDecisionConstants::GetAttackingDecisionName(eAttackingDecisions decision) {
    return nameOf(static_cast<int>(decision), kAttackingDisplay);
}

std::string cDecisionConstants::GetDefendingDecisionName(eDefensiveDecisions decision) {
    // These two cases win over the table, whose entries for them, FOLLOW_FORMATION and INTERCEPT,
    // therefore never show.
    switch (decision) {
        case eDefensiveDecisions::FOLLOW_FORMATION: return "Def Formation";
        case eDefensiveDecisions::INTERCEPT: return "Intercept";
        default: return nameOf(static_cast<int>(decision), kDefensiveMembers);
    }
}

}  // namespace ME
