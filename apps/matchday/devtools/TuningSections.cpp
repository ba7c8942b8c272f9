/*
 * Builds the table that the editor draws, pairing labels with the addresses of static values in
 * two engine classes. TuningSections appends the sections in display order, and the two
 * ball-into-space families share spaceGrids, which lays the same eighteen labels over different
 * values. No value is read or changed here; the caller does that through the pointers. Order
 * matters as much as content, because the editor makes its marks from section, grid and row
 * indices: an entry inserted in the middle renames the marks of those after it, and scripts that
 * use them must follow.
 */
#include "devtools/TuningSections.h"

#include "me/setup/cMatchSetupTuning.h"
#include "me/setup/cSpaceballConfig.h"

namespace game::dev {

namespace {

using T = ME::cMatchSetupTuning;
using S = ME::cSpaceballConfig;

// The four grids of a ball into space, or of a through ball.
std::vector<TuningGrid> spaceGrids(ME::EditableFloat* dist, ME::EditableFloat* kick, ME::EditableFloat* vel,
                                   ME::EditableFloat* goal, ME::EditableFloat* threat, ME::EditableFloat* box,
                                   ME::EditableFloat* playmaker, ME::EditableFloat* targetman, ME::EditableFloat* side,
                                   ME::EditableFloat* flank, ME::EditableFloat* search, ME::EditableFloat* exclusion,
                                   ME::EditableFloat* multiple, ME::EditableFloat* ahead, ME::EditableFloat* midfield,
                                   ME::EditableFloat* confidence, ME::EditableFloat* flair, ME::EditableFloat* patience) {
    // The eighteen parameters have one type, so the compiler cannot catch two swapped arguments; a
    // swap would put a label over the wrong value. They are used in the order declared, as grids
    // of 6, 4, 5 and 3 rows. For example, the sixth argument, box, becomes the sixth row of the
    // first grid, "Space Radius", which for Space Ball is the mark "tuning.s2g0r5" and edits
    // SPACE_BALL_BOX_WEIGHT.
    return {
        {false,
         {{"Distance Weight", dist}, {"Kick Distance Weight", kick}, {"Velocity to Target Weight", vel},
          {"Goal Distance Weight", goal}, {"Threat Weight", threat}, {"Space Radius", box}}},
        {false,
         {{"Playmaker Mod", playmaker}, {"Target Man Mod", targetman}, {"Tactics Attack Side Mod", side},
          {"Tactics Attack Flank Mod", flank}}},
        {false,
         {{"Opposition Search Radius", search}, {"Exclusion Radius", exclusion}, {"Multiple Player Impact", multiple},
          {"Ahead Search Radius", ahead}, {"Midfield Space Required", midfield}}},
        {false, {{"Confidence Impact", confidence}, {"Flair Impact", flair}, {"Patience Impact", patience}}},
    };
}

}  // namespace

// Each call makes a new vector, but on one thread the pointers in it lead to the same values, so
// two tables would edit the same numbers. A section's index here is the N of its "tuning.sN" mark,
// and index 0 is the one the editor starts with expanded.
std::vector<TuningSection> TuningSections() {
    std::vector<TuningSection> s;
    // The second grid is the one grid in the table with a separator before it, setting the chain
    // values apart from the ten weights. Spaces inside labels such as " Byline " are kept: the
    // editor trims nothing and adds a colon, and the log quotes the label as it stands.
    s.push_back({"Dribble", &T::DRIBBLE_WEIGHT,
                 {{false,
                   {{" Byline ", &T::DRIBBLE_BYLINE_WEIGHT}, {" Hold ", &T::DRIBBLE_HOLD_WEIGHT},
                    {" Slow ", &T::DRIBBLE_SLOW_WEIGHT}, {" Advance ", &T::DRIBBLE_ADVANCE_WEIGHT},
                    {" Wide ", &T::DRIBBLE_WIDE_WEIGHT}, {" Inside ", &T::DRIBBLE_INSIDE_WEIGHT},
                    {" Cut Inside ", &T::DRIBBLE_CUT_INSIDE_WEIGHT}, {" Knock and Run ", &T::DRIBBLE_KNOCK_AND_RUN_WEIGHT},
                    {" Midfield Take On ", &T::DRIBBLE_TAKE_ON_WEIGHT},
                    {" Around Keeper ", &T::DRIBBLE_AROUND_KEEPER_WEIGHT}}},
                  {true,
                   {{"Chain Recovery Time", &T::DRIBBLE_CHAIN_RECOVER_TIME},
                    {"Chain Increase Time", &T::DRIBBLE_CHAIN_INCREASE_TIME}, {"Chain Impact", &T::DRIBBLE_CHAIN_IMPACT},
                    {"Through On Goal Multiplier", &T::DRIBBLE_THROUGH_ON_GOAL_MULTIPLIER}}}}});
    // With two values a line, the cross and clear weights share the first line and the two panic
    // values the second.
    s.push_back({"Long Ball", &T::LONGBALL_WEIGHT,
                 {{false,
                   {{"Cross Weight", &T::CROSS_WEIGHT}, {"Clear Weight", &T::CLEAR_WEIGHT},
                    {"Clear Panic Weight", &T::CLEAR_PANIC_WEIGHT}, {"Clear Panic Chance", &T::CLEAR_PANIC_CHANCE}}}}});
    // The header weight comes from T and the grid values from S. Labels and value names differ in
    // places, so check an argument by its position: SPACE_BALL_SIDE_WEIGHT shows as "Tactics
    // Attack Side Mod", and SPACE_BALL_SEARCH_AHEAD_DISTANCE as "Ahead Search Radius".
    s.push_back({"Space Ball", &T::SPACEBALL_WEIGHT,
                 spaceGrids(&S::SPACE_BALL_DIST_WEIGHT, &S::SPACE_BALL_KICK_DIST_WEIGHT, &S::SPACE_BALL_VEL_WEIGHT,
                            &S::SPACE_BALL_GOAL_DIST_WEIGHT, &S::SPACE_BALL_THREAT_WEIGHT, &S::SPACE_BALL_BOX_WEIGHT,
                            &S::SPACE_BALL_PLAYMAKER_MODIFIER, &S::SPACE_BALL_TARGETMAN_MODIFIER,
                            &S::SPACE_BALL_SIDE_WEIGHT, &S::SPACE_BALL_FLANK_WEIGHT, &S::SPACE_BALL_SPACE_SEARCH_RADIUS,
                            &S::SPACE_BALL_SPACE_SEARCH_EXCLUSION, &S::SPACE_BALL_MULTIPLE_PLAYER_INFLUENCE,
                            &S::SPACE_BALL_SEARCH_AHEAD_DISTANCE, &S::SPACE_BALL_MIDFIELD_SPACE_REQUIRED,
                            &S::SPACE_BALL_CONFIDENCE_IMPACT, &S::SPACE_BALL_FLAIR_IMPACT, &S::SPACE_BALL_PATIENCE_IMPACT)});
    // Must list its values in the same order as Space Ball above. An edit's log line carries only
    // the row's label, so "Distance Weight" reads the same there for both sections; the marks
    // "tuning.s2g0r0" and "tuning.s3g0r0" tell them apart.
    s.push_back({"Through Ball", &T::THROUGH_BALL_WEIGHT,
                 spaceGrids(&S::THROUGH_BALL_DIST_WEIGHT, &S::THROUGH_BALL_KICK_DIST_WEIGHT, &S::THROUGH_BALL_VEL_WEIGHT,
                            &S::THROUGH_BALL_GOAL_DIST_WEIGHT, &S::THROUGH_BALL_THREAT_WEIGHT, &S::THROUGH_BALL_BOX_WEIGHT,
                            &S::THROUGH_BALL_PLAYMAKER_MODIFIER, &S::THROUGH_BALL_TARGETMAN_MODIFIER,
                            &S::THROUGH_BALL_SIDE_WEIGHT, &S::THROUGH_BALL_FLANK_WEIGHT,
                            &S::THROUGH_BALL_SPACE_SEARCH_RADIUS, &S::THROUGH_BALL_SPACE_SEARCH_EXCLUSION,
                            &S::THROUGH_BALL_MULTIPLE_PLAYER_INFLUENCE, &S::THROUGH_BALL_SEARCH_AHEAD_DISTANCE,
                            &S::THROUGH_BALL_MIDFIELD_SPACE_REQUIRED, &S::THROUGH_BALL_CONFIDENCE_IMPACT,
                            &S::THROUGH_BALL_FLAIR_IMPACT, &S::THROUGH_BALL_PATIENCE_IMPACT)});
    // A null header means no field beside the section's button, so these values are reached only
    // by expanding it. Each grid is a table of its own and starts a new line, which keeps pairs
    // together: the third grid has three rows, and its empty last cell does not pull "Kick Offset
    // Distance" up beside "Ball Contest Distance". In the last grid, each line holds a minimum and
    // its maximum.
    s.push_back({"Other", nullptr,
                 {{false, {{" Pass Weight ", &T::PASS_WEIGHT}, {" Backpass Weight ", &T::BACKPASS_WEIGHT}}},
                  {false, {{" Hold Weight ", &T::HOLD_WEIGHT}, {" Standoff Weight ", &T::STANDOFF_WEIGHT}}},
                  {false,
                   {{" Shoot Weight ", &T::SHOOT_WEIGHT}, {"Work Done Strength", &T::WORK_DONE_STRENGTH},
                    {"Ball Contest Distance", &T::FREE_BALL_CONTEST_DISTANCE}}},
                  {false,
                   {{"Kick Offset Distance", &T::KICK_OFFSET_DISTANCE}, {"Kick Offset Angle", &T::KICK_OFFSET_ANGLE}}},
                  {false,
                   {{"First time shot facing angle", &T::SHOOT_FIRST_TIME_FACING_ANGLE},
                    {"First time shot movement angle", &T::SHOOT_FIRST_TIME_MOVEMENT_ANGLE}}},
                  {false,
                   {{"Fuzz Low Min", &T::PLAN_SCORE_FUZZ_LOW_RATED_MIN}, {"Fuzz Low Max", &T::PLAN_SCORE_FUZZ_LOW_RATED_MAX},
                    {"Fuzz High Min", &T::PLAN_SCORE_FUZZ_HIGH_RATED_MIN},
                    {"Fuzz High Max", &T::PLAN_SCORE_FUZZ_HIGH_RATED_MAX}}}}});
    s.push_back({"Goalkeeper", nullptr,
                 {{false, {{" Catch Weight ", &T::CATCH_WEIGHT}, {" Punch Weight ", &T::PUNCH_WEIGHT}}}}});
    // The row order in the second grid puts the low and high minimum speeds on one line and the
    // low and high maximum speeds on the next. A row added between them would break up those
    // pairs.
    s.push_back({"Pressure", nullptr,
                 {{false,
                   {{" DISTANCE ", &T::PRESSURE_PLAYER_DISTANCE}, {" CLOSE DISTANCE ", &T::PRESSURE_PLAYER_CLOSE_DISTANCE},
                    {" CLOSE START ", &T::PRESSURE_PLAYER_CLOSE_START},
                    {" ESTIMATED SPEED ", &T::PRESSURE_PLAYER_ESTIMATED_SPEED},
                    {" THREAT DOUBLE UP ", &T::PRESSURE_PLAYER_THREAT_DOUBLE_UP}}},
                  {false,
                   {{" MIN_SPEED_LOW ", &T::PRESSURE_PLAYER_MIN_SPEED_LOW},
                    {" MIN_SPEED_HIGH ", &T::PRESSURE_PLAYER_MIN_SPEED_HIGH},
                    {" MAX_SPEED_LOW ", &T::PRESSURE_PLAYER_MAX_SPEED_LOW},
                    {" MAX_SPEED_HIGH ", &T::PRESSURE_PLAYER_MAX_SPEED_HIGH}}},
                  {false,
                   {{" SMOOTHNESS_MARKING_THREAT ", &T::PRESSURE_PLAYER_SMOOTHNESS_MARKING_THREAT},
                    {" SMOOTHNESS_PERSONAL_THREAT ", &T::PRESSURE_PLAYER_SMOOTHNESS_PERSONAL_THREAT},
                    {" FINAL THIRD MULTIPLIER ", &T::PRESSURE_PLAYER_FINAL_THIRD_MULTIPLIER}}}}});
    // Loose and tight distance share the first line, and the loose smoothness range fills the
    // second from minimum to maximum.
    s.push_back({"Marking", nullptr,
                 {{false,
                   {{" LOOSE_DISTANCE ", &T::MARKING_LOOSE_DISTANCE}, {" TIGHT_DISTANCE ", &T::MARKING_TIGHT_DISTANCE},
                    {" LOOSE_SMOOTHNESS_MIN ", &T::MARKING_LOOSE_SMOOTHNESS_MIN},
                    {" LOOSE_SMOOTHNESS_MAX ", &T::MARKING_LOOSE_SMOOTHNESS_MAX}}}}});
    // "Winner Preference" is bound to the dribbler's preference value, which the label leaves out;
    // as the third row it stands alone on the second line.
    s.push_back({"Tackling", nullptr,
                 {{false,
                   {{"Dribbler Skill Weight", &T::TACKLING_DRIBBLER_SKILL_WEIGHT},
                    {"Tackler Skill Weight", &T::TACKLING_TACKLER_SKILL_WEIGHT},
                    {"Winner Preference", &T::TACKLING_DRIBBLER_WINNER_PREFERENCE}}}}});
    return s;
}

}  // namespace game::dev
