#include "tables/FixtureData.h"

#include "platform/Debug.h"

#include <cstddef>
#include <string>
#include <utility>

namespace {

using Match = FixtureData::Match;
using Matchday = FixtureData::Matchday;
using Schedule = FixtureData::Schedule;

// The first round for an even team count other than 22, by rotation around
// the last team, which stays put. Teams other than the fixed one are counted
// modulo n - 1; the matchdays take the values 0, -1, 1, 2, ..., n - 3 in turn,
// and a value's parity (taken before the modulo) decides who is at home.
Schedule RotationRound(int teams) {
    const int fixed = teams - 1;
    const int days = teams - 1;
    auto team = [days](int number) { return ((number % days) + days) % days; };
    Schedule round;
    for (int day = 1; day <= days; ++day) {
        const int t = day == 1 ? 0 : (day == 2 ? -1 : day - 2);
        Matchday matches;
        if (t % 2 == 0) {
            matches.push_back({fixed, team(t)});
            for (int j = 1; j < teams / 2; ++j) matches.push_back({team(t - 2 * j), team(t + 2 * j)});
        } else {
            for (int j = 1; j < teams / 2; ++j) matches.push_back({team(t + 2 * j - 1), team(t - 2 * j + 1)});
            matches.push_back({team(t), fixed});
        }
        round.push_back(std::move(matches));
    }
    return round;
}

// The first round for 22 teams: the Berger table. Each matchday follows from
// the one before match by match: every team but the last moves on by half the
// others (modulo 21), and the last team, always in the first match, changes
// between home and away.
Schedule BergerRound22() {
    constexpr int teams = 22;
    constexpr int last = teams - 1;
    Schedule round;
    Matchday matches;
    for (int k = 0; k < teams / 2; ++k) matches.push_back({k, last - k});
    round.push_back(matches);
    for (int day = 2; day <= teams - 1; ++day) {
        for (Match& match : matches) {
            for (std::int32_t& side : match)
                if (side != last) side = (side + teams / 2) % last;
        }
        std::swap(matches[0][0], matches[0][1]);
        round.push_back(matches);
    }
    return round;
}

Matchday Exchanged(const Matchday& day) {
    Matchday swapped;
    for (const Match& match : day) swapped.push_back({match[1], match[0]});
    return swapped;
}

// A first round followed by its return round: the same matchdays with home
// and away exchanged, in the same order, or (mirrored) in reverse order.
Schedule WithReturnRound(Schedule first, bool mirrored = false) {
    const std::size_t days = first.size();
    for (std::size_t d = 0; d < days; ++d) first.push_back(Exchanged(first[mirrored ? days - 1 - d : d]));
    return first;
}

// The schedule followed by its first `days` matchdays again, unchanged.
Schedule ThenAgain(Schedule schedule, std::size_t days) {
    for (std::size_t d = 0; d < days; ++d) schedule.push_back(schedule[d]);
    return schedule;
}

// Every schedule, built in this order on first use. Later ones begin with
// copies of earlier ones, so no two schedules share storage.
struct Schedules {
    Schedule s2_2 = WithReturnRound({{{0, 1}}});
    Schedule s4_1 = {{{0, 1}, {2, 3}}, {{3, 0}, {1, 2}}, {{2, 0}, {1, 3}}};
    Schedule s4_2 = WithReturnRound(s4_1);
    Schedule s5_2 = WithReturnRound(
        {{{0, 1}, {2, 3}}, {{3, 0}, {4, 2}}, {{4, 0}, {1, 3}}, {{0, 2}, {1, 4}}, {{2, 1}, {3, 4}}});
    Schedule s8_2 = WithReturnRound(RotationRound(8));
    Schedule s8_4 = ThenAgain(s8_2, s8_2.size());
    Schedule s10_2 = WithReturnRound(RotationRound(10));
    Schedule s12_2 = WithReturnRound(RotationRound(12));
    Schedule s14_2 = WithReturnRound(RotationRound(14));
    Schedule s16_2 = WithReturnRound(RotationRound(16));
    Schedule s18_2 = WithReturnRound(RotationRound(18));
    Schedule s20_2 = WithReturnRound(RotationRound(20));
    Schedule s22_2 = WithReturnRound(BergerRound22(), true);
    Schedule s24_2 = WithReturnRound(RotationRound(24));
    Schedule s10_3 = ThenAgain(s10_2, s10_2.size() / 2);
    Schedule s12_3 = ThenAgain(s12_2, s12_2.size() / 2);
    Schedule s10_4 = ThenAgain(s10_2, s10_2.size());
};

const Schedules& All() {
    static const Schedules all;
    return all;
}

}  // namespace

const Schedule& FixtureData::g_fixturedata2_2 = All().s2_2;
const Schedule& FixtureData::g_fixturedata4_1 = All().s4_1;
const Schedule& FixtureData::g_fixturedata4_2 = All().s4_2;
const Schedule& FixtureData::g_fixturedata5_2 = All().s5_2;
const Schedule& FixtureData::g_fixturedata8_2 = All().s8_2;
const Schedule& FixtureData::g_fixturedata8_4 = All().s8_4;
const Schedule& FixtureData::g_fixturedata10_2 = All().s10_2;
const Schedule& FixtureData::g_fixturedata12_2 = All().s12_2;
const Schedule& FixtureData::g_fixturedata14_2 = All().s14_2;
const Schedule& FixtureData::g_fixturedata16_2 = All().s16_2;
const Schedule& FixtureData::g_fixturedata18_2 = All().s18_2;
const Schedule& FixtureData::g_fixturedata20_2 = All().s20_2;
const Schedule& FixtureData::g_fixturedata22_2 = All().s22_2;
const Schedule& FixtureData::g_fixturedata24_2 = All().s24_2;
const Schedule& FixtureData::g_fixturedata10_3 = All().s10_3;
const Schedule& FixtureData::g_fixturedata12_3 = All().s12_3;
const Schedule& FixtureData::g_fixturedata10_4 = All().s10_4;

const Schedule& FixtureData::GetFixtureArray(int numteams, int numrounds) {
    // The lookup reads the table itself, not the fields above, so that it
    // answers even when called before they are bound.
    const Schedules& all = All();
    const Schedule* found = nullptr;
    const Schedule* fallback = &all.s20_2;
    switch (numrounds) {
    case 1:
        fallback = &all.s4_1;
        if (numteams == 4) found = &all.s4_1;
        break;
    case 2:
        switch (numteams) {
        case 2: found = &all.s2_2; break;
        case 4: found = &all.s4_2; break;
        case 8: found = &all.s8_2; break;
        case 10: found = &all.s10_2; break;
        case 12: found = &all.s12_2; break;
        case 14: found = &all.s14_2; break;
        case 16: found = &all.s16_2; break;
        case 18: found = &all.s18_2; break;
        case 20: found = &all.s20_2; break;
        case 22: found = &all.s22_2; break;
        case 24: found = &all.s24_2; break;
        default: break;
        }
        break;
    case 3:
        fallback = &all.s10_3;
        if (numteams == 10) found = &all.s10_3;
        if (numteams == 12) found = &all.s12_3;
        break;
    case 4:
        fallback = &all.s10_4;
        if (numteams == 8) found = &all.s8_4;
        if (numteams == 10) found = &all.s10_4;
        break;
    default: break;
    }
    if (found) return *found;
    Debug::LogError("getfixturearray() - could not get a valid fixture data for " + std::to_string(numteams) +
                    " teams playing " + std::to_string(numrounds) + " rounds!");
    return *fallback;
}
