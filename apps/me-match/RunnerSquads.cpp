/*
 * Starts from a default fixture and swaps the player records of both teams for copies with skills
 * set by squad number. The number picks a role, the role a profile, and the profile plus a small
 * shift per number gives each skill. Each skill is converted to the fixture's scale as it is
 * stored. Nothing here is random, so a given number has the same skills set on both sides and on
 * every call.
 */
#include "RunnerSquads.h"

#include "me/setup/cMatchSetup.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace matchrun {

namespace {

using Player = ME::SeFixtureInfo::SePlayerInfo;
using Team = ME::SeFixtureInfo::SeFixtureInfoTeamData;

// One role's skills, each a fraction from 0 to 1.
struct Profile {
    // The profiles below are filled by position, one row for each line of fields here. All fields
    // are floats, so moving or inserting one without changing all four tables still compiles and
    // silently shifts the values.
    float pace, strength, aerialAbility, aggression, composure, concentration, positioning;
    float creativity, movement, flair, workRate, stamina;
    float tackling, marking, passing, longPassing, control, dribbling, crossing;
    float finishing, longshots, volleying, corners, freekicks, penalties;
    float shotStopping, handling, oneOnOnes, commandOfArea, distribution, savingPenalties;
};

constexpr Profile KEEPER{0.45f, 0.70f, 0.75f, 0.40f, 0.65f, 0.75f, 0.75f,  //
                         0.20f, 0.20f, 0.10f, 0.50f, 0.60f,                 //
                         0.15f, 0.15f, 0.45f, 0.55f, 0.45f, 0.20f, 0.10f,   //
                         0.05f, 0.10f, 0.05f, 0.05f, 0.10f, 0.20f,          //
                         0.78f, 0.80f, 0.70f, 0.72f, 0.62f, 0.55f};
constexpr Profile DEFENDER{0.62f, 0.75f, 0.75f, 0.65f, 0.60f, 0.70f, 0.72f,  //
                           0.35f, 0.40f, 0.25f, 0.70f, 0.72f,                 //
                           0.76f, 0.76f, 0.62f, 0.58f, 0.58f, 0.45f, 0.45f,   //
                           0.25f, 0.30f, 0.25f, 0.20f, 0.25f, 0.30f,          //
                           0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f};
constexpr Profile MIDFIELDER{0.66f, 0.62f, 0.58f, 0.55f, 0.65f, 0.68f, 0.62f,  //
                             0.66f, 0.62f, 0.50f, 0.75f, 0.76f,                 //
                             0.56f, 0.52f, 0.76f, 0.70f, 0.72f, 0.66f, 0.64f,   //
                             0.45f, 0.55f, 0.40f, 0.45f, 0.45f, 0.45f,          //
                             0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f};
constexpr Profile FORWARD{0.74f, 0.66f, 0.66f, 0.55f, 0.66f, 0.62f, 0.55f,  //
                          0.58f, 0.76f, 0.60f, 0.62f, 0.66f,                 //
                          0.30f, 0.25f, 0.62f, 0.52f, 0.72f, 0.70f, 0.50f,   //
                          0.76f, 0.62f, 0.60f, 0.30f, 0.40f, 0.60f,          //
                          0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f};

// Returns a reference to a constant that lives as long as the program, so callers may hold on to
// it.
const Profile& profileOf(SquadRole role) {
    switch (role) {
        case SquadRole::Keeper: return KEEPER;
        case SquadRole::Defender: return DEFENDER;
        case SquadRole::Midfielder: return MIDFIELDER;
        case SquadRole::Forward: return FORWARD;
    }
    // Reached only by a value outside the four enumerators. With no default in the switch, a
    // compiler can warn when a new role is added without a profile.
    return MIDFIELDER;
}

// The line-up's set-piece specialists: a central midfielder takes corners
// and free kicks, a forward the penalties.
constexpr float FIXTURE_SCALE = 20.0f;  // the top of a fixture's skill scale
// This and the penalty taker have to agree with squadRole, which makes 8 a midfielder and 10 a
// forward. setSkills raises only the set-piece figures for them; the rest comes from the role.
constexpr int CORNER_TAKER = 8;
constexpr int KEEPER_CODE = 1;  // the position code of a goalkeeper
constexpr int PENALTY_TAKER = 10;

// The fixture value whose skewed copy the engine's player gets is `skill`:
// a fixture keeps skills on a scale of 0 to 20, and the player reads
// (value / 20) ^ skew.
float fixtureValue(float skill) {
    // Inverts the skew. If the skew were 2, a skill of 0.64 would be stored as 20 * 0.8 = 16, and
    // (16 / 20) ^ 2 gives 0.64 again.
    return FIXTURE_SCALE * std::pow(skill, 1.0f / ME::cMatchSetup::PLAYER_ATTRIBUTE_SKEW.Value());
}

// Fills the skills from the role's profile, with leadership the same base of 0.5 for everyone.
// Both workRate and workrate are fields of the record and take the same figure, so a change to one
// belongs in the other.
void setSkills(Player& p, int number) {
    const Profile& k = profileOf(squadRole(number));
    // Players of one role differ a little: -0.04 to +0.04, fixed by number.
    const float shift = static_cast<float>((number * 7) % 9 - 4) * 0.01f;
    // The shift applies to the specialists' figures too. Number 8 has 56 % 9 - 4 = -2, so its
    // corners skill is 0.82 - 0.02 = 0.80; number 10 has +0.03 and penalties of 0.85. The clamp
    // keeps the sum within 0 to 1 before it is raised to a power.
    auto set = [shift](ME::SeFixtureInfo::PlayerAttribute& a, float v) {
        a = ME::SeFixtureInfo::PlayerAttribute(fixtureValue(std::clamp(v + shift, 0.0f, 1.0f)));
    };
    set(p.pace, k.pace);
    set(p.strength, k.strength);
    set(p.aerialAbility, k.aerialAbility);
    set(p.aggression, k.aggression);
    set(p.composure, k.composure);
    set(p.concentration, k.concentration);
    set(p.positioning, k.positioning);
    set(p.creativity, k.creativity);
    set(p.movement, k.movement);
    set(p.flair, k.flair);
    set(p.workRate, k.workRate);
    set(p.workrate, k.workRate);
    set(p.stamina, k.stamina);
    set(p.leadership, 0.5f);
    set(p.tackling, k.tackling);
    set(p.marking, k.marking);
    set(p.passing, k.passing);
    set(p.longPassing, k.longPassing);
    set(p.control, k.control);
    set(p.dribbling, k.dribbling);
    set(p.crossing, k.crossing);
    set(p.finishing, k.finishing);
    set(p.longshots, k.longshots);
    set(p.volleying, k.volleying);
    set(p.corners, number == CORNER_TAKER ? 0.82f : k.corners);
    set(p.freekicks, number == CORNER_TAKER ? 0.80f : k.freekicks);
    set(p.penalties, number == PENALTY_TAKER ? 0.82f : k.penalties);
    set(p.shotStopping, k.shotStopping);
    set(p.handling, k.handling);
    set(p.oneOnOnes, k.oneOnOnes);
    set(p.commandOfArea, k.commandOfArea);
    set(p.distribution, k.distribution);
    set(p.savingPenalties, k.savingPenalties);
}

// The index into players is the squad number, so entry 0 is left alone. Every later entry must
// hold a record, since each is dereferenced to be copied.
void giveSquad(Team& team) {
    for (std::size_t n = 1; n < team.players.size(); ++n) {
        // A record of its own: the fixture's records may be shared.
        const Player& old = *team.players[n];
        auto player = ME::makeRef<Player>(old);
        setSkills(*player, static_cast<int>(n));
        // Set on the copy for numbers 1 and 12 alone; the others keep the code copied from the old
        // record.
        if (squadRole(static_cast<int>(n)) == SquadRole::Keeper) player->pos = KEEPER_CODE;
        team.players[n] = player;
    }
}

}  // namespace

// Any number not listed counts as a midfielder, including one outside the squad: that covers 6 to
// 9, 15 and 16, but also 0 or 19.
SquadRole squadRole(int number) {
    switch (number) {
        case 1:
        case 12: return SquadRole::Keeper;
        case 2:
        case 3:
        case 4:
        case 5:
        case 13:
        case 14: return SquadRole::Defender;
        case 10:
        case 11:
        case 17:
        case 18: return SquadRole::Forward;
        default: return SquadRole::Midfielder;
    }
}

ME::SeFixtureInfo runnerFixture() {
    ME::SeFixtureInfo fixture;
    // The teams are changed in place through fixtureInfo, so the returned fixture already carries
    // the new records.
    giveSquad(*fixture.fixtureInfo->home);
    giveSquad(*fixture.fixtureInfo->away);
    return fixture;
}

}  // namespace matchrun
