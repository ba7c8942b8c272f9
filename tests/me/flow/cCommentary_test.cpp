// The commentary producer on a real match root: the engine state in force,
// set as the match would hold it, gives its line (key, names, colours,
// flashing); requests at an unchanged time or with nobody on the ball give
// nothing; every request leaves the generator's seed as it found it; the
// live updates fill the sound data; and the kit colours give the bar's pairs.
#include "me/flow/cCommentary.h"

#include "me/flow/cActionCommentary.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/player/cFoul.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"
#include "support/HalfTimeRelease.h"
#include "support/LogCapture.h"
#include "support/PauseTimeout.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace ME;
using E = engineStates;

namespace {

const Color kRed{0.8f, 0.1f, 0.1f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A built match whose state in force each case sets; texts are the key in
// angle brackets followed by every placeholder the lines fill, so a case
// sees the key and each name.
struct CommentaryMatch {
    QuietLog quiet;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
    cCommentary* c = nullptr;
    float clock = 20.0f;

    CommentaryMatch() {
        engine = enginetest::makeServer(5);
        m = engine->match.get();
        c = m->commentary.get();
        m->teams.at(TeamID::HOME)->setGoalDirection(1);
        m->teams.at(TeamID::AWAY)->setGoalDirection(-1);
        engine->hooks.text = [](std::string_view key) {
            return "<" + std::string(key) + "> {player name 1}|{Club Name}|{Player2}|{Player3}";
        };
        m->fixtureInfo->home->name = "Harbour";
        m->fixtureInfo->away->name = "Vale";
        for (std::size_t i = 1; i < m->fixtureInfo->home->players.size(); ++i) {
            m->fixtureInfo->home->players[i]->surName = "H" + std::to_string(i);
            m->fixtureInfo->away->players[i]->surName = "A" + std::to_string(i);
        }
        c->SetupHomeAwayColours(kRed, kWhite);
    }

    // A new match time with the ball at rest at (x, y, z), and the given
    // state in force with the home number 9 on the ball.
    void state(int engineState, float x = 0.0f, float y = 0.0f, float z = 0.0f) {
        clock += 2.0f;
        placeBall(x, y, z, clock - 0.001f);
        m->time = clock;
        cMatch::simTime = clock;
        m->nextStateTime = clock + 1.0f;
        m->engineState = engineState;
        m->engineStateInfo = makeRef<cStateInfo>();
        m->nextEngineStateInfo = makeRef<cStateInfo>();
        m->prevEngineStateInfo = makeRef<cStateInfo>();
        m->nextEngineState = E::PLAYER_IN_CONTROL;
        m->prevEngineState = E::PLAYER_IN_CONTROL;
        m->teamInPlay = m->nextTeamInPlay = m->prevTeamInPlay = TeamID::HOME;
        m->playerOnBall = 9;
        m->nextPlayerOnBall = 10;
        m->prevPlayerOnBall = 8;
        m->action = m->prevAction = actions::NONE;
    }

    // The ball at rest at (x, y, z) from the time on (a piece is in force
    // only after its start); the match's time is left as it was.
    void placeBall(float x, float y, float z, float from) {
        const float now = m->time;
        m->time = cMatch::simTime = from;
        m->ball->move(makeRef<v3d>(x, y, z));
        m->time = cMatch::simTime = now;
    }

    // Asks for the line; the generator's seed must come back unchanged.
    cCommentaryRes* ask() {
        const int seed = engine->rand->seed;
        cCommentaryRes* res = c->updateCommentary(0.0f);
        EXPECT_EQ(engine->rand->seed, seed) << "the request moved the generator";
        return res;
    }
    std::string text() {
        cCommentaryRes* res = ask();
        return res ? res->text : "(null)";
    }
    // The key of the last line, the part between the angle brackets.
    static std::string keyOf(const std::string& text) {
        const auto open = text.find('<'), close = text.find('>');
        return open == std::string::npos ? "" : text.substr(open + 1, close - open - 1);
    }

    cPlayer* player(TeamID side, int number) { return m->team(side)->players.find(number)->second; }
};

// Every key of the table's groups that fit the bits, laid end to end.
std::vector<std::string> fittingKeys(const std::vector<cNewComm>& table, int flags) {
    std::vector<std::string> keys;
    for (const cNewComm& g : table)
        if (g.fits(flags)) keys.insert(keys.end(), g.keys.begin(), g.keys.end());
    return keys;
}

}  // namespace

TEST(cCommentary, ARequestAtTheSameTimeOrWithNobodyOnTheBallGivesNothing) {
    CommentaryMatch f;
    f.state(E::KICK_OFF);
    f.m->playerOnBall = 0;
    EXPECT_EQ(f.ask(), nullptr);
    EXPECT_NE(f.c->lastMatchTime, f.m->time) << "a request with nobody on the ball keeps its time unseen";

    f.m->playerOnBall = 9;
    cCommentaryRes* first = f.ask();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, &f.c->comRes) << "every answer is the object's one record";
    EXPECT_EQ(f.ask(), nullptr) << "the same match time again";
    EXPECT_EQ(first->text.substr(0, 13), "<comm-ko-a-1>");
}

TEST(cCommentary, FixedLinesNameThePlayerOnTheBallAndShowTheSideInPlay) {
    CommentaryMatch f;
    f.state(E::KICK_OFF);
    f.m->teamInPlay = TeamID::AWAY;
    cCommentaryRes* res = f.ask();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->text, "<comm-ko-a-1> A9|Vale|{Player2}|{Player3}") << "unknown placeholders stay";
    EXPECT_FALSE(res->flashing);
    EXPECT_EQ(res->colours, f.c->teamColours.at(TeamID::AWAY)) << "the object's own pair, not a copy";
    EXPECT_TRUE(f.c->showingCommentary);

    struct Case {
        int state;
        const char* key;
    };
    for (const Case& k :
         {Case{E::MATCH_END, "comm-ft-a-1"}, Case{E::THROW_IN, "comm-throw-a-1"}, Case{E::CORNER, "comm-corner-a-1"},
          Case{E::FIRST_HALF_END, "comm-ht-a-1"}, Case{E::ET_SECOND_HALF_END, "comm-et-ft-a-1"},
          Case{E::GOAL_KICK_PREPARE, "comm-goalkickp-a-1"}}) {
        f.state(k.state);
        EXPECT_EQ(CommentaryMatch::keyOf(f.text()), k.key) << k.state;
    }

    // Kick-off preparations by phase; a phase out of range says nothing.
    f.state(E::KICK_OFF_PREPARE);
    f.m->engineStateInfo->set("phase", std::int32_t{3});
    EXPECT_EQ(CommentaryMatch::keyOf(f.text()), "comm-kop-ethalf");
    f.state(E::KICK_OFF_PREPARE);
    f.m->engineStateInfo->set("phase", std::int32_t{7});
    EXPECT_EQ(f.text(), "");
    EXPECT_FALSE(f.c->showingCommentary);

    // The medics' look and a goal without its players say nothing.
    f.state(E::INJURY_MEDICS_ASSESS);
    EXPECT_EQ(f.text(), "");
    f.state(E::GOAL);
    EXPECT_EQ(f.text(), "");
}

TEST(cCommentary, AGoalNamesTheScorerAndAnOwnGoalShowsTheSideCredited) {
    CommentaryMatch f;
    f.state(E::GOAL);
    f.m->engineStateInfo->set("players", std::vector<cPlayerID>{{7, TeamID::AWAY}, {4, TeamID::AWAY}});
    f.c->gt = 0;
    // During a goal replay the match sound is told to play the goal again.
    int soundCues = 0;
    f.engine->hooks.goalReplayShowing = [] { return true; };
    f.engine->hooks.replaySound = [&] { ++soundCues; };
    cCommentaryRes* res = f.ask();
    EXPECT_EQ(soundCues, 1);
    f.engine->hooks.goalReplayShowing = {};
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->text, "<comm-g-a-1> A7|Vale|{Player2}|{Player3} A7!");
    EXPECT_TRUE(res->flashing);
    EXPECT_EQ(res->colours, f.c->teamColours.at(TeamID::AWAY));
    EXPECT_FALSE(f.m->engineStateInfo->has("goalType")) << "a missing goal type reads as 0 and is not written in";

    // An own goal by the away number 5: the home side is credited.
    f.state(E::GOAL);
    f.m->engineStateInfo->set("players", std::vector<cPlayerID>{{5, TeamID::AWAY}});
    f.m->engineStateInfo->set("goalType", std::int32_t{4});
    f.c->gt = 4;
    res = f.ask();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->text, "<comm-g-a-1> A5|Harbour|{Player2}|{Player3} A5!");
    EXPECT_EQ(res->colours, f.c->teamColours.at(TeamID::HOME));
    EXPECT_EQ(soundCues, 1) << "no replay showing";
}

TEST(cCommentary, AFoulInTheBoxIsThePenaltyLineAndOneOutsideDrawsFromTheFoulTable) {
    CommentaryMatch f;
    auto foulState = [&](float x, float y) {
        f.state(E::PLAYER_IN_CONTROL);
        f.m->nextEngineState = E::FREE_KICK_PREPARE;
        // The away number 4 brings down the home number 11, who attacks +x.
        f.m->engineStateInfo->set(
            "checkFoul", makeRef<cFoul>(f.player(TeamID::HOME, 11), f.player(TeamID::AWAY, 4), tackleTypes::SLIDE));
        f.m->nextEngineStateInfo->set("foulPos", makeRef<v3d>(x, y, 0.0f));
    };
    foulState(45.0f, 3.0f);
    cCommentaryRes* res = f.ask();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->text, "<comm-20-1> H9|Harbour|{Player2}|{Player3}");
    EXPECT_TRUE(res->flashing);
    EXPECT_EQ(res->colours, f.c->teamColours.at(TeamID::HOME));

    // 5 m in front of the box: a box-edge line, one draw of the generator.
    foulState(30.0f, 0.0f);
    EXPECT_EQ(f.c->getFoulFlags(f.m), cCommentary::foulFlags::BoxEdge);
    const std::vector<std::string> keys = fittingKeys(cActionCommentary::Foul, cCommentary::foulFlags::BoxEdge);
    ASSERT_EQ(keys.size(), 76u);
    cRand copy(f.engine->rand->seed);
    const std::string expected = keys[static_cast<std::size_t>(copy.Int(76))];
    res = f.ask();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->text, "<" + expected + "> A4|Harbour|H11|{Player3}");
    EXPECT_FALSE(res->flashing);

    // An offside restart after the foul state says nothing of a foul.
    foulState(30.0f, 0.0f);
    f.m->nextEngineStateInfo->set("type", std::string("offside"));
    EXPECT_EQ(f.text(), "");
}

TEST(cCommentary, AnOffsideRestartNamesThePassingPlayerOfTheOffendingSide) {
    CommentaryMatch f;
    f.state(E::FREE_KICK_PREPARE);
    f.m->engineStateInfo->set("type", std::string("offside"));
    f.m->teamInPlay = TeamID::AWAY;  // the away side takes the free kick
    cRand copy(f.engine->rand->seed);
    const std::vector<std::string> keys = {"mrbar-offside", "offsidec-1", "offsidec-4", "offsidec-6"};
    const std::string expected = keys[static_cast<std::size_t>(copy.Int(4))];
    EXPECT_EQ(f.text(), "<" + expected + "> H8|Harbour|{Player2}|{Player3}");
}

TEST(cCommentary, OutOfPlayFallsBackByHeightAndBoundary) {
    CommentaryMatch f;
    struct Case {
        int prevState;
        float y, z;
        std::vector<std::int32_t> boundary;  // empty: none in the state
        const char* key;
    };
    // The home side attacks +x, so boundary 0 is the away side's goal line.
    const std::vector<Case> cases = {
        {E::KEEPER_MAKING_SAVE, 0.0f, 3.0f, {}, "comm-savetop-a-1"},
        {E::KEEPER_MAKING_SAVE, 5.0f, 3.0f, {}, "comm-savetopside-a-1"},
        {E::KEEPER_MAKING_SAVE, 5.0f, 0.5f, {}, "comm-saveside-a-1"},
        {E::PLAYER_IN_CONTROL, 0.0f, 2.5f, {}, "comm-misstop-a-1"},
        {E::PLAYER_IN_CONTROL, 8.0f, 0.5f, {}, "missc-LSP-8"},
        {E::PLAYER_IN_CONTROL, 8.0f, 0.5f, {1, 0}, "comm-wide-t-1"},
        {E::PLAYER_IN_CONTROL, 8.0f, 0.5f, {0, 0}, "comm-wide-c-1"},
        {E::PLAYER_IN_CONTROL, 8.0f, 0.5f, {0, 1}, "comm-wide-g-1"},
    };
    for (const Case& k : cases) {
        f.state(E::OUT_OF_PLAY, 52.5f, k.y, k.z);
        f.m->prevEngineState = k.prevState;
        f.m->prevAction = actions::PASS;
        if (!k.boundary.empty()) f.m->engineStateInfo->set("boundaryInfo", k.boundary);
        EXPECT_EQ(CommentaryMatch::keyOf(f.text()), k.key) << k.key;
    }

    // A shot that went out draws from the miss table, naming the shooter and
    // the keeper he faced.
    f.state(E::OUT_OF_PLAY, 52.5f, 5.0f, 0.5f);
    f.m->prevAction = actions::SHOOT;
    f.m->prevPlayerOnBall = 10;
    const int bits = f.c->getMissFlags(f.m);
    EXPECT_EQ(bits, cCommentary::missFlags::Wide | cCommentary::missFlags::NearPost);
    const std::vector<std::string> keys = fittingKeys(cActionCommentary::Miss, bits);
    cRand copy(f.engine->rand->seed);
    const std::string expected = keys[static_cast<std::size_t>(copy.Int(static_cast<int>(keys.size())))];
    const int keeper = f.m->team(TeamID::AWAY)->teamPos.find(1)->second->playerNum;
    EXPECT_EQ(f.text(), "<" + expected + "> H10|Harbour|A" + std::to_string(keeper) + "|{Player3}");

    // A dribble over the touchline.
    f.state(E::OUT_OF_PLAY);
    f.m->prevAction = actions::DRIBBLE;
    f.m->engineStateInfo->set("boundaryInfo", std::vector<std::int32_t>{2, 0});
    EXPECT_EQ(f.text(), "<comm-runout-t-1> H8|Harbour|{Player2}|{Player3}");
}

TEST(cCommentary, SubstitutionsNameThePlayersOfTheSideThatChanges) {
    CommentaryMatch f;
    auto sub = [&](int state, std::vector<std::int32_t> off, std::vector<std::int32_t> on, TeamID done) {
        f.state(state);
        f.m->engineStateInfo->setTeam("team", TeamID::AWAY);
        f.m->engineStateInfo->setTeam("doneTeam", done);
        f.m->engineStateInfo->set("playersOff", off);
        f.m->engineStateInfo->set("playersOn", on);
        f.m->engineStateInfo->set("swapsOn", std::vector<std::int32_t>{});
    };
    sub(E::SUB_END, {3, 5}, {12, 14}, TeamID::HOME);
    cCommentaryRes* res = f.ask();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->text, "<comm-sub-on-2-2> A12|Vale|A14|{Player3}");
    EXPECT_EQ(res->colours, f.c->teamColours.at(TeamID::AWAY));

    sub(E::SUB_START, {3, 5, 6}, {12, 14, 15, 16}, TeamID::AWAY);
    EXPECT_EQ(f.text(), "<comm-sub-off-1-3> A3|Vale|A5|A6");

    // With nobody coming on only a swap of places is said.
    sub(E::SUB_START, {}, {}, TeamID::AWAY);
    EXPECT_EQ(f.text(), "");
    sub(E::SUB_START, {}, {}, TeamID::AWAY);
    f.m->engineStateInfo->set("swapsOn", std::vector<std::int32_t>{7});
    EXPECT_EQ(CommentaryMatch::keyOf(f.text()), "comm-swap");
}

TEST(cCommentary, CardLinesUseTheCardColoursAndAStateMissingItsEntriesSaysNothing) {
    CommentaryMatch f;
    f.state(E::YELLOW_CARD);
    f.m->engineStateInfo->setTeam("team", TeamID::AWAY);
    f.m->engineStateInfo->set("playerNum", std::int32_t{6});
    cCommentaryRes* res = f.ask();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->text.substr(0, 9), "<foulc-4-");
    EXPECT_NE(res->text.find("> A6|Vale|"), std::string::npos) << res->text;
    EXPECT_EQ(res->colours, f.c->ycColours);

    // A card state without the booked player: an empty line, the seed kept
    // (ask() checks it), and the match goes on.
    f.state(E::RED_CARD);
    EXPECT_EQ(f.text(), "");
}

TEST(cCommentary, LiveUpdatesRecordTheStateInTheSoundData) {
    CommentaryMatch f;
    f.state(E::THROW_IN, 10.0f, -30.0f, 0.0f);
    auto saved = [&](int engineState, int prevEngineState) {
        Ref<cState> s = makeRef<cState>();
        s->time = f.m->time;
        s->nextStateTime = f.m->nextStateTime;
        s->engineState = engineState;
        s->prevEngineState = prevEngineState;
        s->engineStateInfo = makeRef<cStateInfo>();
        s->prevEngineStateInfo = makeRef<cStateInfo>();
        return s;
    };
    Ref<cState> first = saved(E::HITTING_POST, E::PLAYER_IN_CONTROL);
    first->engineStateInfo->set("post", std::int32_t{1});
    f.state(E::OUT_OF_PLAY, 20.0f, 5.0f, 1.0f);
    Ref<cState> second = saved(E::OUT_OF_PLAY, E::HITTING_POST);
    second->prevEngineStateInfo = first->engineStateInfo;

    cCommentary::cSoundData& s = f.c->soundData;
    f.c->setSoundData(f.m, second.get(), nullptr);
    EXPECT_EQ(s.engineState, E::OUT_OF_PLAY);
    EXPECT_EQ(s.prevEngineState, E::HITTING_POST);
    EXPECT_EQ(s.postIdx, 1);
    EXPECT_EQ(s.startTime, second->time);
    EXPECT_EQ(s.endTime, second->nextStateTime);
    EXPECT_EQ(s.engineStateInfo, second->engineStateInfo) << "the state's own map";
    EXPECT_FLOAT_EQ(s.ballStartPos->vx, 20.0f);
    EXPECT_EQ(s.ballStartPos->vz, 0.0f) << "on the ground";
    EXPECT_EQ(s.ballEndPos, s.ballStartPos) << "with no next state, the very same vector";
    EXPECT_TRUE(s.forward);
    EXPECT_TRUE(f.c->soundChanges);

    f.c->setSoundData(f.m, first.get(), second.get());
    EXPECT_FLOAT_EQ(s.ballStartPos->vx, 10.0f);
    EXPECT_FLOAT_EQ(s.ballEndPos->vx, 20.0f);
    EXPECT_NE(s.ballEndPos, s.ballStartPos);
    EXPECT_EQ(s.postIdx, 1) << "kept until another post is hit";
}

TEST(cCommentary, TheTextColourTurnsBlackFromAGreyOf07ComparedInDoublePrecision) {
    CommentaryMatch f;
    // Kits whose single-precision grey is the float nearest to 0.7 (just
    // under it) and the float after it.
    auto grey = [](float r) { return 0.299f * r + 0.587f * 0.0f + 0.114f * 0.0f; };
    const float nearest = 0.7f, after = std::nextafter(0.7f, 1.0f);
    float under = 0.0f, over = 0.0f;
    for (float r = 2.0f; r < 2.5f && (under == 0.0f || over == 0.0f); r = std::nextafter(r, 3.0f)) {
        if (grey(r) == nearest && under == 0.0f) under = r;
        if (grey(r) == after && over == 0.0f) over = r;
    }
    ASSERT_NE(under, 0.0f);
    ASSERT_NE(over, 0.0f);
    f.c->SetupHomeAwayColours(Color{under, 0.0f, 0.0f, 1.0f}, Color{over, 0.0f, 0.0f, 1.0f});
    const Color32 white{255, 255, 255, 255}, black{0, 0, 0, 255};
    EXPECT_EQ((*f.c->teamColours.at(TeamID::HOME))[1], white);
    EXPECT_EQ((*f.c->teamColours.at(TeamID::AWAY))[1], black);
    EXPECT_EQ((*f.c->teamColours.at(TeamID::HOME))[0], (Color32{255, 0, 0, 255})) << "kit channels clamped";

    f.c->SetupHomeAwayColours(kRed, kWhite);
    EXPECT_EQ((*f.c->teamColours.at(TeamID::HOME))[0], (Color32{204, 26, 26, 255}));
    EXPECT_EQ((*f.c->teamColours.at(TeamID::HOME))[1], white);
    EXPECT_EQ((*f.c->teamColours.at(TeamID::AWAY))[1], black);
}

TEST(cCommentary, NamesComeFromTheFixtureRecord) {
    CommentaryMatch f;
    EXPECT_EQ(f.c->getPlayerName(TeamID::AWAY, 3), "A3");
    EXPECT_EQ(f.c->getPlayerName(TeamID::HOME, 101), "H1") << "numbers above 100 count from 100";
    EXPECT_EQ(f.c->getPlayerName(TeamID::UNDEFINED, 2), "H2") << "any side but away is home";
    EXPECT_EQ(f.c->getPlayerName(TeamID::HOME, 99), "") << "no such player";
    EXPECT_EQ(f.c->getTeamName(TeamID::AWAY), "Vale");
}

TEST(cCommentary, ALineIsDrawnEvenlyOverTheKeysOfTheFittingGroups) {
    CommentaryMatch f;
    EXPECT_EQ(f.c->getComment(0, {}), "");
    const std::vector<cNewComm> table = {cNewComm(0x2, 0x2, {"a0", "a1", "a2"}), cNewComm(0x4, 0x4, {"x"}),
                                         cNewComm(0, 0x8, {"b0"})};
    // No fitting group: no draw.
    const int seed = f.engine->rand->seed;
    EXPECT_EQ(f.c->getComment(0x8, {cNewComm(0x2, 0x2, {"a0"})}), "");
    EXPECT_EQ(f.engine->rand->seed, seed);
    // Bits 0x2: groups 0 and 2 fit, 3 + 1 keys; each draw r gives key r.
    const std::vector<std::string> expected = {"a0", "a1", "a2", "b0"};
    for (int r = 0; r < 4; ++r) {
        int s = 1;
        while ([&] {
            cRand probe(s);
            return probe.Int(4) != r;
        }())
            ++s;
        f.engine->rand->seed = s;
        EXPECT_EQ(f.c->getComment(0x2, table), expected[static_cast<std::size_t>(r)]) << r;
        EXPECT_NE(f.engine->rand->seed, s) << "one step of the engine's generator";
    }
}

TEST(cCommentary, SituationBitsFollowTheBallWhereTheEventHappens) {
    CommentaryMatch f;
    using M = cCommentary::missFlags;
    struct Miss {
        float y, z;
        int bits;
    };
    for (const Miss& k :
         {Miss{5.0f, 0.5f, M::Wide | M::NearPost}, Miss{7.0f, 0.5f, M::Wide}, Miss{2.0f, 3.0f, M::OverBar | M::NearBar},
          Miss{2.0f, 5.0f, M::OverBar}, Miss{3.66f, 2.0f, 0}}) {
        f.state(E::OUT_OF_PLAY, 53.0f, k.y, k.z);
        EXPECT_EQ(f.c->getMissFlags(f.m), k.bits) << k.y << " " << k.z;
    }

    // Passes by the home side, which attacks +x.
    using P = cCommentary::passFlags;
    struct Pass {
        float x0, y0, x1, y1;
        int bits;
    };
    for (const Pass& k :
         {Pass{0.0f, 30.0f, 5.0f, -10.0f, P::infield | P::onWing | P::crossfield | P::longPass | P::square},
          Pass{0.0f, 5.0f, -10.0f, 5.0f, P::backward}, Pass{0.0f, 5.0f, 0.0f, -4.0f, P::square},
          Pass{0.0f, 5.0f, 10.0f, 6.0f, P::forward}}) {
        f.state(E::PLAYER_IN_CONTROL, k.x0, k.y0);
        // At rest at the far end before the next state.
        f.placeBall(k.x1, k.y1, 0.0f, f.m->time + 0.4f);
        f.m->nextStateTime = f.m->time + 0.6f;
        const int bits = f.c->getPassFlags(f.m);
        EXPECT_EQ(bits & ~P::high, k.bits) << k.x0 << "," << k.y0 << " -> " << k.x1 << "," << k.y1;
    }

    // Fouls on the home number 11 (attacking +x): by where they happen.
    using F = cCommentary::foulFlags;
    struct Foul {
        float x;
        int bits;
    };
    for (const Foul& k : {Foul{30.5f, F::BoxEdge}, Foul{26.5f, 0}, Foul{45.0f, F::InArea}, Foul{53.0f, 0}}) {
        f.state(E::PLAYER_IN_CONTROL);
        f.m->engineStateInfo->set(
            "checkFoul", makeRef<cFoul>(f.player(TeamID::HOME, 11), f.player(TeamID::AWAY, 4), tackleTypes::SLIDE));
        f.m->nextEngineStateInfo->set("foulPos", makeRef<v3d>(k.x, 0.0f, 0.0f));
        EXPECT_EQ(f.c->getFoulFlags(f.m), k.bits) << k.x;
    }

    // A save held by the keeper with play going on: Catch (and High).
    using S = cCommentary::saveFlags;
    f.state(E::KEEPER_MAKING_SAVE);
    cPlayer* keeper = f.m->team(TeamID::AWAY)->teamPos.find(1)->second;
    f.m->ball->setPlayer(keeper);
    f.placeBall(-50.0f, 0.0f, 1.0f, f.m->time - 0.1f);
    f.m->ball->setPlayer(nullptr);
    f.m->engineStateInfo->set("saveMethod", std::int32_t{3});
    EXPECT_EQ(f.c->getSaveFlags(f.m) & ~S::High, S::Dive | S::Catch);
}

namespace {

struct Played {
    // Every saved state: code, time, next time, team in play, player on the
    // ball and the generator's seed after it.
    std::vector<std::tuple<int, float, float, int, int, int>> states;
    std::set<std::string> lines;  // the texts the requests got
};

// Plays the built-in fixture as the offline runner drives it, for five
// minutes of viewer time, asking for a line after every frame or not.
Played play(int seed, bool ask) {
    QuietLog quiet;
    std::unique_ptr<cSoccerEngine> engine = enginetest::makeServer(seed);
    cMatch& m = *engine->match;
    m.commentary->SetupHomeAwayColours(kRed, kWhite);
    Played out;
    try {
        enginetest::PauseTimeout timeout{12, false};
        for (float t = 0.0f; t < 300.0f; t += 0.5f) {
            m.update(t, 0.5f);
            enginetest::releaseHalfTime(m);
            timeout.frame(m);
            if (!ask) continue;
            for (int again = 0; again < 2; ++again)
                if (cCommentaryRes* res = m.commentary->updateCommentary(t))
                    if (!res->text.empty()) out.lines.insert(res->text);
        }
    } catch (const std::logic_error&) {
        // Where an unbuilt rule stops the match, both runs stop alike.
    }
    for (const Ref<cState>& s : m.stateHistory)
        out.states.emplace_back(s->engineState, s->time, s->nextStateTime, static_cast<int>(s->teamInPlay),
                                s->playerOnBall, s->seed);
    return out;
}

}  // namespace

// Seeds 3 and 8: seed 4's five minutes hold 74 states since a fall is cut
// where it ends and sideways speeds are braked hard (seed 3's held a long
// goal kick's wait, 80 states, before).
TEST(cCommentary, AskingForLinesEveryFrameLeavesTheSimulatedMatchUnchanged) {
    for (int seed : {3, 8}) {
        SCOPED_TRACE(seed);
        const Played plain = play(seed, false);
        const Played asked = play(seed, true);
        ASSERT_GT(plain.states.size(), 100u);
        EXPECT_EQ(asked.states, plain.states);
        // The requests were answered along the way, with lines of several kinds.
        EXPECT_GT(asked.lines.size(), 10u);
    }
}
