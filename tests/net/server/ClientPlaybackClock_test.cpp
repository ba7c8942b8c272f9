// The match server's count of its clients' playback: real time through the
// play, the walk-out and departures and the interactions' phases; a
// stoppage in a display frame after the kick-off (4 times real time before
// it), up to the next such state or phase and no further than the states
// sent; never slower than real time. And it goes as a real client's display
// goes through a match's states.
#include "net/server/ClientPlaybackClock.h"

#include "me/flow/engineStates.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPhase.h"
#include "me/interaction/MatchInteractions.h"
#include "support/OnlineClientScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using net::server::ClientPlaybackClock;
using S = ClientPlaybackClock::StateMark;
using P = ClientPlaybackClock::PhaseMark;
using es = ME::engineStates;

TEST(ClientPlaybackClock, CountsThePlaybackAsTheDisplayGoes) {
    constexpr double frame = ClientPlaybackClock::DISPLAY_FRAME;
    struct Case {
        std::string what;
        std::vector<S> states;
        std::vector<P> phases;
        double resume;  // a replay's resume time; -1: none
        double start;   // where the playback stands
        double seconds; // real time played
        double expected;
    };
    const std::vector<Case> cases = {
        {"no states: real time", {}, {}, -1, 0, 2.0, 2.0},
        {"the play: real time", {{0, 1, 6}, {10, 7, 1}, {20, 1, 7}}, {}, -1, 1, 3.0, 4.0},
        {"the line-up: real time", {{0, es::MATCH_FIRST_STATE, 0}, {10, 101, 250}, {20, 6, 101}}, {}, -1, 0, 3.0, 3.0},
        {"a stoppage after the kick-off: a frame to the next play, then real time",
         {{0, 1, 6}, {10, 102, 1}, {30, 7, 102}, {40, 1, 7}}, {}, -1, 10, 1.0, 30.0 + 1.0 - frame},
        {"a stoppage before the kick-off: four times real time",
         {{0, 252, 251}, {10, 101, 252}, {30, 6, 101}, {40, 1, 6}}, {}, -1, 10, 2.0, 18.0},
        {"a stoppage before the kick-off up to the kick-off, then real time",
         {{0, 252, 251}, {10, 101, 252}, {14, 6, 101}, {40, 1, 6}}, {}, -1, 10, 2.0, 15.0},
        {"a stoppage no further than the states sent, then real time",
         {{0, 1, 6}, {10, 102, 1}, {30, 102, 102}}, {}, -1, 10, 1.0, 29.99 + 1.0 - frame},
        {"a phase in a stoppage: a frame to just inside it, real time in it",
         {{0, 1, 6}, {10, 200, 1}, {60, 1, 200}}, {{20, 25, false}}, -1, 10, 1.0, 20.01 + 1.0 - frame},
        {"after the phase the stoppage passes again",
         {{0, 1, 6}, {10, 200, 1}, {60, 7, 200}, {70, 1, 7}}, {{20, 25, false}}, -1, 24.5, 1.0, 60.0 + 0.5 - frame},
        {"a celebration a replay resumed in passes as a stoppage",
         {{0, 1, 6}, {10, 200, 1}, {60, 7, 200}, {70, 1, 7}}, {{20, 40, true}}, 30, 30, 1.0, 60.0 + 1.0 - frame},
        {"the celebration before a replay is real time",
         {{0, 1, 6}, {10, 200, 1}, {60, 7, 200}, {70, 1, 7}}, {{20, 40, true}}, -1, 30, 1.0, 31.0},
        {"waiting at the newest state: real time all the same",
         {{0, 1, 6}, {10, 102, 1}}, {}, -1, 9.99, 2.0, 11.99},
    };
    for (const Case& c : cases) {
        ClientPlaybackClock clock;
        for (const S& s : c.states) clock.AddState(s);
        clock.SetPhases(c.phases);
        clock.SetReplayResume(c.resume);
        clock.JumpTo(c.start);
        // The server's ticks of 50 ms.
        for (int tick = 0; tick < static_cast<int>(std::lround(c.seconds / 0.05)); ++tick) clock.Advance(0.05);
        EXPECT_NEAR(clock.Seconds(), c.expected, 1e-3) << c.what;
    }
}

TEST(ClientPlaybackClock, AStateWrittenAgainAfterARollbackReplacesTheLaterOnesAndAJumpNeverGoesBack) {
    ClientPlaybackClock clock;
    clock.AddState({0, 1, 6});
    clock.AddState({10, 102, 1});
    clock.AddState({30, 7, 102});
    // Rolled back to 5: the play goes on from there, and the stoppage at 10 is gone.
    clock.AddState({5, 1, 1});
    clock.JumpTo(12);
    clock.Advance(1.0);
    EXPECT_NEAR(clock.Seconds(), 13.0, 1e-6);
    clock.JumpTo(3);
    EXPECT_NEAR(clock.Seconds(), 13.0, 1e-6);
}

using testsupport::OnlineClientScene;

// A real client's display and the server's count, given the same states and
// the same real time, stand close together through a match's stoppages and play.
// Seed 1's first states hold a keeper's kick and the half-time departure
// (seed 8's, since a fall is cut where it ends and sideways speeds are
// braked hard, too few stoppages; seed 7's, since the runs that end moving
// are mended, a card decision, which the display plays at real time).
TEST_F(OnlineClientScene, TheServersCountOfThePlaybackGoesAsAnOnlineClientsDisplayGoes) {
    ASSERT_NO_FATAL_FAILURE(playServerMatch(1, 1000));
    ASSERT_GE(messages.size(), 300u);
    ASSERT_NO_FATAL_FAILURE(startClient(1));
    ME::cMatch& match = clientMatch();
    ClientPlaybackClock clock;
    // The phases as the server's engine holds them, of the chains the
    // clients were told of.
    std::vector<ClientPlaybackClock::PhaseMark> phases;
    for (const auto& chain : server->SoccerEngine()->match->interactions->interactionChains)
        if (chain->sentToClients)
            for (const auto& phase : chain->phases)
                phases.push_back({phase->startTime, phase->endTime,
                                  phase->type == ME::InteractionPhase::ePhaseType::Celebration});
    clock.SetPhases(phases);
    std::size_t given = 0;
    // The states as the server sends them outside its own highlights, ten
    // seconds of the match a real second, while its pauses keep it within
    // 45 s of the display.
    double real = 0.0, sent = 0.0;
    std::vector<double> shown, counted;  // each frame's display time and count
    for (int n = 0; n < 120 * 60 && client->MatchTime() < sentStates.back().time - 2.0f; ++n) {
        sent = std::min(sent + 10.0 / 60.0, client->MatchTime() + 45.0);
        for (; given < messages.size() && sentStates[given].time < sent; ++given) {
            match.InsertNewlyReceivedState(messages[given]);
            clock.AddState({sentStates[given].time, sentStates[given].engineState, sentStates[given].previous});
        }
        frame(1.0 / 60.0);
        clock.Advance(1.0 / 60.0);
        real += 1.0 / 60.0;
        if (client->IsInReplay()) break;
        shown.push_back(client->MatchTime());
        counted.push_back(clock.Seconds());
    }
    // The count stands where the display stood or stands within half a
    // second of real time (the display's drift towards its prediction of
    // the server's time is not counted; before a stoppage it puts the two
    // apart by the stoppage's length for a few frames).
    for (std::size_t i = 0; i < counted.size(); ++i) {
        bool near = false;
        for (std::size_t j = i >= 30 ? i - 30 : 0; j < std::min(shown.size(), i + 31) && !near; ++j)
            near = std::abs(shown[j] - counted[i]) < 0.5;
        EXPECT_TRUE(near) << "frame " << i << ": counted " << counted[i] << ", shown " << shown[i];
    }
    EXPECT_GT(client->MatchTime(), 120.0f);
    // Faster than real time: the stoppages (an out of play, a goal kick, the
    // players leaving at half time) passed.
    EXPECT_GT(clock.Seconds(), real + 15.0);
}
