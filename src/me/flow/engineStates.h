#pragma once
// Engine-state codes: every state of a match carries one of these codes. The
// values are saved with each state and sent to clients, so they never change.
#include <cstdint>
#include <string>

namespace ME {

// One entry per code, in ascending order of code; the order is the lookup
// order of engineStates::GetConstantName.
#define ME_ENGINE_STATE_CODES(X) \
    X(PLAYER_IN_CONTROL, 1) \
    X(GOAL, 2) \
    X(HITTING_POST, 3) \
    X(FOUL, 5) \
    X(KICK_OFF, 6) \
    X(THROW_IN, 7) \
    X(GOAL_KICK, 8) \
    X(CORNER, 9) \
    X(FREE_KICK, 10) \
    X(PENALTY, 11) \
    X(KEEPER_KICK, 12) \
    X(INTERCEPT, 13) \
    X(FREE_BALL, 15) \
    X(SLIDING_TACKLE, 16) \
    X(MATCH_END, 52) \
    X(FIRST_HALF_END, 53) \
    X(SECOND_HALF_END, 54) \
    X(ET_FIRST_HALF_END, 55) \
    X(ET_SECOND_HALF_END, 56) \
    X(PENALTIES_END, 57) \
    X(KEEPER_KICK_PREPARE, 60) \
    X(KEEPER_MAKING_SAVE, 62) \
    X(OUT_OF_PLAY, 100) \
    X(KICK_OFF_PREPARE, 101) \
    X(THROW_IN_PREPARE, 102) \
    X(GOAL_KICK_PREPARE, 103) \
    X(CORNER_PREPARE, 104) \
    X(PENALTY_PREPARE, 106) \
    X(KICK_OFF_DECISION, 111) \
    X(TACTICS_CHANCE, 150) \
    X(GOAL_CELEBRATION, 200) \
    X(END_GOAL_CELEBRATION, 201) \
    X(FREE_KICK_PREPARE, 205) \
    X(MATCH_END_DEPART, 210) \
    X(HALF_END_DEPART, 211) \
    X(HALF_END_DEPART_END, 212) \
    X(FIRST_HALF_DEPART, 213) \
    X(SECOND_HALF_DEPART, 214) \
    X(ET_FIRST_HALF_DEPART, 215) \
    X(ET_SECOND_HALF_DEPART, 216) \
    X(PENALTIES_DEPART, 217) \
    X(HALF_TIME, 218) \
    X(PRE_ET, 219) \
    X(ET_HALF_TIME, 220) \
    X(PRE_PENALTIES, 221) \
    X(KICKOFF_RETURN, 224) \
    X(MATCH_FIRST_STATE, 250) \
    X(KICKOFF_LINEUP_SHAKE, 251) \
    X(KICKOFF_LINEUP_TO_FORMATION, 252) \
    X(YELLOW_CARD, 301) \
    X(RED_CARD, 302) \
    X(SENDING_OFF, 303) \
    X(TACKLE, 304) \
    X(CARD_DECISION, 305) \
    X(NO_CARD, 306) \
    X(SECOND_YELLOW_CARD, 307) \
    X(INJURY_ASSESS, 401) \
    X(INJURY_PHYSIO_RUN_ON, 402) \
    X(INJURY_PHYSIO_ASSESS, 403) \
    X(INJURY_MEDICS_ASSESS, 404) \
    X(INJURY_NO_WITHDRAWAL, 405) \
    X(INJURY, 406) \
    X(INJURY_WITHDRAWAL, 407) \
    X(INJURY_TEMP_WITHDRAWAL, 408) \
    X(TACTICS_START, 500) \
    X(TACTICS_PREPARE, 501) \
    X(TACTICS_FAIL, 502) \
    X(TACTICS_END, 503) \
    X(SUB_START, 504) \
    X(SUB_END, 505) \
    X(SWAP_START, 506) \
    X(SWAP_END, 507) \
    X(INST_START, 508) \
    X(INST_END, 509) \
    X(DEBUG_STANDSTILL, 550) \
    X(SHOOTOUT_PREPARE, 600) \
    X(SHOOTOUT_BALL_RETURN, 601) \
    X(SHOOTOUT_RUN_DOWN, 602) \
    X(SHOOTOUT_RUN_UP, 603) \
    X(SHOOTOUT_PENALTY, 604) \
    X(SHOOTOUT_IN_PLAY, 605) \
    X(SHOOTOUT_LOOP, 606) \
    X(SHOOTOUT_CELEBRATE, 607) \
    X(SHOOTOUT_END, 608) \
    X(TUTORIAL_PASSSHOOT_PREPARE, 700) \
    X(TUTORIAL_FIRST_PASS, 701) \
    X(TUTORIAL_SECOND_PASS, 702) \
    X(TUTORIAL_SHOOT, 703) \
    X(TUTORIAL_PAUSE, 704) \
    X(TUTORIAL_CELEBRATE, 705) \
    X(TUTORIAL_END, 799)

struct engineStates {
#define ME_ENGINE_STATE_CONSTANT(name, code) static constexpr std::int32_t name = code;
    ME_ENGINE_STATE_CODES(ME_ENGINE_STATE_CONSTANT)
#undef ME_ENGINE_STATE_CONSTANT

    // The name of the first constant whose value is the code (for example
    // 102 gives "THROW_IN_PREPARE"); empty text when no constant has it.
    // For log lines and developer views only.
    static std::string GetConstantName(std::int32_t code);
};

}  // namespace ME
