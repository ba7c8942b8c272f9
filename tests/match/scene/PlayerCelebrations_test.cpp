// A goal's celebrations as a player's animation timeline plays them: the
// engine's request reaches the match scene, which asks the player model's
// animator for the celebration, flourish or disappointment the request
// names, drawing only from the presentation's own generator.
#include "match/scene/MatchPlayerAnimations.h"
#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/player/PlayerAnimation.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerAnimation.h"
#include "me/team/cTeam.h"
#include "platform/RandomGenerator.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace ME;

namespace {

using Calls = MatchAnimationCalls;

// Flattens the calls recorded for one model into readable text, in the order they were made, so a
// single vector comparison checks names, on/off values, order and the absence of extra calls.
std::vector<std::string> Asked(const Calls& calls, const std::string& model) {
    std::vector<std::string> out;
    for (const Calls::Call& c : calls.CallsTo(model)) {
        switch (c.kind) {
            case Calls::Kind::Trigger: out.push_back("trigger " + c.name); break;
            case Calls::Kind::Bool: out.push_back(c.name + (c.value != 0.0f ? " on" : " off")); break;
            case Calls::Kind::Float:
                // These three floats are kept by name only, so the tables do not pin their values;
                // the speed has its own test below. Other floats are cut to whole numbers, which
                // suits numbers like FlourishNum but turns a Power of 0.75 into "Power 0".
                out.push_back(c.name == "CelebrateSpeed" || c.name == "AnimOffset" || c.name == "Disappointment"
                                  ? c.name
                                  : c.name + " " + std::to_string(static_cast<int>(c.value)));
                break;
            // A call of another kind still leaves an entry, so it breaks the comparison instead of
            // passing unseen.
            default: out.push_back("other " + c.name); break;
        }
    }
    return out;
}

}  // namespace

// Each case sends one request through PlayPlayerAnimation, which hands it to the scene hung on the
// player; the scene drives the visuals, and the recorder keeps what they ask of the animator.
// Checked afterwards are the calls, the role and the layer weight left on the player's visual.
TEST(PlayerCelebrations, TheTimelinesRequestsReachThePlayersAnimator) {
    using Role = MatchSceneVisuals::CelebrateRole;
    struct Case {
        PlayerAnimation kind;
        int type;
        // The complete list in call order, in the text form Asked produces.
        std::vector<std::string> asked;
        Role role;
        float layerWeight;
    };
    // The rows sit at the edges of each range of types. Celebrations 0 and 1 are slides: a lone
    // trigger and layer weight 0. From 2 to 12 the number sent is the type less two, so 2 gives
    // CelebrateNum 0 and 12 gives 10, while 13 still trots but sends no number. Flourishes send
    // the type plus one, 0 giving 1 and 6 giving 7; 7 and the background's -1 fall outside and
    // send none.
    const Case cases[] = {
        {PlayerAnimation::CELEBRATION, 0, {"trigger KneeSlide"}, Role::SCORER, 0.0f},
        {PlayerAnimation::CELEBRATION, 1, {"trigger ChestSlide"}, Role::SCORER, 0.0f},
        {PlayerAnimation::CELEBRATION, 2,
         {"Trotting on", "CelebrateRepeat on", "CelebrateSpeed", "CelebrateNum 0"}, Role::SCORER, 1.0f},
        {PlayerAnimation::CELEBRATION, 12,
         {"Trotting on", "CelebrateRepeat on", "CelebrateSpeed", "CelebrateNum 10"}, Role::SCORER, 1.0f},
        {PlayerAnimation::CELEBRATION, 13, {"Trotting on", "CelebrateRepeat on", "CelebrateSpeed"}, Role::SCORER, 1.0f},
        {PlayerAnimation::FLOURISH, 0, {"trigger DoFlourish", "FlourishNum 1", "CelebrateRepeat off"}, Role::SCORER, 1.0f},
        {PlayerAnimation::FLOURISH, 6, {"trigger DoFlourish", "FlourishNum 7", "CelebrateRepeat off"}, Role::SCORER, 1.0f},
        {PlayerAnimation::FLOURISH, 7, {"trigger DoFlourish", "CelebrateRepeat off"}, Role::SCORER, 1.0f},
        {PlayerAnimation::BACKRGOUND_FLOURISH, 0, {"CelebrateBackground on", "FlourishNum 1"}, Role::BACKGROUND, 1.0f},
        {PlayerAnimation::BACKRGOUND_FLOURISH, 6, {"CelebrateBackground on", "FlourishNum 7"}, Role::BACKGROUND, 1.0f},
        {PlayerAnimation::BACKRGOUND_FLOURISH, -1, {"CelebrateBackground on"}, Role::BACKGROUND, 1.0f},
        {PlayerAnimation::GET_UPSET, 0, {"CelebrateSpeed", "trigger BeUpset", "AnimOffset", "Disappointment"},
         Role::NONE, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " type " + std::to_string(c.type));
        // Engine, recorder and visuals are built anew for each case, so no role, weight or call
        // carries over from the row before.
        std::unique_ptr<cSoccerEngine> engine = enginetest::makeServer(5);
        auto calls = std::make_shared<Calls>();
        MatchSceneVisuals visuals(calls, 3u);
        MatchPlayerAnimations scene(visuals);
        // Whichever player comes first in the map will do; his number is what finds his visual
        // later.
        cPlayer* player = engine->match->teams.at(TeamID::AWAY)->players.begin()->second;
        ASSERT_NE(player, nullptr);
        player->animationScene = &scene;
        const Ref<cPlayerAnimation> request = makeRef<cPlayerAnimation>(c.kind, 10.0f, c.type);
        player->PlayPlayerAnimation(request.get(), 10.0f);
        // The player holds a plain pointer to a scene local to this pass. The scene is destroyed
        // before the engine, which was declared earlier, so the pointer is cleared while both
        // still exist.
        player->animationScene = nullptr;
        EXPECT_TRUE(request->played);
        // The false picks the away side and has to match the AWAY team the player was taken from,
        // since both sides may use the same shirt number.
        const MatchSceneVisuals::PersonVisual* v = visuals.GetPlayerVisual(player->playerNum, false);
        EXPECT_EQ(Asked(*calls, v->name), c.asked);
        EXPECT_EQ(v->celebrationRole, c.role);
        EXPECT_EQ(v->celebrationLayerWeight, c.layerWeight);
        // Nothing is asked of the other side's model of the same number.
        EXPECT_TRUE(calls->CallsTo(visuals.GetPlayerVisual(player->playerNum, true)->name).empty());
    }
}

// The trotting celebration's speed is the second draw of the
// presentation's generator (the first keeps its place in the sequence).
TEST(PlayerCelebrations, TheCelebrationSpeedComesFromThePresentationsGenerator) {
    auto calls = std::make_shared<Calls>();
    MatchSceneVisuals visuals(calls, 21u);
    // A twin generator with the same seed. It predicts the speeds only while it makes the same
    // draws, with the same ranges and in the same order, as the visuals do.
    RandomGenerator same(21u);
    MatchSceneVisuals::PersonVisual& v = *visuals.GetPlayerVisual(9, true);
    for (int i = 0; i < 20; ++i) {
        // Without clearing, a round that sent no speed would find the one from the round before.
        calls->ClearCalls();
        visuals.MakePlayerDoCelebration(v, 3);
        (void)same.Range(-5, 5);
        // A draw of 97 gives 0.97. The expected value is worked out in float, which lets the
        // comparison below be exact.
        const float want = static_cast<float>(same.Range(90, 110)) / 100.0f;
        // A value no draw can give, so a missing CelebrateSpeed call fails the checks.
        float got = -1.0f;
        for (const Calls::Call& c : calls->calls())
            if (c.name == "CelebrateSpeed") got = c.value;
        EXPECT_EQ(got, want);
        EXPECT_GE(got, 0.9f);
        // The limit is 1.09 and not 1.10 because the integer range leaves out its upper end: 109
        // is the highest draw.
        EXPECT_LE(got, 1.09f);
    }
}

// The reset after a replay takes every player out of his celebration.
TEST(PlayerCelebrations, AResetEndsTheCelebration) {
    // There is no recorder here; the test reads only the state kept on the visuals.
    MatchSceneVisuals visuals(nullptr, 1u);
    MatchSceneVisuals::PersonVisual& scorer = *visuals.GetPlayerVisual(9, true);
    MatchSceneVisuals::PersonVisual& mate = *visuals.GetPlayerVisual(7, true);
    visuals.MakePlayerDoCelebration(scorer, 5);
    // The mate gets the background role and the scorer the scorer's, so the reset has to clear
    // both kinds.
    visuals.MakePlayerDoBackgroundFlourish(mate, 2);
    visuals.ResetPlayerAnimations();
    for (const MatchSceneVisuals::PersonVisual* v : {&scorer, &mate}) {
        EXPECT_EQ(v->celebrationRole, MatchSceneVisuals::CelebrateRole::NONE);
        EXPECT_FALSE(v->celebrating);
    }
}

// The other one-shot calls of the timelines: fouls and getting up, a
// keeper's dive, kicks and throws, a fall and the wall's jump.
TEST(PlayerCelebrations, TheOtherOneShotRequestsReachThePlayersAnimator) {
    struct Case {
        PlayerAnimation kind;
        bool mirror;
        std::vector<std::string> asked;
    };
    // The mirror flag appears as MirrorAnim only in the dive rows, once on and once off. For the
    // dive's start the ball at (40, -2.5, 1.2) comes out as BallSaveX 2.5, from its y, and
    // BallSaveY 1.2, from its height. Being sent off asks nothing, hence the empty list.
    const Case cases[] = {
        {PlayerAnimation::FOULED, false, {"Fouled on"}},
        {PlayerAnimation::GET_UP, false, {"Fouled off"}},
        {PlayerAnimation::GET_UP_INJURED, false, {"Fouled off", "IsInjured on"}},
        {PlayerAnimation::DIVE_PREPARE, true, {"trigger DivePrepare", "MirrorAnim on"}},
        {PlayerAnimation::DIVE_START, false, {"BallSaveX 2.5", "BallSaveY 1.2", "trigger StartDive", "MirrorAnim off"}},
        {PlayerAnimation::KEEPER_KICK, false, {"trigger Dropkick"}},
        {PlayerAnimation::KEEPER_THROW, false, {"trigger LongThrow"}},
        {PlayerAnimation::KEEPER_ROLL, false, {"trigger ShortThrow"}},
        {PlayerAnimation::FALL_OVER, false, {"trigger FallOver"}},
        {PlayerAnimation::WALL_JUMP, false, {"trigger Jump"}},
        {PlayerAnimation::SENT_OFF, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)));
        std::unique_ptr<cSoccerEngine> engine = enginetest::makeServer(5);
        auto calls = std::make_shared<Calls>();
        MatchSceneVisuals visuals(calls, 3u);
        MatchPlayerAnimations scene(visuals);
        cPlayer* player = engine->match->teams.at(TeamID::HOME)->players.begin()->second;
        const Ref<v3d> ball = makeRef<v3d>(40.0f, -2.5f, 1.2f);
        const Ref<cPlayerAnimation> request = makeRef<cPlayerAnimation>(c.kind, 10.0f, c.mirror, ball.get(), 1.0f);
        // The request goes straight to the scene, so the player needs no animationScene and there
        // is nothing to unhook afterwards.
        scene.Present(*player, *request);
        std::vector<std::string> asked;
        for (const Calls::Call& call : calls->CallsTo(visuals.GetPlayerVisual(player->playerNum, true)->name)) {
            if (call.kind == Calls::Kind::Trigger) asked.push_back("trigger " + call.name);
            if (call.kind == Calls::Kind::Bool) asked.push_back(call.name + (call.value != 0.0f ? " on" : " off"));
            if (call.kind == Calls::Kind::Float) {
                // Asked would cut 2.5 down to 2, so floats are written here through a stream,
                // which keeps the decimals.
                std::ostringstream f;
                f << call.name << " " << call.value;
                asked.push_back(f.str());
            }
        }
        EXPECT_EQ(asked, c.asked);
    }
}

namespace {

// Animators of which one stands in a sliding state on its base layer.
class SlidingCalls : public MatchAnimationCalls {
public:
    std::string sliding;
    // Says yes for one model, on layer 0 and for this one tag; every other question gets no,
    // without consulting the base class.
    bool CurrentStateHasTag(const std::string& model, int layer, const std::string& tag) const override {
        return model == sliding && layer == 0 && tag == "Sliding";
    }
};

}  // namespace

// The calls no step of the match makes still ask the animator for what they
// name; the tackle's and the header's numbers are the presentation
// generator's tenths and hundredths; no control is asked of a slide.
TEST(PlayerCelebrations, TheCallsNoStepMakesAskTheAnimatorForWhatTheyName) {
    std::unique_ptr<cSoccerEngine> engine = enginetest::makeServer(5);
    auto calls = std::make_shared<SlidingCalls>();
    MatchSceneVisuals visuals(calls, 3u);
    const cPlayer* player = engine->match->teams.at(TeamID::HOME)->players.begin()->second;
    MatchSceneVisuals::PersonVisual& v = *visuals.GetPlayerVisual(player->playerNum, true);
    using Make = void (*)(MatchSceneVisuals&, MatchSceneVisuals::PersonVisual&);
    // The lambdas capture nothing, so each converts to the plain function pointer Make, and the
    // table can hold calls to different methods under one type.
    const std::vector<std::pair<Make, std::string>> triggers = {
        {[](auto& s, auto& p) { s.MakePlayerStandingHeader(p); }, "StandHeader"},
        {[](auto& s, auto& p) { s.MakePlayerShoot(p); }, "Shoot"},
        {[](auto& s, auto& p) { s.ResetMainAnimatorLayer(p); }, "Reset"},
        {[](auto& s, auto& p) { s.MakePlayerVolley(p); }, "Volley"},
        {[](auto& s, auto& p) { s.MakePlayerControlBall(p); }, "Control"},
        {[](auto& s, auto& p) { s.MakePlayerThrowIn(p); }, "ThrowIn"},
        {[](auto& s, auto& p) { s.MakePlayerJumpToSave(p); }, "OverBar"},
    };
    for (const auto& [make, trigger] : triggers) {
        calls->ClearCalls();
        make(visuals, v);
        const std::vector<Calls::Call> asked = calls->CallsTo(v.name);
        // Exactly one call is required, which also guards the index below. Control passes here
        // because this model is not marked as sliding until the end of the test.
        ASSERT_EQ(asked.size(), 1u) << trigger;
        EXPECT_EQ(asked[0].kind, Calls::Kind::Trigger);
        EXPECT_EQ(asked[0].name, trigger);
    }

    calls->ClearCalls();
    visuals.MakePlayerPass(v, 0.75f);
    // The power has to be set before the trigger that starts the kick. Asked shows 0.75 as 0, so
    // the next line checks the exact value.
    EXPECT_EQ(Asked(*calls, v.name), (std::vector<std::string>{"Power 0", "trigger Kick"}));
    EXPECT_EQ(calls->CallsTo(v.name)[0].value, 0.75f);

    // The numbers are drawn in the presentation's order from its own seed.
    RandomGenerator same(3u);
    // A draw of 7 gives a tackle of 0.7, and a draw of 42 a header of 0.42. Tackle comes first
    // because the calls below are made in that order; swapping either pair would shift both
    // numbers.
    const float tackle = static_cast<float>(same.Range(0, 10)) / 10.0f;
    const float header = static_cast<float>(same.Range(0, 100)) / 100.0f;
    // New visuals start the seed's sequence from its beginning, whatever the earlier calls on the
    // first set have drawn. They share the recorder, so it is cleared before the two calls.
    MatchSceneVisuals fresh(calls, 3u);
    MatchSceneVisuals::PersonVisual& w = *fresh.GetPlayerVisual(player->playerNum, true);
    calls->ClearCalls();
    fresh.MakePlayerTackle(w);
    fresh.MakePlayerJumpingHeader(w);
    const std::vector<Calls::Call> drawn = calls->CallsTo(w.name);
    ASSERT_EQ(drawn.size(), 4u);
    // Each number goes out ahead of its own trigger, so it is already set when the animation is
    // asked for.
    EXPECT_EQ(drawn[0].name, "TackleNum");
    EXPECT_EQ(drawn[0].value, tackle);
    EXPECT_EQ(drawn[1].name, "Tackle");
    EXPECT_EQ(drawn[2].name, "HeaderRNG");
    EXPECT_EQ(drawn[2].value, header);
    EXPECT_EQ(drawn[3].name, "Header");

    // From here the recorder reports this model as sliding, and the same control call that sent a
    // trigger in the table above must send nothing.
    calls->sliding = v.name;
    calls->ClearCalls();
    visuals.MakePlayerControlBall(v);
    EXPECT_TRUE(calls->CallsTo(v.name).empty());
}
