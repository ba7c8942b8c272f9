/*
 * Pins the match state codes to fixed numbers and checks the lookup that turns a code into its
 * name. One table of constant, number and name feeds the first two tests: one goes through the
 * table entry by entry, the other sweeps a wide range of codes to show that nothing outside the
 * table has a name. The last test tries single codes at the edges and in the gaps, without using
 * the table.
 */
#include "me/flow/engineStates.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace ME;

namespace {

// One row of the table. The number is written out beside the constant so that the two can
// disagree: if a constant is renumbered, its row fails instead of following the change. A new
// state needs a row here, or the sweep below reports its name as unexpected once the lookup knows
// it, provided its code is within the swept range.
struct Expected {
    std::int32_t constant;
    std::int32_t code;
    const char* name;
};

// Every code with its published value and name, in ascending order.
const Expected kAll[] = {
    {engineStates::PLAYER_IN_CONTROL, 1, "PLAYER_IN_CONTROL"},
    {engineStates::GOAL, 2, "GOAL"},
    {engineStates::HITTING_POST, 3, "HITTING_POST"},
    {engineStates::FOUL, 5, "FOUL"},
    {engineStates::KICK_OFF, 6, "KICK_OFF"},
    {engineStates::THROW_IN, 7, "THROW_IN"},
    {engineStates::GOAL_KICK, 8, "GOAL_KICK"},
    {engineStates::CORNER, 9, "CORNER"},
    {engineStates::FREE_KICK, 10, "FREE_KICK"},
    {engineStates::PENALTY, 11, "PENALTY"},
    {engineStates::KEEPER_KICK, 12, "KEEPER_KICK"},
    {engineStates::INTERCEPT, 13, "INTERCEPT"},
    {engineStates::FREE_BALL, 15, "FREE_BALL"},
    {engineStates::SLIDING_TACKLE, 16, "SLIDING_TACKLE"},
    {engineStates::MATCH_END, 52, "MATCH_END"},
    {engineStates::FIRST_HALF_END, 53, "FIRST_HALF_END"},
    {engineStates::SECOND_HALF_END, 54, "SECOND_HALF_END"},
    {engineStates::ET_FIRST_HALF_END, 55, "ET_FIRST_HALF_END"},
    {engineStates::ET_SECOND_HALF_END, 56, "ET_SECOND_HALF_END"},
    {engineStates::PENALTIES_END, 57, "PENALTIES_END"},
    {engineStates::KEEPER_KICK_PREPARE, 60, "KEEPER_KICK_PREPARE"},
    {engineStates::KEEPER_MAKING_SAVE, 62, "KEEPER_MAKING_SAVE"},
    {engineStates::OUT_OF_PLAY, 100, "OUT_OF_PLAY"},
    {engineStates::KICK_OFF_PREPARE, 101, "KICK_OFF_PREPARE"},
    {engineStates::THROW_IN_PREPARE, 102, "THROW_IN_PREPARE"},
    {engineStates::GOAL_KICK_PREPARE, 103, "GOAL_KICK_PREPARE"},
    {engineStates::CORNER_PREPARE, 104, "CORNER_PREPARE"},
    {engineStates::PENALTY_PREPARE, 106, "PENALTY_PREPARE"},
    {engineStates::KICK_OFF_DECISION, 111, "KICK_OFF_DECISION"},
    {engineStates::TACTICS_CHANCE, 150, "TACTICS_CHANCE"},
    {engineStates::GOAL_CELEBRATION, 200, "GOAL_CELEBRATION"},
    {engineStates::END_GOAL_CELEBRATION, 201, "END_GOAL_CELEBRATION"},
    {engineStates::FREE_KICK_PREPARE, 205, "FREE_KICK_PREPARE"},
    {engineStates::MATCH_END_DEPART, 210, "MATCH_END_DEPART"},
    {engineStates::HALF_END_DEPART, 211, "HALF_END_DEPART"},
    {engineStates::HALF_END_DEPART_END, 212, "HALF_END_DEPART_END"},
    {engineStates::FIRST_HALF_DEPART, 213, "FIRST_HALF_DEPART"},
    {engineStates::SECOND_HALF_DEPART, 214, "SECOND_HALF_DEPART"},
    {engineStates::ET_FIRST_HALF_DEPART, 215, "ET_FIRST_HALF_DEPART"},
    {engineStates::ET_SECOND_HALF_DEPART, 216, "ET_SECOND_HALF_DEPART"},
    {engineStates::PENALTIES_DEPART, 217, "PENALTIES_DEPART"},
    {engineStates::HALF_TIME, 218, "HALF_TIME"},
    {engineStates::PRE_ET, 219, "PRE_ET"},
    {engineStates::ET_HALF_TIME, 220, "ET_HALF_TIME"},
    {engineStates::PRE_PENALTIES, 221, "PRE_PENALTIES"},
    {engineStates::KICKOFF_RETURN, 224, "KICKOFF_RETURN"},
    {engineStates::MATCH_FIRST_STATE, 250, "MATCH_FIRST_STATE"},
    {engineStates::KICKOFF_LINEUP_SHAKE, 251, "KICKOFF_LINEUP_SHAKE"},
    {engineStates::KICKOFF_LINEUP_TO_FORMATION, 252, "KICKOFF_LINEUP_TO_FORMATION"},
    {engineStates::YELLOW_CARD, 301, "YELLOW_CARD"},
    {engineStates::RED_CARD, 302, "RED_CARD"},
    {engineStates::SENDING_OFF, 303, "SENDING_OFF"},
    {engineStates::TACKLE, 304, "TACKLE"},
    {engineStates::CARD_DECISION, 305, "CARD_DECISION"},
    {engineStates::NO_CARD, 306, "NO_CARD"},
    {engineStates::SECOND_YELLOW_CARD, 307, "SECOND_YELLOW_CARD"},
    {engineStates::INJURY_ASSESS, 401, "INJURY_ASSESS"},
    {engineStates::INJURY_PHYSIO_RUN_ON, 402, "INJURY_PHYSIO_RUN_ON"},
    {engineStates::INJURY_PHYSIO_ASSESS, 403, "INJURY_PHYSIO_ASSESS"},
    {engineStates::INJURY_MEDICS_ASSESS, 404, "INJURY_MEDICS_ASSESS"},
    {engineStates::INJURY_NO_WITHDRAWAL, 405, "INJURY_NO_WITHDRAWAL"},
    {engineStates::INJURY, 406, "INJURY"},
    {engineStates::INJURY_WITHDRAWAL, 407, "INJURY_WITHDRAWAL"},
    {engineStates::INJURY_TEMP_WITHDRAWAL, 408, "INJURY_TEMP_WITHDRAWAL"},
    {engineStates::TACTICS_START, 500, "TACTICS_START"},
    {engineStates::TACTICS_PREPARE, 501, "TACTICS_PREPARE"},
    {engineStates::TACTICS_FAIL, 502, "TACTICS_FAIL"},
    {engineStates::TACTICS_END, 503, "TACTICS_END"},
    {engineStates::SUB_START, 504, "SUB_START"},
    {engineStates::SUB_END, 505, "SUB_END"},
    {engineStates::SWAP_START, 506, "SWAP_START"},
    {engineStates::SWAP_END, 507, "SWAP_END"},
    {engineStates::INST_START, 508, "INST_START"},
    {engineStates::INST_END, 509, "INST_END"},
    {engineStates::DEBUG_STANDSTILL, 550, "DEBUG_STANDSTILL"},
    {engineStates::SHOOTOUT_PREPARE, 600, "SHOOTOUT_PREPARE"},
    {engineStates::SHOOTOUT_BALL_RETURN, 601, "SHOOTOUT_BALL_RETURN"},
    {engineStates::SHOOTOUT_RUN_DOWN, 602, "SHOOTOUT_RUN_DOWN"},
    {engineStates::SHOOTOUT_RUN_UP, 603, "SHOOTOUT_RUN_UP"},
    {engineStates::SHOOTOUT_PENALTY, 604, "SHOOTOUT_PENALTY"},
    {engineStates::SHOOTOUT_IN_PLAY, 605, "SHOOTOUT_IN_PLAY"},
    {engineStates::SHOOTOUT_LOOP, 606, "SHOOTOUT_LOOP"},
    {engineStates::SHOOTOUT_CELEBRATE, 607, "SHOOTOUT_CELEBRATE"},
    {engineStates::SHOOTOUT_END, 608, "SHOOTOUT_END"},
    {engineStates::TUTORIAL_PASSSHOOT_PREPARE, 700, "TUTORIAL_PASSSHOOT_PREPARE"},
    {engineStates::TUTORIAL_FIRST_PASS, 701, "TUTORIAL_FIRST_PASS"},
    {engineStates::TUTORIAL_SECOND_PASS, 702, "TUTORIAL_SECOND_PASS"},
    {engineStates::TUTORIAL_SHOOT, 703, "TUTORIAL_SHOOT"},
    {engineStates::TUTORIAL_PAUSE, 704, "TUTORIAL_PAUSE"},
    {engineStates::TUTORIAL_CELEBRATE, 705, "TUTORIAL_CELEBRATE"},
    {engineStates::TUTORIAL_END, 799, "TUTORIAL_END"},
};

}  // namespace

// Two separate checks for each row: the constant against the written number, then the name looked
// up by that number. Looking up by the number and not by the constant keeps the second check
// meaningful when the first one fails.
TEST(EngineStates, EveryCodeHasItsValueAndName) {
    for (const Expected& e : kAll) {
        EXPECT_EQ(e.constant, e.code) << e.name;
        EXPECT_EQ(engineStates::GetConstantName(e.code), e.name) << e.code;
    }
}

// The test above shows that listed codes are named; this one adds that unlisted codes are not, and
// that no name is used for two codes.
TEST(EngineStates, NamesBelongToExactlyTheListedCodes) {
    std::set<std::int32_t> codes;
    std::set<std::string> names;
    for (const Expected& e : kAll) {
        codes.insert(e.code);
        names.insert(e.name);
    }
    // A set drops duplicates, so equal sizes mean that no code and no name is listed twice. This
    // is asserted, because the comparisons below would prove little with a faulty table.
    ASSERT_EQ(codes.size(), std::size(kAll));
    ASSERT_EQ(names.size(), std::size(kAll));

    std::set<std::string> found;
    // The listed codes run from 1 to 799, so the sweep covers all of them, the gaps between them
    // and a wide margin on both sides, including negative codes.
    for (std::int32_t code = -1000; code <= 2000; ++code) {
        std::string name = engineStates::GetConstantName(code);
        // Holds in both directions: a listed code without a name fails, and so does a named code
        // that is not listed. Code 4, for example, lies between 3 and 5 without a row, so its name
        // must be empty.
        EXPECT_EQ(!name.empty(), codes.count(code) == 1) << code;
        if (!name.empty()) {
            // insert() reports false in second when the name is already in the set, that is, when
            // an earlier code of the sweep had the same name.
            EXPECT_TRUE(found.insert(name).second) << name << " named twice";
        }
    }
    // Catches a name that differs from its row. Two names swapped between codes 2 and 3 would
    // still pass here, as only the sets are compared; the row-by-row test finds that.
    EXPECT_EQ(found, names);
}

// An unknown code gives an empty name and not an error, so callers can tell it by testing for
// empty.
TEST(EngineStates, UnknownCodesHaveEmptyNames) {
    // 0 and 800 are the direct neighbours of the lowest and highest codes, 4 and 14 are single
    // gaps, and 750 lies in the long gap between 705 and 799. The last value is the largest 32-bit
    // integer, far beyond the range swept above.
    for (std::int32_t code : {0, 4, 14, 750, 800, -1, 2147483647})
        EXPECT_EQ(engineStates::GetConstantName(code), "") << code;
    // Known codes are looked up after the unknown ones: 799 is the last code, right beside the
    // unnamed 800, and 102 lies inside a run of consecutive codes.
    EXPECT_EQ(engineStates::GetConstantName(799), "TUTORIAL_END");
    EXPECT_EQ(engineStates::GetConstantName(102), "THROW_IN_PREPARE");
}
