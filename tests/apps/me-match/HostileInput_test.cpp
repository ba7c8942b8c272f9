// Whole matches of the runner under inputs a hostile client would send. At
// every pause (the set pieces' included) the side of the pause is offered
// inputs from a table of hostile kinds: each number at its limit, just past
// it, huge, negative, the largest float, a denormal, not a number; a
// receiver nobody on the pitch is; a kind of kick that does not fit the
// pause; a record whose code is not its class's. Every refused input must
// leave the match as it was (its trace hash is the hash of the match
// without them), and the inputs at the limits, which are taken, must leave
// a match that reaches its final whistle with no error line in a normal
// number of states.
#include "MatchRun.h"

#include "me/flow/cMatch.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInput.h"
#include "me/interaction/MatchInputDribble.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/MatchInteractions.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace ME;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float Denormal = std::numeric_limits<float>::denorm_min();
// Far more states than a match of the runner's length writes (some 300 to
// 450); a match stuck in a state without a kick writes tens of thousands.
constexpr std::size_t NORMAL_STATES = 1500;
// A few seeds, so that the sanitizer build plays them in reasonable time.
constexpr int SEEDS[] = {500, 507, 513};

// What an input is made for: the pause and its side as they stand.
struct Pause {
    const InteractionPause& pause;
    TeamID side;
    int kicker;         // the kicker's number, 0 without one
    int mate;           // a team-mate of the kicker on the pitch
    int offPitch;       // a number no player of the side on the pitch has
    v3d::SerialisableV3D ball;  // where the kick is taken
};

using Make = std::function<Ref<MatchInput>(const Pause&)>;
struct Kind {
    const char* name;
    Make make;
};

v3d::SerialisableV3D vec(float x, float y, float z) {
    v3d::SerialisableV3D v;
    v.vx = x;
    v.vy = y;
    v.vz = z;
    return v;
}

Ref<MatchInput> pass(v3d::SerialisableV3D target, v3d::SerialisableV3D curl, float power, int receiver = -1,
                     bool alongGround = true) {
    Ref<MatchInputPass> p = makeRef<MatchInputPass>();
    p->target = target;
    p->curl = curl;
    p->power = power;
    p->playerNum = receiver;
    p->alongGround = alongGround;
    return p;
}
Ref<MatchInput> lob(v3d::SerialisableV3D target, v3d::SerialisableV3D curl, float power) {
    Ref<MatchInputLongPass> l = makeRef<MatchInputLongPass>();
    l->target = target;
    l->curl = curl;
    l->power = power;
    return l;
}
Ref<MatchInput> shot(v3d::SerialisableV3D target, v3d::SerialisableV3D curl, float power) {
    Ref<MatchInputShoot> s = makeRef<MatchInputShoot>();
    s->target = target;
    s->curl = curl;
    s->power = power;
    return s;
}
Ref<MatchInput> dribble(v3d::SerialisableV3D direction, v3d::SerialisableV3D target, float power) {
    Ref<MatchInputDribble> d = makeRef<MatchInputDribble>();
    d->direction = direction;
    d->target = target;
    d->power = power;
    return d;
}

const v3d::SerialisableV3D kNoCurl = vec(0.0f, 0.0f, 0.0f);
const v3d::SerialisableV3D kAhead = vec(20.0f, 5.0f, 0.0f);

bool shotKick(const InteractionPause& p) {
    using T = eInteractionType;
    const T t = p.beforePauseInteractionType;
    return t == T::Shot || t == T::FreeKick || t == T::Penalty;
}

// Inputs that must be refused, whatever the pause.
std::vector<Kind> refusedKinds() {
    std::vector<Kind> k = {
        {"target height 1e30", [](const Pause&) { return pass(vec(20, 5, 1e30f), kNoCurl, 0.5f); }},
        {"target height FLT_MAX (long pass)", [](const Pause&) { return lob(vec(20, 5, FLT_MAX), kNoCurl, 0.5f); }},
        {"target height just past 30 m", [](const Pause&) { return pass(vec(20, 5, 30.01f), kNoCurl, 0.5f); }},
        {"target below the ground", [](const Pause&) { return pass(vec(20, 5, -0.5f), kNoCurl, 0.5f); }},
        {"target height NaN", [](const Pause&) { return shot(vec(52, 0, NaN), kNoCurl, 0.5f); }},
        {"target x just past the stadium", [](const Pause&) { return pass(vec(60.01f, 0, 0), kNoCurl, 0.5f); }},
        {"target y -FLT_MAX", [](const Pause&) { return pass(vec(0, -FLT_MAX, 0), kNoCurl, 0.5f); }},
        {"target x infinite", [](const Pause&) { return shot(vec(Inf, 0, 1), kNoCurl, 0.5f); }},
        {"curl 1e20 (pass)", [](const Pause&) { return pass(kAhead, vec(1e20f, 0, 0), 0.5f); }},
        {"curl FLT_MAX (long pass)", [](const Pause&) { return lob(kAhead, vec(0, FLT_MAX, 0), 0.5f); }},
        {"curl just past 15 (shot)", [](const Pause&) { return shot(vec(52, 0, 1), vec(-15.01f, 0, 0), 0.5f); }},
        {"curl NaN", [](const Pause&) { return pass(kAhead, vec(0, 0, NaN), 0.5f); }},
        {"power just past 1", [](const Pause&) { return pass(kAhead, kNoCurl, 1.001f); }},
        {"power negative", [](const Pause&) { return shot(vec(52, 0, 1), kNoCurl, -1e-6f); }},
        {"power FLT_MAX", [](const Pause&) { return lob(kAhead, kNoCurl, FLT_MAX); }},
        {"power -infinite", [](const Pause&) { return pass(kAhead, kNoCurl, -Inf); }},
        {"dribble heading too long", [](const Pause& p) { return dribble(vec(1.1f, 0, 0), p.ball, 0.5f); }},
        {"dribble heading FLT_MAX", [](const Pause& p) { return dribble(vec(FLT_MAX, FLT_MAX, 0), p.ball, 0.5f); }},
        {"dribble target 1e30 high", [](const Pause&) { return dribble(vec(1, 0, 0), vec(20, 5, 1e30f), 0.5f); }},
        {"pass to a number off the pitch", [](const Pause& p) { return pass(kAhead, kNoCurl, 0.5f, p.offPitch); }},
        {"pass to number 1000", [](const Pause&) { return pass(kAhead, kNoCurl, 0.5f, 1000); }},
        {"pass to number -2", [](const Pause&) { return pass(kAhead, kNoCurl, 0.5f, -2); }},
        {"a record without a kick (run)",
         [](const Pause&) { return makeRef<MatchInput>(MatchInput::Type::Run, 0.0f); }},
        {"a record without a kick (tutorial)",
         [](const Pause&) { return makeRef<MatchInput>(MatchInput::Type::Tutorial, 0.0f); }},
        {"a pass record with the shot code",
         [](const Pause&) {
             Ref<MatchInput> in = pass(kAhead, kNoCurl, 0.5f);
             in->type = MatchInput::Type::Shoot;
             return in;
         }},
        {"an unknown state", [](const Pause&) {
             Ref<MatchInput> in = pass(kAhead, kNoCurl, 0.5f);
             in->state = static_cast<MatchInput::State>(9);
             return in;
         }},
    };
    return k;
}

// A kind of kick that does not fit this pause, when there is one: a long
// pass at a pause that is no corner, free kick or long pass; a shot at a
// restart's pause; a dribble at a set piece.
std::vector<Ref<MatchInput>> misfits(const Pause& p) {
    using T = eInteractionType;
    const T t = p.pause.beforePauseInteractionType;
    std::vector<Ref<MatchInput>> out;
    if (t != T::Corner && t != T::FreeKick && t != T::LongBall) out.push_back(lob(kAhead, kNoCurl, 0.5f));
    if (!shotKick(p.pause) && !p.pause.IsShotAllowed()) out.push_back(shot(vec(52, 0, 1), kNoCurl, 1.0f));
    if (!p.pause.IsShotAllowed() || t == T::FreeKick || t == T::Penalty || t == T::Corner || t == T::GoalKick)
        out.push_back(dribble(vec(1, 0, 0), kAhead, 0.5f));
    return out;
}

// Inputs at the limits of every range: taken wherever they fit the pause.
std::vector<Kind> limitKinds() {
    return {
        {"pass to the stadium's corner, 30 m up, full curl",
         [](const Pause&) { return pass(vec(60, 45, 30), vec(15, 15, 15), 1.0f, -1, false); }},
        {"shot to the stadium's end, 30 m up, full curl",
         [](const Pause&) { return shot(vec(60, 0, 30), vec(15, -15, 15), 1.0f); }},
        {"long pass to the far corner, power 0, curl at the limit",
         [](const Pause&) { return lob(vec(-60, -45, 30), vec(-15, -15, -15), 0.0f); }},
        {"pass to the kicker himself", [](const Pause& p) { return pass(kAhead, kNoCurl, 1.0f, p.kicker); }},
        {"dribble with no heading to the ball's own spot",
         [](const Pause& p) { return dribble(vec(0, 0, 0), p.ball, 1.0f); }},
        {"shot of denormal power and target",
         [](const Pause&) { return shot(vec(Denormal, Denormal, Denormal), vec(Denormal, 0, 0), Denormal); }},
        {"pass into space at power 0 with a denormal curl",
         [](const Pause&) { return pass(vec(-52, 39, 0), vec(0, Denormal, 0), 0.0f); }},
        {"dribble to the stadium's corner",
         [](const Pause&) { return dribble(vec(0.6f, 0.8f, 0), vec(-60, 45, 0), 0.0f); }},
        {"pass to a team-mate at full power", [](const Pause& p) { return pass(kAhead, kNoCurl, 1.0f, p.mate); }},
    };
}

struct Offers {
    int refused = 0;      // hostile inputs offered and refused
    int wronglyTaken = 0;  // hostile inputs the match took
    int taken = 0;         // inputs at the limits that were taken
    std::set<std::string> takenKinds;
    std::vector<std::string> faults;
};

// A frame hook offering the inputs at each pause once; with `answer` it then
// answers the pause with the first of the limit kinds, from a new one each
// pause, that fits it.
std::function<void(cMatch&)> offerAtPauses(Offers& offers, bool answer) {
    auto seen = std::make_shared<std::set<std::int32_t>>();
    auto next = std::make_shared<std::size_t>(0);
    return [&offers, answer, seen, next](cMatch& m) {
        InteractionPause* p = m.interactions->GetNextUnresolvedPause();
        if (!p || !seen->insert(p->pauseID).second || !p->chain) return;
        const TeamID side = p->chain->team;
        if (side != TeamID::HOME && side != TeamID::AWAY) return;
        cTeam* team = m.team(side);
        Pause at{*p, side, p->player ? p->player->playerNum : 0, 0, 0, vec(0, 0, 0)};
        for (const auto& [num, player] : team->players)
            if (player && num != at.kicker) {
                at.mate = num;
                break;
            }
        for (int n = 1; n < 100 && !at.offPitch; ++n)
            if (!team->players.get(n)) at.offPitch = n;
        if (p->position) at.ball = vec(p->position->vx, p->position->vy, p->position->vz);

        auto offer = [&](Ref<MatchInput> in, TeamID from) {
            in->SetPauseID(p->pauseID);
            in->time = p->stateTime;
            return m.interactions->AddInput(in, from);
        };
        auto mustRefuse = [&](const std::string& name, Ref<MatchInput> in, TeamID from) {
            if (offer(in, from)) {
                ++offers.wronglyTaken;
                offers.faults.push_back(name + " was taken at pause " + std::to_string(p->pauseID));
            } else {
                ++offers.refused;
            }
        };
        for (const Kind& k : refusedKinds()) mustRefuse(k.name, k.make(at), side);
        for (Ref<MatchInput>& in : misfits(at)) mustRefuse("a kick that does not fit", in, side);
        mustRefuse("a fitting pass from the other side", pass(kAhead, kNoCurl, 0.5f),
                   side == TeamID::HOME ? TeamID::AWAY : TeamID::HOME);
        if (p->input || p->interacted) return;  // taken after all: counted above
        if (!answer) return;

        const std::vector<Kind> limits = limitKinds();
        for (std::size_t i = 0; i < limits.size(); ++i) {
            const Kind& k = limits[(*next + i) % limits.size()];
            if (!offer(k.make(at), side)) continue;
            ++offers.taken;
            offers.takenKinds.insert(k.name);
            break;
        }
        ++*next;
    };
}

matchrun::MatchResult play(int seed, std::function<void(cMatch&)> onFrame) {
    matchrun::RunOptions options;
    options.seed = seed;
    options.dataFolder = TEST_DATA_DIR;
    options.onFrame = std::move(onFrame);
    return matchrun::playMatch(options);
}

}  // namespace

TEST(HostileInput, RefusedInputsLeaveEveryMatchAsItWas) {
    for (int seed : SEEDS) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const matchrun::MatchResult plain = play(seed, nullptr);
        ASSERT_TRUE(plain.finished) << plain.stop;
        Offers offers;
        const matchrun::MatchResult offered = play(seed, offerAtPauses(offers, false));
        for (const std::string& f : offers.faults) ADD_FAILURE() << f;
        EXPECT_GT(offers.refused, 100);  // many pauses, each offered the whole table
        EXPECT_EQ(offered.hash, plain.hash);
        EXPECT_EQ(offered.messages, plain.messages);
        EXPECT_TRUE(offered.finished) << offered.stop;
        EXPECT_EQ(offered.errorLines, 0);
    }
}

TEST(HostileInput, InputsAtTheLimitsLeaveMatchesThatEndNormally) {
    std::set<std::string> takenKinds;
    for (int seed : SEEDS) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Offers offers;
        const matchrun::MatchResult r = play(seed, offerAtPauses(offers, true));
        for (const std::string& f : offers.faults) ADD_FAILURE() << f;
        EXPECT_GT(offers.taken, 5);
        EXPECT_TRUE(r.finished) << r.stop << " at " << matchrun::stateName(r.stopState);
        EXPECT_TRUE(r.stop.empty()) << r.stop;
        EXPECT_EQ(r.errorLines, 0);
        EXPECT_LT(r.states.size(), NORMAL_STATES);
        std::size_t stateless = 0;
        for (const matchrun::StateLine& s : r.states) stateless += s.engineState == 0 ? 1 : 0;
        EXPECT_EQ(stateless, 0u) << "states without a code";
        takenKinds.insert(offers.takenKinds.begin(), offers.takenKinds.end());
    }
    // Most kinds were played somewhere.
    EXPECT_GE(takenKinds.size(), limitKinds().size() - 2);
}
