#pragma once
// Ready-made round-robin league schedules for 2 to 24 teams and one to four
// rounds, and the lookup that picks one by team count and rounds. A schedule
// says, matchday by matchday, which team meets which and who is at home; teams
// are numbers from 0, with no club attached. The schedules are built once, on
// first use, and never change, so any thread may read them without a lock.
//
// A combination without a schedule of its own is logged as an error and
// answered with a stand-in chosen by the number of rounds alone, which may be
// for another team count: a caller compares the schedule's team numbers with
// its own number of clubs before indexing them.
#include <array>
#include <cstdint>
#include <vector>

class FixtureData {
public:
    // One match: [0] the home team, [1] the away team.
    using Match = std::array<std::int32_t, 2>;
    // The matches of one matchday, in playing order.
    using Matchday = std::vector<Match>;
    // The matchdays in playing order; every level owns its storage.
    using Schedule = std::vector<Matchday>;

    // Named by team count and rounds: g_fixturedata<teams>_<rounds>.
    static const Schedule& g_fixturedata2_2;
    static const Schedule& g_fixturedata4_1;
    static const Schedule& g_fixturedata4_2;
    static const Schedule& g_fixturedata5_2;
    static const Schedule& g_fixturedata8_2;
    static const Schedule& g_fixturedata8_4;
    static const Schedule& g_fixturedata10_2;
    static const Schedule& g_fixturedata12_2;
    static const Schedule& g_fixturedata14_2;
    static const Schedule& g_fixturedata16_2;
    static const Schedule& g_fixturedata18_2;
    static const Schedule& g_fixturedata20_2;
    static const Schedule& g_fixturedata22_2;
    static const Schedule& g_fixturedata24_2;
    static const Schedule& g_fixturedata10_3;
    static const Schedule& g_fixturedata12_3;
    static const Schedule& g_fixturedata10_4;

    // The stored schedule for the team count and rounds (never a copy). For a
    // combination without one: logs one error line and returns the stand-in
    // of its rounds (one round: 4 teams; three: 10 teams, three rounds; four:
    // 10 teams, four rounds; two or any other count: 20 teams, two rounds).
    static const Schedule& GetFixtureArray(int numteams, int numrounds);
};
