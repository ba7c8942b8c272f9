/*
 * Gives decision code one vocabulary: three separate enumerations for what a player may do, the
 * top scores for off-ball attacking choices, and fixed texts that explain a score or a rejection.
 * The numeric values matter beyond identity, because the name getters use value + 1 as a table
 * position. Apart from the shared empty result, which is a pointer defined in a source file, the
 * constants are compile-time values held in the header. The struct has no instance data, so
 * everything in it is reached through the type name.
 */
#pragma once
// Decision score maxima, the texts of the decision debug view and the display
// names of the three decision sets.
#include <string>

namespace ME {

// A forward declaration is enough because the struct below holds just a pointer to this type; code
// that looks inside a result needs the full definition.
class cDecisionResult;

// What a player can do with the ball.
enum class eOnBallDecisions : int {
    // -1 maps to position 0 of the name table. The members below run on without a gap to 14, and
    // the lookup depends on that: a gap would need a filler entry in the table.
    UNKNOWN = -1,
    // Zero is a real choice in this set, so a value-initialised eOnBallDecisions means a forward
    // pass, not "nothing decided". Start from UNKNOWN where no choice has been made.
    PASS_FORWARDS = 0,
    PASS_BACKWARDS = 1,
    CROSS = 2,
    LONG_BALL = 3,
    CLEARANCE = 4,
    DRIBBLE_FORWARDS = 5,
    SHOOT = 6,
    STANDOFF = 7,
    SPACE_BALL = 8,
    THROUGH_BALL = 9,
    CONTROL = 10,
    HOLD_BALL = 11,
    KEEPER_ACTION = 12,
    // TACKLE and CLEARANCE also exist in the defensive set with other numbers: here 13 and 4,
    // there 7 and 9. Once cast to int, a value has to be kept together with the set it came from.
    TACKLE = 13,
    INTERCEPT_SELF = 14,
    // Same value as UNKNOWN, so the default on the ball is no decision, and its display name is
    // "Unknown". The two names cannot both be case labels in one switch.
    DEFAULT_DECISION_INDEX = -1,
};

// What a player of the side in possession does off the ball.
enum class eAttackingDecisions : int {
    UNKNOWN = -1,
    // Zero is also the default of this set, so a value-initialised variable already means keeping
    // to the formation. Its display name is "Att Formation", while the defensive member of the
    // same name shows "Def Formation".
    FOLLOW_FORMATION = 0,
    FORWARD_RUN_PEEL_AWAY = 1,
    FORWARD_RUN_BETWEEN_LINES = 2,
    FORWARD_RUN_MIDFIELD = 3,
    RUN_INTO_BOX = 4,
    OVERLAPPING_RUN = 5,
    SHOW_FOR_PASS = 6,
    LOOK_FOR_SPACE = 7,
    SUPPORT_PLAYER_ON_BALL = 8,
    RECEIVE_PASS = 9,
    // Unlike the on-ball set, the default here is a real behaviour, an alias of FOLLOW_FORMATION.
    // A test against UNKNOWN does not catch it.
    DEFAULT_DECISION_INDEX = 0,
};

// What a player of the side without the ball does.
enum class eDefensiveDecisions : int {
    UNKNOWN = -1,
    // The defensive name getter handles this member and INTERCEPT by name and not by number, but
    // the members around them still depend on their position in the table.
    FOLLOW_FORMATION = 0,
    HOLD_LINE = 1,
    MARK_SPACE = 2,
    MARK_PLAYER = 3,
    PRESSURE_BALL = 4,
    BLOCK_RUN = 5,
    COVER_TEAMMATE = 6,
    TACKLE = 7,
    SLIDE_TACKLE = 8,
    CLEARANCE = 9,
    INTERCEPT = 10,
    SHIELD_BALL = 11,
    BLOCK_SHOT = 12,
    BLOCK_CROSS = 13,
    KEEPER_CHARGE = 14,
    // Alias of FOLLOW_FORMATION, as in the attacking set, so the default prints as "Def
    // Formation".
    DEFAULT_DECISION_INDEX = 0,
};

// Treat the texts as static storage: a caller may keep the pointers for the whole run and must not
// free them.
struct cDecisionConstants {
    // The one shared "no result" object; decision code compares with it by
    // identity. It is defined beside the decision result type, which owns
    // its construction.
    static cDecisionResult* const EMPTY_RESULT;

    // Plain int for code that handles decisions as indices. It equals UNKNOWN in all three sets,
    // but equals the default in the on-ball set alone; the other two default to 0.
    static constexpr int CONST_UNKNOWN_DECISION_INDEX = -1;
    // Below this energy a player makes no peel-away or between-the-lines run.
    static constexpr float FORWARD_RUNS_MINIMUM_ENERGY = 0.6f;

    // Score maxima of the off-ball attacking decisions.
    static constexpr float SCORE_MAX_FORMATION_RUN = 0.0f;
    // The two runs held to the minimum energy above share this top value. Relative size is what to
    // watch when tuning: 90 here stands above 70 for a run into the box and 50 for the supporting
    // moves.
    static constexpr float SCORE_MAX_ATT_PEEL_AWAY = 90.0f;
    static constexpr float SCORE_MAX_ATT_BETWEEN_LINES = 90.0f;
    static constexpr float SCORE_MAX_ATT_SHOW_FOR_PASS = 50.0f;
    static constexpr float SCORE_MAX_ATT_LOOK_FOR_SPACE = 50.0f;
    static constexpr float SCORE_MAX_ATT_SUPPORT_PLAYER = 50.0f;
    static constexpr float SCORE_MAX_ATT_MIDFIELD_RUN = 50.0f;
    static constexpr float SCORE_MAX_ATT_INTO_BOX = 70.0f;
    // The highest maximum of the group, 10 above the forward runs, while following the formation
    // has a maximum of 0.
    static constexpr float SCORE_MAX_RECEIVE_PASS = 100.0f;

    // Why a decision was ruled out, as the decision debug view shows it.
    static constexpr const char* REASON_TACKLE_PLAYER_NOT_ON_PITCH =
        "Tackle involves a player that is no longer on the pitch";
    static constexpr const char* REASON_TACKLE_RESTITUTION_LOW = "Restitution too low";
    static constexpr const char* REASON_CONTROL_PREVIOUS_ACTION =
        "Previous action wasn't shoot, long ball, intercept or pass";
    static constexpr const char* REASON_CONTROL_KEEPER_PASS = "Keeper passed to this player";
    static constexpr const char* REASON_CONTROL_COMPOSED = "Too composed to control the ball";
    static constexpr const char* REASON_CONTROL_GROUND = "No need to control the ball low to the ground";
    static constexpr const char* REASON_CONTROL_GOALKEEPER_AIR = "Goalkeeper cannot control the ball in the air";
    static constexpr const char* REASON_MARKING_POSITION_IGNORED = "Playing in a position not requiring to mark";
    static constexpr const char* REASON_NOT_ENOUGH_ENERGY = "Not enough energy.";
    static constexpr const char* REASON_FORWARD_RUN_CLOSE_TO_OFFSIDE =
        "This player would end up too far offside with the selected run";
    static constexpr const char* REASON_FORWARD_RUN_OUT_OF_RANGE = "No opposition player close enough";
    static constexpr const char* REASON_FAILED_DICE_ROLL = "Failed random chance dice roll";
    static constexpr const char* REASON_MOVEMENT_ATTRIBUTE_REJECTED =
        "Failed a dice roll based on this players movement attribute";
    static constexpr const char* REASON_COMING_SOON = "Coming soon...";
    static constexpr const char* REASON_PASS_OPTION_TOO_FAR_FROM_BALL =
        "This player is too far away from the ball to make themselves a pass option";
    static constexpr const char* REASON_PASS_OPTION_TOO_CLOSE_TO_BALL =
        "This player is too close to the ball to make themselves a pass option";
    static constexpr const char* REASON_PASS_OPTION_FREE_BALL = "No passing options during a free ball";
    static constexpr const char* REASON_PASS_OPTION_TOO_FAR_FROM_FORMATION =
        "This player is too far away from formation, they need to get back first";
    static constexpr const char* REASON_SPACE_RUN_ALREADY_IN_SPACE = "This player is already in space";
    static constexpr const char* REASON_BACKPASS_TOO_FAR_BACK = "Position of kicker is too far back";
    static constexpr const char* REASON_BACKPASS_NO_GOOD_CANDIDATES = "No good candidates for backpasses detected";
    static constexpr const char* REASON_BACKPASS_NO_CANDIDATES_NEARBY = "No candidates within range of this player";
    static constexpr const char* REASON_MIDFIELD_TOO_SPREAD =
        "The average position of your midfield players is too far away from the intended formation shape";
    static constexpr const char* REASON_MIDFIELD_RUN_CHANCE_FAILED = "Failed dice roll for chance to run";
    static constexpr const char* REASON_MIDFIELD_RUN_OUT_OF_POSITION = "Player is too far out of position to run";
    static constexpr const char* REASON_MIDFIELD_RUN_IN_BOX = "Player can't make a midfield run in the box";
    static constexpr const char* REASON_BOX_RUN_FORWARDS_ONLY =
        "Only midifield and forward players can make runs into the box";
    static constexpr const char* REASON_BOX_RUN_DEEP_ROLE =
        "This players role isn't appropriate for making runs into the box";
    static constexpr const char* REASON_BOX_RUN_BALL_NOT_WIDE = "The ball is not in a crossing position";
    static constexpr const char* REASON_BOX_RUN_PLAYER_OFFSIDE =
        "Player must get onside first before making a run into the box";
    static constexpr const char* REASON_BOX_RUN_NOT_ENOUGH_IN_ROW =
        "Not safe for any players from this formation row to get into the box";
    static constexpr const char* REASON_BOX_RUN_MAX_PLAYERS_REACHED =
        "Maximum number of players from my formation row are making runs";
    static constexpr const char* REASON_BOX_RUN_OPPOSITION_NOT_DROPPED =
        "The opposition team has not dropped back into their box yet, running into the box will make you offside";
    static constexpr const char* REASON_SUPPORT_ALREADY_CLOSE_PLAYERS = "The player with the ball has neaby support";
    static constexpr const char* REASON_SUPPORT_TEAMMATES_TOO_FAR = "All players are too far from the player with ball";
    static constexpr const char* REASON_SUPPORT_PLAYER_NOT_CLOSEST = "This player is not the best distance or position";
    static constexpr const char* REASON_NO_BETTER_OPTION_THAN_DEFAULT =
        "The best index for run was the same as the default point";
    // The 5m and 20% are part of the text and are not built from any constant, so a change to that
    // rule has to be made here by hand as well.
    static constexpr const char* REASON_FK_FWD_PASS_DENIED =
        "No passes allowed beyond 5m into the opposition half, further than this, it failed a 20% dice roll";
    // The setting's name is spelled out inside the string, so renaming the setting leaves this
    // text behind.
    static constexpr const char* REASON_NO_FWD_PASSES_ALLOWED =
        "Opposition team can't pass (debugLetBotPass value set to false)";
    static constexpr const char* REASON_LONG_BALL_TOO_HIGH = "Ball is too high off the ground to attempt a long ball";
    static constexpr const char* REASON_NO_BEST_PASS_OPTION = "No good options for forward pass";
    static constexpr const char* REASON_NO_VALID_SPACE_BALL_OPTIONS = "No valid spaceballs available";
    static constexpr const char* REASON_NO_TARGETTED_PASS_FOUND = "No targetted pass found";
    static constexpr const char* REASON_NO_TARGETTED_PASS_POS = "No pass destination provided";
    static constexpr const char* REASON_SHOOT_TOO_FAR_AWAY = "Too far away to shoot";
    // Ends in a colon and a space so that a detail can follow. It is a const char*, so appending
    // needs a std::string first; adding two char pointers does not compile.
    static constexpr const char* REASON_SHOOT_FAILED_PRE_KICK = "Failed on pre-kick setup: ";
    static constexpr const char* REASON_SHOOT_NO_VALID_SHOT_TYPE = "No valid shot type";
    // The prefix tells this interception from the first-time one below, which otherwise reads much
    // the same in the debug view.
    static constexpr const char* REASON_SHOOT_CONTROL_INTERCEPTED = "CONTROL: Opposition will intercept the ball";
    static constexpr const char* REASON_SHOOT_FIRST_TIME_INTERCEPTED =
        "FIRST TIME: Opposition will intercept the ball before a shot";
    static constexpr const char* REASON_SHOOT_FAILED_HIGHSCORE = "Higher score already found";
    static constexpr const char* REASON_SHOOT_FIRST_TIME_NOT_FACING_GOAL =
        "Attempted to hit first time, not facing towards goal";

    // Labels under which scoring factors are recorded for the debug view.
    static constexpr const char* SCORE_SPACE = "Space score";
    // No two labels in this group share a text, so an entry seen in the debug view can be traced
    // back to one constant. Keep that true when adding one, above all among the similar distance
    // labels.
    static constexpr const char* SCORE_ATTACK_STYLE = "Attack Style";
    static constexpr const char* SCORE_FLANK = "Flank Mod";
    static constexpr const char* SCORE_TARGET_MAN = "Target Man Mod";
    static constexpr const char* SCORE_PLAYMAKER = "Playmaker Mod";
    static constexpr const char* SCORE_MIDFIELD = "Midfield Mod";
    static constexpr const char* SCORE_DIFFERENCE = "Difference Score";
    static constexpr const char* SCORE_DISTANCE = "Distance Score";
    static constexpr const char* SCORE_KICK_DISTANCE = "Kick Distance Score";
    static constexpr const char* SCORE_DISTANCE_FUZZ = "Dist Score Fuzz";
    static constexpr const char* SCORE_DISTANCE_BACK_PASS = "Back Pass Distance";
    static constexpr const char* SCORE_VELOCITY = "Velocity towards goal score";
    static constexpr const char* SCORE_DIST_GOAL = "Distance from goal score";
    static constexpr const char* SCORE_PASS_STYLE = "Passing Style";
    static constexpr const char* SCORE_CROWDED_BOX = "Crowded Box";
    static constexpr const char* SCORE_NORMAL_CLEAR = "NORMAL clear, starting weight";
    static constexpr const char* SCORE_SUPPORT = "Supporting target player";
    static constexpr const char* SCORE_ATT_MINDED = "Attack Minded";
    static constexpr const char* SCORE_BOX_ZONE = "Box goldilocks zone";
    static constexpr const char* SCORE_THREAT = "Threat";
    static constexpr const char* SCORE_AVERAGE = "Average of Factors";
    static constexpr const char* SCORE_DANGER = "Danger";
    static constexpr const char* SCORE_KEEPER = "Keeper";

    // Display names; a value without its own display name shows the
    // enumeration's member name (or the number when no member has it).
    static std::string GetOnBallDecisionName(eOnBallDecisions decision);
    // Value -1 gives "UNKNOWN" here and for defensive decisions but "Unknown" for on-ball ones, so
    // code should compare the enumeration value and not the returned text.
    static std::string GetAttackingDecisionName(eAttackingDecisions decision);
    // Apart from two values with display names of their own, the result is the member name in
    // capitals, for example "HOLD_LINE" for 1; 15 has no member and gives "15".
    static std::string GetDefendingDecisionName(eDefensiveDecisions decision);
};

}  // namespace ME
