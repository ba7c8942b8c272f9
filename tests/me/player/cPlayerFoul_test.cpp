// The referee's call on a challenge and the injury it may cause: when play
// just goes on, a penalty for a foul in the defender's own box, the card
// scene, an injury taking the restart's place, the ball rolling on to the
// nearest team-mate; and who can be hurt: never in a friendly, never a
// keeper, at most two players a side, only by a challenge below his height.
#include "support/NotBuiltYet.h"
#include "support/PitchScene.h"

#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/pitch/cReferee.h"
#include "me/player/cFoul.h"
#include "me/player/cInjuryProps.h"
#include "me/player/cPlayResult.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cInjuries.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <vector>

using namespace ME;
using scene::PitchScene;

namespace {

float drawAt(int seed, int n) {
    cRand probe(seed);
    float u = 0.0f;
    for (int i = 0; i < n; ++i) u = probe.Float();
    return u;
}

// Seeds whose first draw lies in [lo, hi).
std::vector<int> seedsWithFirstDraw(float lo, float hi, std::size_t count) {
    std::vector<int> seeds;
    for (int seed = 1; seed < 200000 && seeds.size() < count; ++seed) {
        const float a = drawAt(seed, 1);
        if (a >= lo && a < hi) seeds.push_back(seed);
    }
    return seeds;
}

// For a challenge of no danger the chance value is 1 - the draw: these
// seeds give the lightest injury, those a clean challenge.
std::vector<int> lightInjurySeeds(std::size_t count) { return seedsWithFirstDraw(0.001f, 0.017f, count); }
std::vector<int> cleanSeeds(std::size_t count) { return seedsWithFirstDraw(0.1f, 1.0f, count); }

// The match-day context and developer settings the tests change, put back when they end.
class Context {
public:
    Context() : multiplayer(MatchdayData::isMultiplayerMatch), fixture(MatchdayData::matchFixture) {
        MatchDebugSettings::DestroyInstance();
    }
    ~Context() {
        MatchdayData::isMultiplayerMatch = multiplayer;
        MatchdayData::matchFixture = fixture;
        MatchDebugSettings::DestroyInstance();
    }
    static void competition(CompetitionType type) {
        MatchdayData::matchFixture = makeRef<MatchdayFixture>();
        MatchdayData::matchFixture->competitionType = type;
    }
    // The referee gives a foul without a card.
    static void foulWithoutCard() { MatchDebugSettings::DebugForceFouls() = {2, 2}; }
    static void injureEveryone() { MatchDebugSettings::Instance().debugForceInjuries = 2; }

private:
    bool multiplayer;
    Ref<MatchdayFixture> fixture;
};

struct FoulScene {
    explicit FoulScene(int seed = 11) : s(seed) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        fouled = s.player(TeamID::HOME, 9);
        tackler = s.player(TeamID::AWAY, 4);
        mate = s.player(TeamID::HOME, 10);
        s.m->teamInPlay = TeamID::HOME;
        s.m->playerOnBall = fouled->playerNum;
        fouled->currentTacticalPos = MatchdayTacticsData::TacticalPos::FC;
    }
    // The fouled player at (x, y) with the tackler beside him and the ball
    // rolling on past them; the team-mate waits further on, the referee
    // stands off the play.
    void challengeAt(float x, float y) {
        standReferee(x - 15.0f, y + 12.0f);
        s.place(fouled, x, y);
        s.place(tackler, x + 0.8f, y);
        s.place(mate, x + 5.0f, y + 2.0f);
        cMatch::simTime = scene::kStateTime - scene::kLead;
        s.m->ball->kick(PitchScene::flight(x - 4.0f, y, 0.0f, 8.0f, 0.0f, 0.0f), true, true);
        cMatch::simTime = scene::kStateTime;
    }
    // The referee standing at (x, y) since before the state.
    void standReferee(float x, float y) {
        cReferee& ref = *s.m->referee;
        const float t0 = scene::kStateTime - scene::kLead;
        Ref<v3d> pos = makeRef<v3d>(x, y, 0.0f);
        ref.newRun = makeRef<cNewRun>(pos, t0);
        ref.newRun->sections.clear();
        ref.newRun->sections.push_back(makeRef<cRunSection>(t0, pos, makeRef<v3d>(), makeRef<v3d>()));
        ref.newRun->stop = scene::kStateTime;
    }
    Ref<cPlayResult> judge(tackleTypes type = tackleTypes::CHOP) {
        return fouled->checkFoul(makeRef<cFoul>(fouled, tackler, type));
    }
    Ref<cStateInfo> injuryCheck(float impact, cPlayer* who = nullptr, int slot = -1) {
        cPlayer* p = who ? who : fouled;
        const cInjuryProps props(slot >= 0 ? slot : p->teamPos, p->attributes->height, impact, 0.0f);
        return fouled->checkForInjury(props, p, tackler);
    }
    std::vector<int>& injuries(TeamID side) { return s.engine->matchStats->team(side).injIDs; }

    PitchScene s;
    cPlayer* fouled = nullptr;
    cPlayer* tackler = nullptr;
    cPlayer* mate = nullptr;
};

}  // namespace

TEST(Injury, ALightKnockFromAChallenge) {
    Context context;
    FoulScene sc;
    // Lightest kinds from a challenge from behind or any side, up to the thigh.
    const std::set<int> lightLowKinds{100, 101, 104, 106, 107, 145, 146, 149};
    for (int seed : lightInjurySeeds(4)) {
        SCOPED_TRACE(seed);
        sc.s.engine->rand->setSeed(seed);
        Ref<cStateInfo> r = sc.injuryCheck(0.1f);
        EXPECT_EQ(sc.s.stepsSince(seed), 3);  // the chance, the kind, its length
        ASSERT_TRUE(r->getBool("isInjured"));
        const int id = r->getInt("injID");
        EXPECT_TRUE(lightLowKinds.count(id)) << id;
        const cInjuries::cInjuredPart& kind = sc.s.engine->injuries->data.at(id);
        EXPECT_GE(r->getInt("injLen"), kind.minDays);
        EXPECT_LE(r->getInt("injLen"), kind.maxDays);
        // Above half his height only the head injury of that severity fits.
        sc.s.engine->rand->setSeed(seed);
        Ref<cStateInfo> high = sc.injuryCheck(0.6f * sc.fouled->attributes->height);
        ASSERT_TRUE(high->getBool("isInjured"));
        EXPECT_EQ(high->getInt("injID"), 111);
    }
    // Most challenges hurt nobody: one draw.
    for (int seed : cleanSeeds(3)) {
        sc.s.engine->rand->setSeed(seed);
        Ref<cStateInfo> r = sc.injuryCheck(0.1f);
        EXPECT_EQ(sc.s.stepsSince(seed), 1);
        EXPECT_FALSE(r->getBool("isInjured"));
        EXPECT_EQ(r->getInt("injID"), 0);
        EXPECT_EQ(r->getInt("injLen"), 0);
    }
}

TEST(Injury, WhoCanBeHurt) {
    Context context;
    FoulScene sc;
    const int seed = lightInjurySeeds(1).at(0);
    cPlayer* keeper = sc.s.player(TeamID::HOME, 1);
    struct Case {
        const char* what;
        std::function<void()> stage;
        cPlayer* who;
        int slot;
        float impact;
        bool injured;
    };
    const float height = sc.fouled->attributes->height;
    const Case cases[] = {
        {"a league match", [] { Context::competition(CompetitionType::League); }, nullptr, -1, 0.1f, true},
        {"a friendly", [] { Context::competition(CompetitionType::Friendly); }, nullptr, -1, 0.1f, false},
        {"a keeper", [] {}, keeper, -1, 0.1f, false},
        {"an outfield player in goal", [&] { sc.fouled->currentTacticalPos = MatchdayTacticsData::TacticalPos::GK; },
         nullptr, -1, 0.1f, false},
        {"the side has lost one player", [&] { sc.injuries(TeamID::HOME) = {100}; }, nullptr, -1, 0.1f, true},
        {"the side has lost two", [&] { sc.injuries(TeamID::HOME) = {100, 203}; }, nullptr, -1, 0.1f, false},
        {"the other side has lost two", [&] { sc.injuries(TeamID::AWAY) = {100, 203}; }, nullptr, -1, 0.1f, true},
        {"a challenge at his full height", [] {}, nullptr, -1, height, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchdayData::matchFixture = nullptr;
        sc.fouled->currentTacticalPos = MatchdayTacticsData::TacticalPos::FC;
        sc.injuries(TeamID::HOME).clear();
        sc.injuries(TeamID::AWAY).clear();
        c.stage();
        sc.s.engine->rand->setSeed(seed);
        Ref<cStateInfo> r = sc.injuryCheck(c.impact, c.who, c.slot);
        EXPECT_EQ(r->getBool("isInjured"), c.injured);
        EXPECT_EQ(sc.s.stepsSince(seed), c.injured ? 3 : 1);
    }
}

// The developer setting forces the gravest injuries, even in a friendly,
// but never on a keeper's slot.
TEST(Injury, TheDevelopersForcedInjury) {
    Context context;
    FoulScene sc;
    Context::injureEveryone();
    Context::competition(CompetitionType::Friendly);
    Ref<cStateInfo> r = sc.injuryCheck(0.1f);
    ASSERT_TRUE(r->getBool("isInjured"));
    EXPECT_EQ(sc.s.engine->injuries->data.at(r->getInt("injID")).severity, 5);
    EXPECT_FALSE(sc.injuryCheck(0.1f, nullptr, 1)->getBool("isInjured"));
    MatchDebugSettings::Instance().debugForceInjuries = 1;  // chance 0: nobody
    EXPECT_FALSE(sc.injuryCheck(0.1f)->getBool("isInjured"));
}

TEST(InjuryReplay, TheSameDrawsAfterARollbackAndOnASecondEngine) {
    Context context;
    Context::injureEveryone();  // the kind and its length are drawn as well
    const int seed = 47;
    auto run = [](FoulScene& sc) {
        Ref<cStateInfo> r = sc.injuryCheck(0.1f);
        return std::array<int, 3>{r->getInt("injID"), r->getInt("injLen"), sc.s.seed()};
    };
    std::array<int, 3> first{};
    {
        FoulScene a(seed);
        a.s.saveForRollback();
        first = run(a);
        EXPECT_NE(first[0], 0);
        a.s.rollBack();
        EXPECT_EQ(run(a), first);
    }
    FoulScene b(seed);
    EXPECT_EQ(run(b), first);
}

TEST(Foul, PlayGoesOnWhenThePlayersAreApartOrGoneOrTheRefereeSaysNo) {
    Context context;
    FoulScene sc;
    sc.challengeAt(10.0f, 0.0f);
    sc.s.place(sc.tackler, 12.5f, 0.0f);
    int before = sc.s.seed();
    EXPECT_FALSE(sc.judge());
    EXPECT_EQ(sc.s.seed(), before);

    cPlayer* benched = sc.s.away->playerCache.get(14);
    ASSERT_TRUE(benched);
    EXPECT_FALSE(sc.fouled->checkFoul(makeRef<cFoul>(sc.fouled, benched, tackleTypes::CHOP)));
    EXPECT_EQ(sc.s.seed(), before);

    sc.challengeAt(10.0f, 0.0f);
    MatchDebugSettings::DebugForceFouls() = {1, 1};  // never a foul
    before = sc.s.seed();
    EXPECT_FALSE(sc.judge());
    EXPECT_EQ(sc.s.stepsSince(before), 1);  // the referee's judgement
}

// Online there is no scene for a plain foul: a defender's foul in his own
// box is a penalty at once.
TEST(Foul, AFoulInHisOwnBoxIsAPenalty) {
    Context context;
    MatchdayData::isMultiplayerMatch = true;
    Context::foulWithoutCard();
    FoulScene sc;
    sc.challengeAt(44.0f, 3.0f);
    Ref<v3d> rolling = sc.s.m->ball->getVelocity(0.0f);
    ASSERT_GT(rolling->vx, 1.0f);
    Ref<cPlayResult> r;
    RUN_OR_SKIP_NOT_BUILT(r = sc.judge());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->engineState, engineStates::PENALTY_PREPARE);
    EXPECT_EQ(r->teamInPlay, TeamID::HOME);
    EXPECT_EQ(r->action, actions::FOUL);
    EXPECT_EQ(r->playerOnBall, sc.mate->playerNum);  // the nearest team-mate fetches the ball
    EXPECT_GE(r->t, 3.0f);
    const cStateInfo& info = *r->engineStateInfo;
    EXPECT_EQ(info.getString("type"), "foul");
    EXPECT_EQ(info.getFloat("t"), sc.s.m->time);
    EXPECT_FLOAT_EQ(info.getV3d("foulPos")->vx, 44.8f);
    // The ball rolls on at three quarters of its speed.
    Ref<v3d> after = sc.s.m->ball->getVelocity(0.001f);
    EXPECT_NEAR(after->vx / rolling->vx, 0.75f, 0.01f);
    // The fouled player goes down, the tackler protests.
    EXPECT_EQ(sc.fouled->getIndyType(0.1f), indyTypes::FALLING);
    EXPECT_EQ(sc.tackler->getIndyType(3.7f), indyTypes::FALLING);
    const PlayerAnimation protest = sc.tackler->animationList.back()->animationID;
    EXPECT_TRUE(protest == PlayerAnimation::FOUL_DENY || protest == PlayerAnimation::FOUL_DENY_ANGRY);
    EXPECT_EQ(sc.tackler->animationList.back()->time, sc.s.m->time + 0.5f);

    // Outside the box it is a free kick.
    FoulScene out;
    out.challengeAt(10.0f, 3.0f);
    RUN_OR_SKIP_NOT_BUILT(r = out.judge());
    EXPECT_EQ(r->engineState, engineStates::FREE_KICK_PREPARE);
}

// Offline the referee shows his decision: the card scene first, which
// keeps the restart for afterwards.
TEST(Foul, OfflineTheCardSceneComesFirst) {
    Context context;
    MatchdayData::isMultiplayerMatch = false;
    Context::foulWithoutCard();
    struct Case {
        float x;
        std::int32_t kickState;
    };
    for (const Case& c : {Case{44.0f, engineStates::PENALTY_PREPARE}, Case{10.0f, engineStates::FREE_KICK_PREPARE}}) {
        SCOPED_TRACE(c.x);
        FoulScene sc;
        sc.challengeAt(c.x, 3.0f);
        Ref<cPlayResult> r;
        RUN_OR_SKIP_NOT_BUILT(r = sc.judge());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->engineState, engineStates::CARD_DECISION);
        const cStateInfo& info = *r->engineStateInfo;
        EXPECT_EQ(info.getString("type"), "card");
        EXPECT_EQ(info.getInt("kickState"), c.kickState);
        EXPECT_EQ(info.getInt("cardState"), engineStates::NO_CARD);
        EXPECT_EQ(info.getTeam("team"), TeamID::AWAY);
        EXPECT_EQ(info.getInt("playerNum"), sc.tackler->playerNum);
        EXPECT_EQ(info.getInt("fouledNum"), sc.fouled->playerNum);
        EXPECT_EQ(info.getInt("refState"), refStates::WARNING);
        EXPECT_TRUE(info.has("foulPos"));
        // The referee goes over to the foul; the next state waits for him.
        EXPECT_GT(sc.s.m->referee->newRun->stop, scene::kStateTime);
        EXPECT_GE(r->t, sc.s.m->referee->newRun->stop - scene::kStateTime - 1e-4f);
    }
}

// An injury is assessed before the restart, which is kept in "foulEs" and "foulEsi".
TEST(Foul, AnInjuryTakesTheRestartsPlace) {
    Context context;
    MatchdayData::isMultiplayerMatch = true;
    Context::foulWithoutCard();
    Context::injureEveryone();
    FoulScene sc;
    sc.challengeAt(44.0f, 3.0f);
    Ref<cPlayResult> r;
    RUN_OR_SKIP_NOT_BUILT(r = sc.judge());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->engineState, engineStates::INJURY_ASSESS);
    EXPECT_EQ(r->teamInPlay, TeamID::HOME);
    const cStateInfo& info = *r->engineStateInfo;
    EXPECT_EQ(info.getString("type"), "inj");
    EXPECT_EQ(sc.s.engine->injuries->data.at(info.getInt("injID")).severity, 5);
    EXPECT_GT(info.getInt("injLen"), 0);
    EXPECT_EQ(info.getTeam("team"), TeamID::HOME);
    EXPECT_EQ(info.getInt("playerNum"), sc.fouled->playerNum);
    EXPECT_EQ(info.getInt("foulEs"), engineStates::PENALTY_PREPARE);
    EXPECT_EQ(info.getDictionary("foulEsi")->getString("type"), "foul");
    EXPECT_TRUE(info.has("foulPos"));
    EXPECT_EQ(sc.fouled->getIndyType(0.1f), indyTypes::INJURED);
    EXPECT_EQ(sc.fouled->animationList.back()->animationID, PlayerAnimation::FOULED);
}

TEST(FoulReplay, TheSameDrawsAfterARollbackAndOnASecondEngine) {
    Context context;
    MatchdayData::isMultiplayerMatch = false;
    Context::foulWithoutCard();
    struct Outcome {
        std::int32_t state;
        int onBall;
        float t;
        int seedAfter;
    };
    auto run = [](FoulScene& sc) {
        sc.challengeAt(30.0f, -6.0f);
        Ref<cPlayResult> r = sc.judge(tackleTypes::BARGE);
        if (!r) return Outcome{0, 0, 0.0f, sc.s.seed()};
        return Outcome{r->engineState, r->playerOnBall, r->t, sc.s.seed()};
    };
    auto same = [](const Outcome& a, const Outcome& b) {
        EXPECT_EQ(a.state, b.state);
        EXPECT_EQ(a.onBall, b.onBall);
        EXPECT_EQ(a.t, b.t);
        EXPECT_EQ(a.seedAfter, b.seedAfter);
    };
    Outcome first{};
    {
        FoulScene a(43);
        a.s.saveForRollback();
        RUN_OR_SKIP_NOT_BUILT(first = run(a));
        a.s.rollBack();
        Outcome again{};
        RUN_OR_SKIP_NOT_BUILT(again = run(a));
        same(first, again);
    }
    FoulScene b(43);
    Outcome second{};
    RUN_OR_SKIP_NOT_BUILT(second = run(b));
    same(first, second);
}
