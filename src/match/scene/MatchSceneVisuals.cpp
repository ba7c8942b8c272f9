/*
 * Mirrors the match engine into scene objects each frame: it turns players, officials and ball
 * from pitch to scene coordinates and sends animator calls through anim_.
 * UpdateBallPlayersAndOfficials samples the ball first, because the later steps read ballPos_,
 * then places players, referee, linesmen, physio and finally the ball. Positions come from the
 * engine's runs at the display time, while gestures and labels follow the state on display. Most
 * animator calls go out only on a change, so the flags kept per person must match what was last
 * sent. UpdatePitchDetails relies on the ball position stored by that pass.
 */
#include "match/scene/MatchSceneVisuals.h"

#include "match/scene/SceneInfoReading.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cSimClock.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cPhysio.h"
#include "me/pitch/cPlayerCollision.h"
#include "me/pitch/cReferee.h"
#include "me/player/PlayerAnimation.h"
#include "me/setup/cTactics.h"
#include "me/player/cPlayerAnimation.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerState.h"
#include "me/team/cTeam.h"
#include "me/team/cTeamState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>
#include <stdexcept>

namespace ME {

namespace {

using S = engineStates;

// The pointer returned stays owned by the fixture, so it must not outlive it. It is null without
// fixture data or without a record for the side, and callers have to test it.
const SeFixtureInfo::SeFixtureInfoTeamData* TeamRecordOf(const SeFixtureInfo& fixture, TeamID side) {
    if (!fixture.fixtureInfo) return nullptr;
    return (side == TeamID::HOME ? fixture.fixtureInfo->home : fixture.fixtureInfo->away).get();
}

// The persons' absolute runs answer at cSimClock::simTime + the time asked:
// the clock is set for the queries of a scope (0: absolute times) and put
// back after.
class SimClockAt {
public:
    // Scopes may nest, as each one saves the clock it found and puts that value back when it ends.
    // In place() the inner scope sets 0, and whatever clock the caller had is back on return, also
    // when a query throws.
    explicit SimClockAt(float time = 0.0f) : saved_(cSimClock::simTime) { cSimClock::simTime = time; }
    ~SimClockAt() { cSimClock::simTime = saved_; }
    // A copy would restore the clock a second time, later than intended, so copying is ruled out.
    SimClockAt(const SimClockAt&) = delete;
    SimClockAt& operator=(const SimClockAt&) = delete;

private:
    float saved_;
};

// Looks the side up with find, so a missing side gives null and adds no entry to the map. The
// result belongs to the state passed in.
const cTeamState* TeamStateOf(const cState* shown, TeamID side) {
    if (!shown) return nullptr;
    auto it = shown->teams.find(side);
    return it == shown->teams.end() ? nullptr : it->second.get();
}

// The state on display's player of a number; none when he is not on the pitch in it.
const cPlayerState* PlayerStateOf(const cState* shown, TeamID side, int number) {
    const cTeamState* team = TeamStateOf(shown, side);
    if (!team) return nullptr;
    for (const auto& p : team->players)
        if (p && p->playerNum == number) return p.get();
    return nullptr;
}

// Shared by the name label and the look target. SENDING_OFF is not among these states: the label
// code tests for it separately, and players do not turn to the referee for it.
bool IsCardState(int s) {
    return s == S::YELLOW_CARD || s == S::RED_CARD || s == S::CARD_DECISION || s == S::NO_CARD ||
           s == S::SECOND_YELLOW_CARD;
}

// Height is left out. Leaving the root out means thresholds are compared squared: 0.09 stands for
// a speed of 0.3, 0.25 for 0.5 and 0.01 for 0.1.
float SquaredSpeed(const Vector3& v) { return v.x * v.x + v.z * v.z; }

// The shirt number of the side's goalkeeper (team position 1) in the state
// on display; the fallback without one.
int KeeperNumber(const cState* shown, TeamID side, int fallback) {
    // Callers pick the fallback by what a miss should do: 0 matches no shirt number, since the
    // models run from 1 to 16, while 1 falls on the first model.
    if (const cTeamState* ts = TeamStateOf(shown, side))
        for (const auto& p : ts->players)
            if (p && p->teamPos == 1) return p->playerNum;
    return fallback;
}

const cTeam* TeamOf(const cMatch& match, TeamID side) {
    auto it = match.teams.find(side);
    return it == match.teams.end() ? nullptr : it->second.get();
}

// Null covers both a missing team and an unknown number, so a non-null result also proves that the
// team exists; updatePlayers depends on this.
cPlayer* EnginePlayer(const cMatch& match, TeamID side, int number) {
    const cTeam* team = TeamOf(match, side);
    if (!team) return nullptr;
    auto it = team->players.find(number);
    return it == team->players.end() ? nullptr : it->second;
}

// The throw-in shows on his action layer.
bool ThrowingIn(const cPlayer* p) {
    // Both conditions count: the action must be the throw-in and its layer must have weight.
    // updateBall uses the answer to begin and end an outfield player's release of the ball.
    return p && p->currActionLayerWeight > 0.0f && p->currentPlayerAction &&
           p->currentPlayerAction->animationID == PlayerAnimation::THROW_IN;
}

constexpr const char* REFEREE_CARD = "RefereeCard";

}  // namespace

// A null animation is replaced by a plain MatchAnimationCalls, so anim_ can be used everywhere
// without a test. The seed fixes the sequence of draws from random_, which means that an added or
// removed draw shifts every later one.
MatchSceneVisuals::MatchSceneVisuals(std::shared_ptr<MatchAnimationCalls> animation, std::uint32_t seed)
    : anim_(animation ? std::move(animation) : std::make_shared<MatchAnimationCalls>()), random_(seed) {
    GameObject* rootObject = GameObject::Create("MatchVisuals");
    root_ = rootObject;
    Transform* root = rootObject->transform();
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 16; ++i) {
            PersonVisual& v = players_[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)];
            // Names count from 0 and shirt numbers from 1, so shirt 9 of the home side is
            // PlayerModelHome8. The look targets in updatePlayer rebuild these names with number -
            // 1 and would miss the model if the pattern changed here.
            v.name = std::string(s == 0 ? "PlayerModelHome" : "PlayerModelAway") + std::to_string(i);
            v.side = s == 0 ? TeamID::HOME : TeamID::AWAY;
            v.number = i + 1;
            v.object = GameObject::Create(v.name, root);
            v.object->SetActive(false);
        }
    auto official = [root](PersonVisual& v, std::string name) {
        v.name = std::move(name);
        v.object = GameObject::Create(v.name, root);
    };
    official(referee_, "Referee");
    official(linesmen_[0], "Linesman1");
    official(linesmen_[1], "Linesman2");
    official(physio_, "Physio");
    physio_.object->SetActive(false);
    ball_ = GameObject::Create("BallSprite", root);
    // The visual is a child of the ball object, so updateBall can keep the parent on the ground
    // and lift or spin only the child.
    ballVisual_ = GameObject::Create("BallVisual", ball_->transform());
    crowdLookTarget_ = GameObject::Create("CrowdLookTarget", root);
}

// Model i takes record i + 1 of the team, which is also its shirt number; record 0 is not read. A
// side or player without a record is skipped and its object stays without a model, whereas the
// officials are built in every case.
void MatchSceneVisuals::CreateModels(const SeFixtureInfo& fixture, MatchModelBuilder& builder) {
    using T = MatchModelBuilder::PitchPlayerType;
    for (std::size_t s = 0; s < 2; ++s) {
        const TeamID side = s == 0 ? TeamID::HOME : TeamID::AWAY;
        const SeFixtureInfo::SeFixtureInfoTeamData* team = TeamRecordOf(fixture, side);
        for (int i = 0; i < 16; ++i) {
            const std::size_t entry = static_cast<std::size_t>(i + 1);
            if (!team || entry >= team->players.size() || !team->players[entry]) continue;
            const SeFixtureInfo::SePlayerInfo& record = *team->players[entry];
            builder.CreateMatchPlayerModel(*players_[s][static_cast<std::size_t>(i)].object, record, side,
                                           MatchModelBuilder::PlayerType(side, i + 1, record), i + 1);
        }
    }
    builder.CreateRefereePlayerModel(*referee_.object, T::REFEREE);
    for (PersonVisual& l : linesmen_) builder.CreateRefereePlayerModel(*l.object, T::LINESMAN);
    builder.CreateRefereePlayerModel(*physio_.object, T::PHYSIO);
}

// Rebuilds the models named by the current line-up, on the objects the constructor made. A side
// without a fixture record, tactics or line-up is left as it is.
void MatchSceneVisuals::UpdatePlayerVisuals(cMatch& match, const SeFixtureInfo& fixture, MatchModelBuilder& builder) {
    for (std::size_t s = 0; s < 2; ++s) {
        const TeamID side = s == 0 ? TeamID::HOME : TeamID::AWAY;
        const SeFixtureInfo::SeFixtureInfoTeamData* team = TeamRecordOf(fixture, side);
        const Ref<cTactics> tactics = match.getTeamTactics(side, false);
        if (!team || !tactics || !tactics->lineUp) continue;
        for (const std::int32_t squadIndex : *tactics->lineUp) {
            const std::size_t entry = static_cast<std::size_t>(squadIndex) + 1;
            // The index is tested here, before anything is read with it. An index of -1 makes
            // entry 0 and would pass the size test alone, so the test for negative values is
            // needed as well.
            if (squadIndex < 0 || squadIndex >= 16 || entry >= team->players.size() || !team->players[entry]) continue;
            const SeFixtureInfo::SePlayerInfo& record = *team->players[entry];
            PersonVisual& v = players_[s][static_cast<std::size_t>(squadIndex)];
            builder.CreateMatchPlayerModel(*v.object, record, side,
                                           MatchModelBuilder::PlayerType(side, squadIndex + 1, record), squadIndex + 1);
            // Indices from 11 up, shirts 12 to 16, are parked 100 units below the ground. place()
            // brings such a model back once its player is on the pitch and has a run.
            if (squadIndex > 10) v.object->transform()->SetLocalPosition(Vector3(0.0f, -100.0f, 0.0f));
        }
    }
}

// Every object here was created under the root or under the ball, itself a child of the root, so
// only the root is destroyed. The handle is tested because the root may already be gone.
MatchSceneVisuals::~MatchSceneVisuals() {
    if (GameObject* root = root_.get()) Object::Destroy(root);
}

// Takes a shirt number from 1 to 16. Other values give null, which lets callers pass 0 for
// "nobody" and test only the result. The pointer leads into players_ and stays valid as long as
// this object does.
MatchSceneVisuals::PersonVisual* MatchSceneVisuals::GetPlayerVisual(int number, bool home) {
    if (number < 1 || number > 16) return nullptr;
    return &players_[home ? 0 : 1][static_cast<std::size_t>(number - 1)];
}

const MatchSceneVisuals::PersonVisual* MatchSceneVisuals::GetPlayerVisual(int number, bool home) const {
    // The other overload only works out an address, so casting const away here changes nothing in
    // the object.
    return const_cast<MatchSceneVisuals*>(this)->GetPlayerVisual(number, home);
}

// The object is switched only when the flag changes. Code that calls SetActive on the object
// directly has to keep v.shown in step, or the next call here may be skipped.
void MatchSceneVisuals::show(PersonVisual& v, bool shown) {
    if (v.shown == shown) return;
    v.shown = shown;
    v.object->SetActive(shown);
}

// current is the caller's record of what was last sent for this part. Each part needs a bool of
// its own, since sharing one between two parts would swallow calls.
void MatchSceneVisuals::setActive(const std::string& part, bool& current, bool active) {
    if (current == active) return;
    current = active;
    anim_->SetActive(part, active);
}

// Puts a person where his run has him at the given display time and stores his scene velocity for
// the speed tests later in the frame. Without a run or a position he keeps his last place, heading
// and velocity. live is null when the engine's own picture must not be written, as for the
// officials.
void MatchSceneVisuals::place(PersonVisual& v, const cPerson& person, float time, cPerson* live) {
    if (!person.newRun || person.newRun->sectionsCount() == 0) return;
    // Runs add the clock to the time asked. With the clock at 0, the display time is taken as it
    // stands.
    SimClockAt absolute;
    const Ref<v3d> at = person.newRun->position(time);
    const Ref<v3d> vel = person.newRun->velocity(time);
    if (!at) return;
    // The live picture the body-collision pass reads, written in place.
    if (live && live->livePosition) v3d::set(live->livePosition, at->vx, at->vy, at->vz);
    if (live && live->liveVelocity && vel) v3d::set(live->liveVelocity, vel->vx, vel->vy, vel->vz);
    // Only the two ground coordinates are passed on, so a height in the run does not lift the
    // model.
    v.object->transform()->SetLocalPosition(PitchToScene(at->vx, at->vy));
    v.velocity = vel ? PitchToScene(vel->vx, vel->vy) : Vector3();
    // Below a speed of 0.3 he keeps his last heading, because the direction of a tiny velocity
    // jumps about. atan2(x, z) measures the turn from the z axis: a velocity of x 1, z 0 gives 90
    // degrees once converted from radians.
    if (SquaredSpeed(v.velocity) > 0.09f)
        v.object->transform()->SetLocalRotation(
            Quaternion::AngleAxis(std::atan2(v.velocity.x, v.velocity.z) * 57.29578f, Vector3::up()));
}

// ---- the animator calls of the players ----

void MatchSceneVisuals::SetPlayerReadyToAct(PersonVisual& v, bool ready) {
    v.readyToAct = ready;
    anim_->SetBool(v.name, "ReadyToAct", ready);
}

void MatchSceneVisuals::RandomiseDisappointment(const std::string& model, bool repeat) {
    anim_->SetFloat(model, "CelebrateSpeed", static_cast<float>(random_.Range(90, 110)) / 100.0f);
    if (repeat) {
        const double d = random_.NextDouble();
        if (d < 0.8) {
            anim_->SetBool(model, "UpsetRepeat", true);
            anim_->SetBool(model, "MirrorAnim", d < 0.4);
        }
        anim_->SetFloat(model, "AnimOffset", static_cast<float>(random_.NextDouble()));
    } else {
        anim_->SetTrigger(model, "BeUpset");
        anim_->SetFloat(model, "AnimOffset", 0.0f);
    }
    anim_->SetFloat(model, "Disappointment", static_cast<float>(repeat ? random_.Range(0, 5) : random_.Range(0, 3)));
}

void MatchSceneVisuals::MakePlayerUpset(PersonVisual& v, bool repeat) {
    // Set even when the draw starts no loop, so updatePlayer does not draw again for him on every
    // frame of the goal.
    v.upset = true;
    RandomiseDisappointment(v.name, repeat);
}

void MatchSceneVisuals::MakePlayerStopBeingUpset(PersonVisual& v) {
    v.upset = false;
    anim_->SetBool(v.name, "UpsetRepeat", false);
}

// Clears the flags of both celebration kinds, the scorer's and the background one, so callers need
// not know which of them was running. Repeating the call does no harm beyond sending the same
// values again.
void MatchSceneVisuals::MakePlayerStopCelebrating(PersonVisual& v) {
    v.celebrating = false;
    v.facingScorer = false;
    anim_->SetBool(v.name, "CelebrateRepeat", false);
    anim_->SetBool(v.name, "CelebrateBackground", false);
    anim_->SetBool(v.name, "Trotting", false);
}

// high selects the clap value 1, used for players going off; those coming on get 0.
void MatchSceneVisuals::MakePlayerClap(PersonVisual& v, bool high) {
    v.clapping = true;
    anim_->SetBool(v.name, "Clapping", true);
    anim_->SetFloat(v.name, "ClapVal", high ? 1.0f : 0.0f);
}

void MatchSceneVisuals::MakePlayerStopClapping(PersonVisual& v) {
    v.clapping = false;
    anim_->SetBool(v.name, "Clapping", false);
}

void MatchSceneVisuals::MakePlayerDoCelebration(PersonVisual& v, int type) {
    using C = cSoccerEngine::celebTypes;
    v.celebrationRole = CelebrateRole::SCORER;
    // The first draw only keeps the sequence of the celebration's draws.
    (void)random_.Range(-5, 5);
    // Drawn before the slides branch off, so each celebration uses two draws whatever its type.
    const int speed = random_.Range(90, 110);
    v.animatedLookDirection = false;
    if (type == static_cast<int>(C::KNEE_SLIDE) || type == static_cast<int>(C::CHEST_SLIDE)) {
        v.celebrationLayerWeight = 0.0f;
        anim_->SetTrigger(v.name, type == static_cast<int>(C::KNEE_SLIDE) ? "KneeSlide" : "ChestSlide");
        // Slides are single triggers: they return before celebrating is set and before any looping
        // flag is sent, and their celebration layer has weight 0.
        return;
    }
    v.celebrationLayerWeight = 1.0f;
    v.celebrating = true;
    anim_->SetBool(v.name, "Trotting", true);
    anim_->SetBool(v.name, "CelebrateRepeat", true);
    anim_->SetFloat(v.name, "CelebrateSpeed", static_cast<float>(speed) / 100.0f);
    // Only types within this range are passed on, less 2. Another type leaves CelebrateNum at the
    // value sent before.
    if (type >= static_cast<int>(C::ARM_UP) && type <= static_cast<int>(C::SUCK_THUMB))
        anim_->SetFloat(v.name, "CelebrateNum", static_cast<float>(type - 2));
}

void MatchSceneVisuals::MakePlayerDoFlourish(PersonVisual& v, int type) {
    using F = cSoccerEngine::flourishTypes;
    v.celebrationRole = CelebrateRole::SCORER;
    v.animatedLookDirection = false;
    anim_->SetTrigger(v.name, "DoFlourish");
    if (type >= static_cast<int>(F::CHEERING) && type <= static_cast<int>(F::MEXICAN_WAVE))
        anim_->SetFloat(v.name, "FlourishNum", static_cast<float>(type + 1));
    // Ends the repeating celebration in the animator but leaves v.celebrating alone, so
    // MakePlayerStopCelebrating can still run later and clear the rest.
    anim_->SetBool(v.name, "CelebrateRepeat", false);
    v.celebrationLayerWeight = 1.0f;
}

void MatchSceneVisuals::MakePlayerDoBackgroundFlourish(PersonVisual& v, int type) {
    using B = cSoccerEngine::backgroundFlourishTypes;
    v.celebrationRole = CelebrateRole::BACKGROUND;
    // Marks him as celebrating so that updatePlayer, once the goal is over, calls
    // MakePlayerStopCelebrating and with it clears CelebrateBackground.
    v.celebrating = true;
    anim_->SetBool(v.name, "CelebrateBackground", true);
    if (type >= static_cast<int>(B::ARMS_UP) && type <= static_cast<int>(B::FINGER_POINT))
        anim_->SetFloat(v.name, "FlourishNum", static_cast<float>(type + 1));
    v.celebrationLayerWeight = 1.0f;
}

void MatchSceneVisuals::SetPlayerFouledState(PersonVisual& v, bool fouled) {
    v.fouled = fouled;
    anim_->SetBool(v.name, "Fouled", fouled);
}

void MatchSceneVisuals::SetPlayerInjured(PersonVisual& v) {
    v.injured = true;
    anim_->SetBool(v.name, "IsInjured", true);
}

void MatchSceneVisuals::MakePlayerPrepare(PersonVisual& v, const v3d* /*position*/, bool diveLeft) {
    anim_->SetTrigger(v.name, "DivePrepare");
    anim_->SetBool(v.name, "MirrorAnim", diveLeft);
}

// The save point is sent before the trigger, so the values are there when the dive starts. The
// sideways part goes as a size without sign, because MirrorAnim carries the side. Without a
// position the last values stay in force.
void MatchSceneVisuals::MakePlayerDive(PersonVisual& v, const v3d* position, bool diveLeft) {
    if (position) {
        anim_->SetFloat(v.name, "BallSaveX", std::fabs(position->vy));
        anim_->SetFloat(v.name, "BallSaveY", position->vz);
    }
    anim_->SetTrigger(v.name, "StartDive");
    anim_->SetBool(v.name, "MirrorAnim", diveLeft);
}

void MatchSceneVisuals::MakePlayerDropKick(PersonVisual& v) { anim_->SetTrigger(v.name, "Dropkick"); }
void MatchSceneVisuals::MakePlayerLongThrow(PersonVisual& v) { anim_->SetTrigger(v.name, "LongThrow"); }
void MatchSceneVisuals::MakePlayerShortThrow(PersonVisual& v) { anim_->SetTrigger(v.name, "ShortThrow"); }
void MatchSceneVisuals::MakePlayerFallOver(PersonVisual& v) { anim_->SetTrigger(v.name, "FallOver"); }
void MatchSceneVisuals::MakePlayerWallJump(PersonVisual& v) { anim_->SetTrigger(v.name, "Jump"); }

// Common part of the high, mid, low and standing saves. MirrorAnim outlasts the save: updateBall
// reads it to choose the palm in which the ball is held.
void MatchSceneVisuals::keeperSave(PersonVisual& v, const char* trigger, bool diveLeft) {
    anim_->SetTrigger(v.name, trigger);
    anim_->SetBool(v.name, "MirrorAnim", diveLeft);
}

void MatchSceneVisuals::MakePlayerDiveHigh(PersonVisual& v, bool diveLeft) {
    keeperSave(v, "SaveHigh", diveLeft);
    // While diving is set, updateBall does not mark him as the ball's holder. The mid and low
    // dives set it for the same reason.
    v.diving = true;
    v.hitGroundAfterDive = false;
}

void MatchSceneVisuals::MakePlayerDiveMid(PersonVisual& v, bool diveLeft) {
    keeperSave(v, "SaveMid", diveLeft);
    v.diving = true;
    v.hitGroundAfterDive = false;
}

void MatchSceneVisuals::MakePlayerDiveLow(PersonVisual& v, bool diveLeft) {
    keeperSave(v, "SaveLow", diveLeft);
    v.diving = true;
    v.hitGroundAfterDive = false;
}

// Unlike the dives this leaves diving unset, so the flag does not keep him from being marked as
// holder.
void MatchSceneVisuals::MakePlayerStandingSave(PersonVisual& v, bool diveLeft) { keeperSave(v, "StandingSave", diveLeft); }
void MatchSceneVisuals::MakePlayerCatchHigh(PersonVisual& v) { anim_->SetTrigger(v.name, "CatchHigh"); }
void MatchSceneVisuals::MakePlayerCatchMid(PersonVisual& v) { anim_->SetTrigger(v.name, "CatchMid"); }
void MatchSceneVisuals::MakePlayerCatchLow(PersonVisual& v) { anim_->SetTrigger(v.name, "LowScoop"); }
void MatchSceneVisuals::MakeKeeperGetUp(PersonVisual& v) { anim_->SetBool(v.name, "KeeperOnGround", false); }

void MatchSceneVisuals::MakePlayerStandingHeader(PersonVisual& v) { anim_->SetTrigger(v.name, "StandHeader"); }
void MatchSceneVisuals::MakePlayerShoot(PersonVisual& v) { anim_->SetTrigger(v.name, "Shoot"); }
void MatchSceneVisuals::ResetMainAnimatorLayer(PersonVisual& v) { anim_->SetTrigger(v.name, "Reset"); }

void MatchSceneVisuals::MakePlayerPass(PersonVisual& v, float power) {
    // Sent ahead of the trigger so that the kick starts with this pass's power and not the last
    // one's.
    anim_->SetFloat(v.name, "Power", power);
    anim_->SetTrigger(v.name, "Kick");
}

void MatchSceneVisuals::MakePlayerTackle(PersonVisual& v) {
    // Scales a whole-number draw to steps of a tenth, so a draw of 7 gives 0.7. The jumping header
    // does the same in hundredths.
    anim_->SetFloat(v.name, "TackleNum", static_cast<float>(random_.Range(0, 10)) / 10.0f);
    anim_->SetTrigger(v.name, "Tackle");
}

void MatchSceneVisuals::MakePlayerJumpingHeader(PersonVisual& v) {
    anim_->SetFloat(v.name, "HeaderRNG", static_cast<float>(random_.Range(0, 100)) / 100.0f);
    anim_->SetTrigger(v.name, "Header");
}

void MatchSceneVisuals::MakePlayerVolley(PersonVisual& v) { anim_->SetTrigger(v.name, "Volley"); }

void MatchSceneVisuals::MakePlayerControlBall(PersonVisual& v) {
    // A player still sliding on layer 0 gets no control trigger, so the slide is not cut off by
    // it.
    if (!anim_->CurrentStateHasTag(v.name, 0, "Sliding")) anim_->SetTrigger(v.name, "Control");
}

void MatchSceneVisuals::MakePlayerThrowIn(PersonVisual& v) { anim_->SetTrigger(v.name, "ThrowIn"); }
void MatchSceneVisuals::MakePlayerJumpToSave(PersonVisual& v) { anim_->SetTrigger(v.name, "OverBar"); }

// Resets the model's own flags first, then runs the stop methods, which send the matching bools to
// the animator even if he was doing none of these things. celebrating is cleared by the stop
// method and not in the lists here.
void MatchSceneVisuals::ResetPlayerAnimationFlags(PersonVisual& v) {
    v.celebrationRole = CelebrateRole::NONE;
    v.animatedLookDirection = v.facingScorer = v.upset = v.clapping = v.fouled = v.injured = false;
    v.holdingBall = v.releasingBall = v.hitGroundAfterDive = v.inWall = v.readyToAct = v.diving = false;
    v.lookTarget = LookTarget::BALL;
    v.lookAt.clear();
    SetPlayerFouledState(v, false);
    MakePlayerStopCelebrating(v);
    MakePlayerStopClapping(v);
    MakePlayerStopBeingUpset(v);
}

void MatchSceneVisuals::HardResetPlayerAnimators(PersonVisual& v) {
    ResetPlayerAnimationFlags(v);
    // Hidden models have their flags cleared too, but the animator states are replayed only on
    // models that are shown.
    if (!v.shown) return;
    anim_->PlayState(v.name, "Movement", 0);
    anim_->PlayState(v.name, "Use Base Layer", 1);
    anim_->PlayState(v.name, "Use Base Layer", 2);
}

void MatchSceneVisuals::ResetPlayerAnimations() {
    for (auto& side : players_)
        for (PersonVisual& v : side) HardResetPlayerAnimators(v);
    // Goes with the holdingBall flags cleared above. If holder_ stayed set, updateBall would take
    // the hold as already made and not send HoldBall again.
    holder_.reset();
}

// Finds the two players of each side nearest the ball and leaves the players themselves where they
// are: only copies of their positions are clamped. The distances are measured from ballPos_ as
// last stored.
void MatchSceneVisuals::ClampPlayers(const PresentationFrame& frame) {
    // Slots 0 and 1 are the home side's nearest and second, 2 and 3 the away side's. A slot nobody
    // fills keeps an infinite distance and number 0.
    nearest_.distances.fill(std::numeric_limits<float>::infinity());
    nearest_.numbers.fill(0);
    if (!frame.match) return;
    const cMatch& m = *frame.match;
    SimClockAt absolute;
    for (std::size_t s = 0; s < 2; ++s) {
        auto teamIt = m.teams.find(s == 0 ? TeamID::HOME : TeamID::AWAY);
        if (teamIt == m.teams.end() || !teamIt->second) continue;
        float& first = nearest_.distances[2 * s];
        float& second = nearest_.distances[2 * s + 1];
        int& firstNumber = nearest_.numbers[2 * s];
        int& secondNumber = nearest_.numbers[2 * s + 1];
        // In team-position order (the map keeps the order of shirt numbers).
        std::vector<std::pair<int, const cPlayer*>> byPosition;
        for (const auto& [teamPos, player] : teamIt->second->teamPos) byPosition.emplace_back(teamPos, player);
        // The fixed order settles ties: the comparisons below are strict, so of two players
        // equally far away the one sorted first takes the better slot.
        std::sort(byPosition.begin(), byPosition.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [teamPos, player] : byPosition) {
            (void)teamPos;
            if (!player || !player->newRun || player->newRun->sectionsCount() == 0) continue;
            const Ref<v3d> at = player->newRun->position(frame.time);
            if (!at) continue;
            // A new point is clamped, so the one the run handed out stays unchanged.
            const Ref<v3d> clamped = makeRef<v3d>(at->vx, at->vy, at->vz);
            cMatch::clampInsideWalls(clamped.get(), 0.0f);
            const float dx = clamped->vx - ballPos_.x, dy = clamped->vy - ballPos_.y, dz = clamped->vz - ballPos_.z;
            const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
            // A new nearest pushes the old one down to second. Distances of 5, 3 and 4 in turn
            // give 5 and infinity, then 3 and 5, then 3 and 4.
            if (d < first) {
                second = first;
                secondNumber = firstNumber;
                first = d;
                firstNumber = player->playerNum;
            } else if (d < second) {
                second = d;
                secondNumber = player->playerNum;
            }
        }
    }
}

// Switches armbands only when a side's captain changes, taking the old one off before the new one
// goes on, so each side shows at most the band set here.
void MatchSceneVisuals::UpdateCaptainsArmbands(const cMatch& match) {
    for (std::size_t s = 0; s < 2; ++s) {
        const bool home = s == 0;
        auto teamIt = match.teams.find(home ? TeamID::HOME : TeamID::AWAY);
        if (teamIt == match.teams.end() || !teamIt->second) continue;
        // Stays 0 when GetCaptain returns null. GetPlayerVisual then gives null for it, so the old
        // armband goes off and no other comes on.
        int captain = 0;
        try {
            if (const cPlayer* p = teamIt->second->GetCaptain()) captain = p->playerNum;
        } catch (const std::logic_error&) {
            continue;  // nobody on the pitch: the armband stays where it is
        }
        int& current = captains_[s];
        if (captain == current) continue;
        if (const PersonVisual* old = GetPlayerVisual(current, home)) anim_->SetActive(ArmbandOf(old->name), false);
        current = captain;
        if (const PersonVisual* now = GetPlayerVisual(current, home)) anim_->SetActive(ArmbandOf(now->name), true);
    }
}

void MatchSceneVisuals::SetCrowdLookTargetPosition(const Vector3& scenePos) {
    // Each draw has its own statement because the order in which arguments are evaluated is not
    // fixed. Drawn inside the Vector3 call, x and z could swap values between builds with the same
    // seed.
    const float x = random_.Range(0.0f, 5.0f);
    const float z = random_.Range(0.0f, 5.0f);
    crowdLookTarget_->transform()->SetLocalPosition(scenePos + Vector3(x, 3.0f, z));
}

// ---- the per-frame pass ----

void MatchSceneVisuals::UpdateBallPlayersAndOfficials(const PresentationFrame& frame) {
    if (!frame.match) return;
    cMatch& m = *frame.match;
    // Time since the state on display began, kept from going negative. A state from 60.0 shown at
    // 61.5 gives 1.5, which passes the one-second wait before the reactions to a goal.
    liveTime_ = std::max(0.0f, frame.time - (frame.shown ? frame.shown->time : 0.0f));
    if (m.ball) {
        try {
            // Both queries are made before either result is stored, so an exception in the second
            // leaves the current and the future point as a pair from the same earlier frame.
            const Ref<v3d> b = m.ball->getPositionAbs(frame.time);
            const Ref<v3d> f = m.ball->getPositionAbs(frame.time + 0.5f);
            if (b) ballPos_ = {b->vx, b->vy, b->vz};
            if (f) ballPosFuture_ = {f->vx, f->vy, f->vz};
        } catch (const std::logic_error&) {
            // No flight yet: the ball stays where it was shown.
        }
    }
    // Players go before the ball, since updateBall may set the ball at the holder's chest and
    // needs his position of this frame.
    updatePlayers(frame);
    UpdateCaptainsArmbands(m);
    prevMatchTime_ = frame.time;
    const bool ballFree = !frame.shown || frame.shown->playerOnBall == 0;
    // Each half of the crowd gets its own side first and the opponents second, with the ball on
    // the ground plane and whether it is free.
    crowd_.UpdateCrowdTeam(MatchCrowd::Half::HOME, TeamID::HOME, TeamID::AWAY, m, frame.shown, ballPos_.x, ballPos_.y,
                           ballFree);
    crowd_.UpdateCrowdTeam(MatchCrowd::Half::AWAY, TeamID::AWAY, TeamID::HOME, m, frame.shown, ballPos_.x, ballPos_.y,
                           ballFree);
    // The officials are shown while the cut-scenes leave the players on the pitch.
    show(referee_, frame.playersShown);
    for (PersonVisual& l : linesmen_) show(l, frame.playersShown);
    updateReferee(frame);
    updateLinesmen(frame);
    updatePhysio(frame);
    updateBall(frame);
}

// Works in separate passes because the steps depend on each other: everyone is placed, then
// collisions are worked out, then the nearest player is found, and only then are pushes,
// animations and labels applied.
void MatchSceneVisuals::updatePlayers(const PresentationFrame& frame) {
    cMatch& m = *frame.match;
    const int state = frame.State();
    // Everyone on the pitch in the state on display stands where his run
    // has him at the display time, before anyone is compared with anyone.
    std::array<std::array<const cPlayer*, 16>, 2> onPitch{};
    for (int s = 0; s < 2; ++s) {
        const TeamID side = s == 0 ? TeamID::HOME : TeamID::AWAY;
        const cTeam* team = TeamOf(m, side);
        for (PersonVisual& v : players_[static_cast<std::size_t>(s)]) {
            cPlayer* player = EnginePlayer(m, side, v.number);
            // The state on display decides who is on the pitch, which may differ from the engine's
            // present line-up; that line-up is asked only without a state. team can be used
            // unchecked here, as a non-null player implies a team.
            const bool on = player && (frame.shown ? PlayerStateOf(frame.shown, side, v.number) != nullptr
                                                   : team->teamPos.find(v.number) != team->teamPos.end());
            if (!on) continue;
            // Recorded before placing, so a player whose run has no answer yet is still shown and
            // animated at his last place.
            onPitch[static_cast<std::size_t>(s)][static_cast<std::size_t>(v.number - 1)] = player;
            // The live picture moves only while the display's time does.
            place(v, *player, frame.time, frame.deltaTime > 0.0f ? player : nullptr);
        }
    }
    // Bodies closer than half a metre in that picture are pushed apart;
    // each model takes its push below, after the nearest player is chosen.
    if (m.playerCollision) {
        // The clock stands at engine time and the difference is passed as the offset, so the sum
        // is the display time. With the engine at 100 and the display at 97.5, the offset is -2.5.
        SimClockAt engineTime(m.time);
        m.playerCollision->update(frame.time - m.time);
    }
    // The name shown by the side not next in play: its player nearest the
    // next player on the ball (the first, without one).
    int closest = 1;
    if (frame.shown && frame.shown->nextPlayerOnBall != 0) {
        const TeamID nextSide = frame.shown->nextTeamInPlay;
        const std::size_t other = nextSide == TeamID::HOME ? 1 : 0;
        if (const PersonVisual* onBall = GetPlayerVisual(frame.shown->nextPlayerOnBall, nextSide == TeamID::HOME)) {
            const Vector3 at = onBall->object->transform()->localPosition();
            float best = std::numeric_limits<float>::infinity();
            for (std::size_t i = 0; i < 16; ++i) {
                if (!onPitch[other][i]) continue;
                const Vector3 d = players_[other][i].object->transform()->localPosition() - at;
                // Positions are compared before any push is added. The test is strict, so at equal
                // distance the lower shirt number wins.
                if (d.magnitude() < best) {
                    best = d.magnitude();
                    closest = static_cast<int>(i) + 1;
                }
            }
        }
    }
    for (int s = 0; s < 2; ++s) {
        const TeamID side = s == 0 ? TeamID::HOME : TeamID::AWAY;
        // With the fallback 0 no player counts as keeper when there is no state, so the keeper's
        // exception in updatePlayer applies to nobody.
        const int keeper = KeeperNumber(frame.shown, side, 0);
        const bool inPlaySide = frame.shown && frame.shown->teamInPlay == side;
        for (PersonVisual& v : players_[static_cast<std::size_t>(s)]) {
            const cPlayer* player = onPitch[static_cast<std::size_t>(s)][static_cast<std::size_t>(v.number - 1)];
            const bool hidden = !frame.playersShown || (frame.fastMode && state == S::MATCH_END_DEPART);
            // Hiding affects only the object. The updates below run for hidden players as well, so
            // their flags and labels are current when they reappear.
            show(v, player && !hidden);
            if (player) {
                if (const v3d* push = player->collisionInfo.offset.get())
                    v.object->transform()->SetLocalPosition(v.object->transform()->localPosition() +
                                                            PitchToScene(push->vx, push->vy));
                updatePlayer(frame, v, *player, inPlaySide, keeper);
                updateNameLabel(frame, v, *player, closest);
                // Never shown during play (the match editor has its own).
                setActive(FitnessDisplayOf(v.name), v.fitnessShown, false);
            } else if (v.nameShown) {
                // A player who has left the pitch gets no label update, so his label has to be
                // switched off here or it would stay on.
                v.nameShown = false;
                anim_->SetActive(NameLabelOf(v.name), false);
            }
        }
    }
}

// Picks the label by state, in this order: goal, just after a goal, cards, line-up, then normal
// play. The result passes one common filter at the end, and the animator is called only if it
// differs from the label now shown.
void MatchSceneVisuals::updateNameLabel(const PresentationFrame& frame, PersonVisual& v, const cPlayer& player,
                                        int closest) {
    const cState* shown = frame.shown;
    const cStateInfo* info = shown ? shown->engineStateInfo.get() : nullptr;
    const int state = frame.State();
    bool label = false;
    if (state == S::GOAL) {
        const std::optional<cPlayerID> scorer = sceneinfo::FirstPlayer(info, "players");
        // Only the first entry of "players" counts as scorer, and an own goal gets no label.
        label = scorer && scorer->team == v.side && scorer->playerNum == v.number && !(info && info->has("owngoal"));
        // Runs on every frame in which the scorer's label is chosen, ahead of the debug setting
        // and the free-ball filter, so the callback has to cope with repeated calls.
        if (label && onScorerShown) onScorerShown(v.side, v.number);
    } else if (frame.PreviousState() == S::GOAL) {
        label = false;
    } else if (IsCardState(state) || state == S::SENDING_OFF) {
        const std::optional<std::int32_t> number = sceneinfo::Int(info, "playerNum");
        const std::optional<TeamID> team = sceneinfo::Team(info, "team");
        label = number && team && *number == v.number && *team == v.side;
    } else if (state == S::MATCH_FIRST_STATE || state == S::KICKOFF_LINEUP_SHAKE ||
               state == S::KICKOFF_LINEUP_TO_FORMATION) {
        label = false;
    } else {
        // The side next in play labels its next player on the ball, the other side the player
        // nearest to him, so in normal play at most one number per side matches.
        const int n = shown && shown->nextTeamInPlay == v.side ? shown->nextPlayerOnBall : closest;
        label = v.number == n;
        // The engine asks for his name through a substitution's walk; once
        // the walk is over the request is used up (kept here, not on the
        // engine's player).
        if (player.showNameOverride && !v.nameOverrideUsed) {
            // The request goes through two steps: subStarted is set during the walk, and the first
            // update in another state marks the request as used. A request seen before the walk
            // begins changes nothing yet.
            if (state == S::SUB_START || state == S::SUB_END) {
                label = true;
                v.subStarted = true;
            } else if (v.subStarted) {
                v.subStarted = false;
                v.nameOverrideUsed = true;
            }
        } else if (player.team && player.attributes && player.team->IsPlayerSentOff(player.attributes->id)) {
            label = false;
        }
    }
    const bool ballFree = !shown || shown->playerOnBall == 0;
    // Applied after every branch, so a free ball or the debug setting hides scorer, card and
    // substitution labels too.
    label = label && MatchDebugSettings::Instance().debugShowPlayerNames && !ballFree;
    if (label == v.nameShown) return;
    v.nameShown = label;
    anim_->SetActive(NameLabelOf(v.name), label);
}

// Turns the state on display into one player's look target, mood, clapping and wall pose. It
// expects place() to have run this frame, because the speed tests read v.velocity. The model's
// flags make each animation start once, although the method runs every frame.
void MatchSceneVisuals::updatePlayer(const PresentationFrame& frame, PersonVisual& v, const cPerson& person,
                                     bool inPlaySide, int keeperNumber) {
    (void)person;
    const cState* shown = frame.shown;
    const int state = frame.State();
    const cStateInfo* info = shown ? shown->engineStateInfo.get() : nullptr;
    // Ready to act follows the player's stand-off in the state on display.
    if (const cPlayerState* ps = PlayerStateOf(shown, v.side, v.number); ps && ps->standingOff != v.readyToAct)
        SetPlayerReadyToAct(v, ps->standingOff);

    // Where he looks, and the goal's joy and disappointment.
    LookTarget target = LookTarget::BALL;
    std::string lookAt;
    // Tells the assignment further down that this frame's look target comes from a celebration and
    // must replace the one held.
    bool forced = false;
    const std::optional<cPlayerID> scorer = sceneinfo::FirstPlayer(info, "players");
    if (state == S::GOAL && liveTime_ > 1.0f && scorer) {
        if (v.side == scorer->team) {
            if (!v.facingScorer) v.facingScorer = true;
            forced = true;
            if (v.number == scorer->playerNum) {
                target = LookTarget::CROWD;
                lookAt = "CrowdLookTarget";
            } else {
                target = LookTarget::CELEBRATOR;
                lookAt = (scorer->team == TeamID::HOME ? "PlayerModelHome" : "PlayerModelAway") +
                         std::to_string(scorer->playerNum - 1);
            }
        } else if (!v.upset && !(v.number == keeperNumber &&
                                 anim_->CurrentStateHasTag(v.name, 0, "Uninterrupted"))) {
            // Reached once per goal, as the upset flag then blocks it. A keeper in an
            // uninterrupted animation is passed over and tested again next frame, so he turns
            // upset when that animation has ended.
            MakePlayerUpset(v, true);
        }
    } else if (frame.NextState() == S::SHOOTOUT_CELEBRATE &&
               sceneinfo::Team(info, "winners") == std::optional<TeamID>(v.side)) {
        const int celebrator = sceneinfo::Int(info, "celebrator").value_or(0);
        forced = true;
        if (v.number == celebrator) {
            target = LookTarget::CROWD;
            lookAt = "CrowdLookTarget";
        } else {
            target = LookTarget::CELEBRATOR;
            lookAt = (v.side == TeamID::HOME ? "PlayerModelHome" : "PlayerModelAway") + std::to_string(celebrator - 1);
        }
    } else {
        // Stops one reaction per frame: if he was both celebrating and upset, the second is
        // cleared on the next frame.
        if (v.celebrating || v.facingScorer) MakePlayerStopCelebrating(v);
        else if (v.upset) MakePlayerStopBeingUpset(v);
        if (IsCardState(state)) {
            target = LookTarget::REFEREE;
            lookAt = referee_.name;
        }
    }
    // A model still turned to the scorer keeps its look unless a celebration branch chose a new
    // one in this frame.
    if (!(v.facingScorer && !forced)) {
        v.lookTarget = target;
        v.lookAt = lookAt;
    }

    const float speed2 = SquaredSpeed(v.velocity);
    // The substitution: the players coming on and going off clap.
    if (state == S::SUB_START) {
        subSkip_ = true;
        if (sceneinfo::Team(info, "team") == std::optional<TeamID>(v.side)) {
            const std::vector<std::int32_t> off = sceneinfo::IntList(info, "playersOff");
            const std::vector<std::int32_t> on = sceneinfo::IntList(info, "playersOn");
            // Walks both lists side by side. The size test on the second list covers a case where
            // fewer come on than go off.
            for (std::size_t i = 0; i < off.size(); ++i) {
                if (i < on.size() && on[i] == v.number) {
                    // The player coming on claps low while slower than 0.5 and stops when he runs.
                    // A speed of exactly 0.5 changes nothing.
                    if (!v.clapping && speed2 < 0.25f) MakePlayerClap(v, false);
                    else if (v.clapping && speed2 > 0.25f) MakePlayerStopClapping(v);
                }
                if (off[i] == v.number) {
                    // The other way round for the player going off: he claps high while moving and
                    // stops once slower than 0.1.
                    if (!v.clapping && speed2 > 0.01f) MakePlayerClap(v, true);
                    else if (v.clapping && speed2 < 0.01f) MakePlayerStopClapping(v);
                }
            }
        }
    } else {
        subSkip_ = false;
        // Outside SUB_START nobody claps, so clapping begun elsewhere is ended here on the next
        // update as well.
        if (v.clapping) MakePlayerStopClapping(v);
    }

    // The defensive wall.
    if (state == S::FREE_KICK || state == S::FREE_KICK_PREPARE) {
        const std::vector<std::int32_t> wall = sceneinfo::IntList(info, "wallPlayers");
        const bool named = std::find(wall.begin(), wall.end(), v.number) != wall.end();
        // A defender joins only if he is named in the wall and practically standing, so the pose
        // does not start while he walks to his place.
        if (!inPlaySide && !v.inWall && speed2 < 0.01f && named) {
            v.inWall = true;
            anim_->SetTrigger(v.name, "StandWall");
            anim_->SetBool(v.name, "InWall", true);
        } else if (v.inWall && speed2 > 0.01f) {
            // He leaves the wall as soon as he moves faster than 0.1. If he stops again during the
            // same free kick and is still named, he can rejoin.
            v.inWall = false;
            anim_->SetBool(v.name, "InWall", false);
        }
    } else if (v.inWall) {
        // Covers the end of the free kick: the pose goes even if he has not moved.
        v.inWall = false;
        anim_->SetBool(v.name, "InWall", false);
    }

    // Back in control of the ball, an injured player is no longer down.
    if (v.injured && v.fouled && state == S::PLAYER_IN_CONTROL) SetPlayerFouledState(v, false);
}

// The referee is placed every frame, but his gestures go out only when the state differs from
// lastRefereeState_. Without that check the card triggers would be raised again on each frame.
void MatchSceneVisuals::updateReferee(const PresentationFrame& frame) {
    if (frame.match->referee) place(referee_, *frame.match->referee, frame.time);
    const int state = frame.State();
    const cStateInfo* info = frame.shown ? frame.shown->engineStateInfo.get() : nullptr;
    const std::string& r = referee_.name;
    if (state != lastRefereeState_) {
        auto showCard = [&](const char* colour, bool second) {
            anim_->SetBool(r, "MadeDecision", true);
            anim_->SetTrigger(r, "ShowCard");
            if (second) anim_->SetTrigger(r, "ShowCard2");
            // A trigger stays raised until the animator uses it, so a warning still pending is
            // withdrawn or it could play after the card.
            anim_->ResetTrigger(r, "IssueWarning");
            cardColour_ = colour;
            setActive(REFEREE_CARD, cardShown_, true);
        };
        switch (state) {
            case S::YELLOW_CARD: showCard("yellow", false); break;
            case S::RED_CARD: showCard("red", false); break;
            case S::SECOND_YELLOW_CARD: showCard("yellow", true); break;
            case S::CARD_DECISION:
                setActive(REFEREE_CARD, cardShown_, false);
                anim_->SetBool(r, "MadeDecision", false);
                break;
            case S::NO_CARD:
                // Looked at only on the first frame of NO_CARD, since the state is then recorded
                // as handled. With any other value the referee keeps his present pose.
                if (sceneinfo::Int(info, "refState") == std::optional<std::int32_t>(3)) {
                    anim_->SetBool(r, "MadeDecision", true);
                    anim_->SetTrigger(r, "IssueWarning");
                    setActive(REFEREE_CARD, cardShown_, false);
                }
                break;
            default: break;
        }
        lastRefereeState_ = state;
    }
    // The second yellow turns red once the gesture reaches its red card.
    if (state == S::SECOND_YELLOW_CARD && cardColour_ != "red" && anim_->CurrentStateHasTag(r, 3, "RedCard"))
        cardColour_ = "red";
}

// Places both linesmen and raises the flag once for each time the state turns to 1. Leaving state
// 1 re-arms the gesture for the next offside.
void MatchSceneVisuals::updateLinesmen(const PresentationFrame& frame) {
    const cState* shown = frame.shown;
    for (int i = 0; i < 2; ++i) {
        PersonVisual& l = linesmen_[static_cast<std::size_t>(i)];
        if (const auto& person = frame.match->linesmen[static_cast<std::size_t>(i)]) place(l, *person, frame.time);
        const cLinesmanState* ls = shown ? (i == 0 ? shown->linesman1.get() : shown->linesman2.get()) : nullptr;
        // Without a state on display this is 0, which also clears the flagging mark.
        const int lineState = ls ? ls->linesmanState : 0;
        int& last = lastLinesmenStates_[static_cast<std::size_t>(i)];
        bool& flagging = flagging_[static_cast<std::size_t>(i)];
        if (lineState != last) {
            if (lineState != 1) flagging = false;
            else if (!flagging) {
                anim_->SetTrigger(l.name, "Offside");
                flagging = true;
            }
            last = lineState;
        }
    }
}

// The physio is visible only while his state is other than 0. Appearing and leaving are handled
// once each, and he is placed only while visible.
void MatchSceneVisuals::updatePhysio(const PresentationFrame& frame) {
    const cState* shown = frame.shown;
    const int physioState = shown && shown->physio ? shown->physio->physioState : 0;
    if (physioState != 0) {
        if (!physioVisible_) {
            physioVisible_ = true;
            show(physio_, true);
            // Layer 5 takes over fully and layers 1, 2 and 6 are silenced, once for each
            // appearance.
            anim_->SetLayerWeight(physio_.name, 5, 1.0f);
            for (int layer : {1, 2, 6}) anim_->SetLayerWeight(physio_.name, layer, 0.0f);
        }
        const int state = frame.State();
        // The crouch is sent only when the match state changes, and is on for INJURY_PHYSIO_ASSESS
        // alone.
        if (state != lastPhysioState_) {
            anim_->SetBool(physio_.name, "PhysioCrouch", state == S::INJURY_PHYSIO_ASSESS);
            lastPhysioState_ = state;
        }
        if (frame.match->physio) place(physio_, *frame.match->physio, frame.time);
        physioSkip_ = true;
    } else {
        if (physioVisible_) {
            physioVisible_ = false;
            show(physio_, false);
        }
        physioSkip_ = false;
    }
}

// Works in steps: the aim point ahead, the ball's place, its spin, who holds it, and last the
// rotation. The hold may replace the visual's position worked out earlier, so it has to follow it.
void MatchSceneVisuals::updateBall(const PresentationFrame& frame) {
    const int state = frame.State();
    const int next = frame.NextState();
    const cState* shown = frame.shown;
    // The point ahead of the ball that the broadcast camera aims at.
    Vector3 ahead = ballPosFuture_;
    if (state == S::CORNER || state == S::CORNER_PREPARE || state == S::FREE_KICK || state == S::FREE_KICK_PREPARE) {
        // Towards the goal that the side in play attacks.
        const cTeamState* inPlay = shown ? TeamStateOf(shown, shown->teamInPlay) : nullptr;
        // A missing side or a direction of 0 counts as 1, so the goal at positive x is taken.
        const int direction = inPlay && inPlay->goalDirection != 0 ? inPlay->goalDirection : 1;
        // Stands in when the engine has no places; otherwise its own goal point, index 1 for the
        // positive direction, replaces it.
        Vector3 goal(direction > 0 ? 52.5f : -52.5f, 0.0f, 0.0f);
        if (frame.match->soccerEngine && frame.match->soccerEngine->places)
            if (const Ref<v3d>& g = frame.match->soccerEngine->places->goal[direction > 0 ? 1u : 0u])
                goal = {g->vx, g->vy, g->vz};
        const Vector3 d = goal - ballPosFuture_;
        const float dist = d.magnitude();
        // Moves halfway to the goal but at most 10: from 12 away the point shifts by 6, from 30
        // away by 10. The test keeps a ball exactly on the goal point from dividing by zero.
        if (dist > 0.0f) ahead = ballPosFuture_ + d * (std::min(dist / 2.0f, 10.0f) / dist);
    } else {
        auto restart = [](int s) {
            return s == S::OUT_OF_PLAY || s == S::THROW_IN_PREPARE || s == S::GOAL_KICK_PREPARE ||
                   s == S::KICKOFF_RETURN || s == S::SHOOTOUT_BALL_RETURN;
        };
        if (restart(state) || state == S::PENALTY_PREPARE || restart(next)) {
            // The position in the current state comes first, and the next state's is used only if
            // that is missing. With neither, the half-second prediction stays.
            Ref<v3d> p = sceneinfo::Position(shown ? shown->engineStateInfo.get() : nullptr, "pPos");
            if (!p) p = sceneinfo::Position(shown ? shown->nextEngineStateInfo.get() : nullptr, "pPos");
            // Replaces ballPosFuture_ as well as the aim point. The prediction is stored afresh in
            // the next pass.
            if (p) ballPosFuture_ = ahead = {p->vx, p->vy, p->vz};
        }
    }
    adjPosAhead_ = PitchToScene(ahead.x, ahead.y);

    // The ball object sits on the ground (no lower than its radius); its
    // visual child takes the height.
    Transform* ball = ball_->transform();
    Vector3 adjPos = PitchToScene(ballPos_.x, ballPos_.y);
    adjPos.y = std::max(adjPos.y, BALL_MIN_SCENE_Y);
    ball->SetLocalPosition(adjPos);
    const float scaleY = ball->localScale().y != 0.0f ? ball->localScale().y : 1.0f;
    // The child's position is scaled by its parent, hence the division. With a ball height of 1.05
    // and a scale of 0.5, the height 1.0 becomes a local 2.0.
    const float height = ballPos_.z - 0.05f;
    const Vector3 adjPosVisual(0.0f, height / scaleY, 0.0f);

    // The spin: none while a player holds the ball.
    cPlayer* holder = nullptr;
    if (frame.match->ball) {
        try {
            holder = frame.match->ball->getPlayerAbs(frame.time);
        } catch (const std::logic_error&) {
            holder = nullptr;
        }
    }
    // Stays zero while the ball is held or has no flight. The rotation step below then adds
    // nothing, and the ball keeps its last orientation.
    Vector3 omega;
    if (!holder && frame.match->ball) {
        try {
            const Ref<v3d> vel = frame.match->ball->getVelocityAbs(frame.time);
            // velocity x (0, 0, 1)
            if (vel) omega = {vel->vy, -vel->vx, 0.0f};
        } catch (const std::logic_error&) {
        }
    }
    // The spin becomes a quaternion with w 0, with y and z exchanged for the scene's upright y
    // axis and x negated.
    const Quaternion q(-omega.x, omega.z, omega.y, 0.0f);
    const Quaternion p = q * ballRot_;
    const float h = frame.deltaTime / 2.0f;
    // One small step of the rotation: half the spin times the present rotation, times the frame
    // time. Such a step lengthens the quaternion slightly, so it is normalised each frame or the
    // error would build up. A frame time of 0 leaves the rotation unchanged.
    ballRot_ = Quaternion(ballRot_.x + p.x * h, ballRot_.y + p.y * h, ballRot_.z + p.z * h, ballRot_.w + p.w * h)
                   .normalized();

    // The hold: the holder is marked and his animator holds the ball,
    // which sits in the palm of the hand his animation uses.
    PersonVisual* marked = holder_ ? GetPlayerVisual(holder_->second, holder_->first == TeamID::HOME) : nullptr;
    if (holder) {
        const TeamID side = holder->team ? holder->team->homeAway : TeamID::UNDEFINED;
        PersonVisual* v = GetPlayerVisual(holder->playerNum, side == TeamID::HOME);
        if (v) {
            // The mirrored animation uses the other hand, so the flag last set by a save or dive
            // decides where the ball sits.
            const char* palm = anim_->GetBool(v->name, "MirrorAnim") ? "LeftPalm" : "RightPalm";
            const std::optional<Vector3> palmAt = anim_->BonePosition(v->name, palm);
            // A hold starts only if nobody is marked and the player is neither releasing, diving
            // nor in an uninterrupted animation. The mark is not passed straight from one player
            // to another: a frame without a holder clears it first.
            if (!holder_ && !v->releasingBall && !v->diving &&
                !anim_->CurrentStateHasTag(v->name, 0, "Uninterrupted")) {
                holder_ = std::pair<TeamID, int>{side, holder->playerNum};
                marked = v;
                v->holdingBall = true;
                anim_->SetBool(v->name, "HoldBall", true);
            }
            if (palmAt) {
                // The palm is given in world space, so SetPosition is used and not the local
                // setter. It applies even before he is marked as holder.
                ballVisual_->transform()->SetPosition(*palmAt);
            } else if (marked == v) {
                // A model without hands to hold it: the ball at his chest.
                ballVisual_->transform()->SetPosition(v->object->transform()->position() + Vector3(0.0f, 1.0f, 0.0f));
            } else {
                ballVisual_->transform()->SetLocalPosition(adjPosVisual);
            }
        } else {
            // A holder without a model of his own, such as a number above 16, leaves the ball at
            // its own height.
            ballVisual_->transform()->SetLocalPosition(adjPosVisual);
        }
        // He lets go once his animation reaches the release (or a throw-in).
        if (marked && !marked->releasingBall &&
            (anim_->CurrentStateHasTag(marked->name, 0, "GKReleasing") ||
             anim_->NextStateHasTag(marked->name, 0, "GKReleasing") ||
             ThrowingIn(EnginePlayer(*frame.match, marked->side, marked->number))))
            marked->releasingBall = true;
    } else {
        if (marked) {
            // The ball has left him: the flags and the animator's hold are cleared together, and
            // dropping holder_ lets the next player be marked.
            marked->holdingBall = marked->releasingBall = false;
            anim_->SetBool(marked->name, "HoldBall", false);
        }
        holder_.reset();
        ballVisual_->transform()->SetLocalPosition(adjPosVisual);
    }
    // A release lasts while the keeper's animation shows it (a throw-in's
    // while its action does).
    for (std::size_t s = 0; s < 2; ++s) {
        const TeamID side = s == 0 ? TeamID::HOME : TeamID::AWAY;
        const int keeper = KeeperNumber(frame.shown, side, 1);
        for (PersonVisual& v : players_[s]) {
            if (!v.releasingBall) continue;
            // The next state is asked too, so a release still blending in counts as running. The
            // keeper is judged by these tags and everyone else by the throw-in action.
            const bool still = v.number == keeper ? anim_->CurrentStateHasTag(v.name, 0, "GKReleasing") ||
                                                        anim_->NextStateHasTag(v.name, 0, "GKReleasing")
                                                  : ThrowingIn(EnginePlayer(*frame.match, side, v.number));
            if (!still) v.releasingBall = false;
        }
    }
    // Set after every branch above, so the spin applies whether the ball is in flight or in a
    // palm.
    ballVisual_->transform()->SetLocalRotation(ballRot_);
}

// Needs ballPos_ from this frame's main pass. It switches nets, keepers, flag cloths and the ball
// trail, mostly on a change, and rebuilds the ball's path line each time.
void MatchSceneVisuals::UpdatePitchDetails(const PresentationFrame& frame) {
    // The goal nets: a moving net where the ball is near a goal, while a
    // highlight window is shown.
    std::array<bool, 2> dynamic{false, false};
    bool nearGoal = false;
    if (!frame.fastMode && frame.highlightShown) {
        float areaDepth = 16.5f, postY = 3.66f;
        if (frame.match && frame.match->soccerEngine && frame.match->soccerEngine->places) {
            const cPlaces& places = *frame.match->soccerEngine->places;
            if (places.frontPost[0]) postY = std::fabs(places.frontPost[0]->vy);
            const cRect& area = places.penaltyArea[0];
            if (area.topLeft && area.bottomRight) areaDepth = std::fabs(area.bottomRight->vx - area.topLeft->vx);
        }
        // With the default sizes the ball is near a goal when its x is beyond 35.5 (52 - 16.5) on
        // either side and its y within 4.66 (3.66 + 1) of the middle.
        nearGoal = std::fabs(ballPos_.x) > 52.0f - areaDepth && std::fabs(ballPos_.y) < postY + 1.0f;
        if (nearGoal) dynamic[ballPos_.x <= 0.0f ? 0 : 1] = true;
    }
    static const char* const dynamicNames[2] = {"HomeDynamicGoalNetting", "AwayDynamicGoalNetting"};
    static const char* const staticNames[2] = {"HomeStaticGoalNetting", "AwayStaticGoalNetting"};
    for (std::size_t g = 0; g < 2; ++g) {
        // The two nets of a goal take opposite values, so each goal shows either its moving or its
        // still net.
        setActive(dynamicNames[g], dynamicNets_[g], dynamic[g]);
        setActive(staticNames[g], staticNets_[g], !dynamic[g]);
    }
    // The keepers get ready when the ball comes to their end.
    std::array<bool, 2> prepare{false, false};
    if (nearGoal && frame.shown) {
        const cTeamState* home = TeamStateOf(frame.shown, TeamID::HOME);
        const int homeDirection = home && home->goalDirection != 0 ? home->goalDirection : 1;
        prepare[0] = ballPos_.x * static_cast<float>(homeDirection) > 0.0f;
        prepare[1] = !prepare[0];
    }
    for (int s = 0; s < 2; ++s) {
        const TeamID side = s == 0 ? TeamID::HOME : TeamID::AWAY;
        const int keeper = KeeperNumber(frame.shown, side, 1);
        bool& current = keepersPrepare_[static_cast<std::size_t>(s)];
        // Without a state on display the flag is sent every frame, because the keeper's number is
        // then only the fallback.
        if (current != prepare[static_cast<std::size_t>(s)] || !frame.shown) {
            current = prepare[static_cast<std::size_t>(s)];
            if (PersonVisual* v = GetPlayerVisual(keeper, s == 0)) anim_->SetBool(v->name, "GoalkeeperPrepare", current);
        }
    }
    // The linesmen's flag cloths are off in fast mode.
    if (flagCloths_ == frame.fastMode) {
        flagCloths_ = !frame.fastMode;
        anim_->SetActive("LinesmanFlagCloth1", flagCloths_);
        anim_->SetActive("LinesmanFlagCloth2", flagCloths_);
    }
    // Adds up viewing time separately for the 2D view at index 0 and the other view at index 1.
    // Nothing is added while the time scale is 0.
    if (frame.timeScale > 0.0f) matchViewTimes_[frame.view2D ? 0 : 1] += frame.frameDeltaTime;
    // Only the presence of the key counts; its value is not read.
    const bool trail = frame.shown && frame.shown->nextEngineStateInfo && frame.shown->nextEngineStateInfo->has("showBallTrail");
    setActive("BallTrail", ballTrail_, trail);
    updateBallPath(frame);
}

// Rebuilds the line of the last 2.5 seconds from the ball's flight, newest point first. The list
// is emptied even without a ball, which then hides the line.
void MatchSceneVisuals::updateBallPath(const PresentationFrame& frame) {
    ballPathLine_.clear();
    if (frame.match && frame.match->ball) {
        cBall& ball = *frame.match->ball;
        const Vector3 raise = frame.match->ballVerticalOffset;
        // A moment the ball has no flight for adds no point.
        auto add = [&](float t) {
            try {
                if (const Ref<v3d> at = ball.getPositionAbs(t)) ballPathLine_.push_back(PitchToScene(at->vx, at->vy, at->vz) + raise);
            } catch (const std::logic_error&) {
            }
        };
        constexpr float STEP = 0.1f;
        const float end = frame.time;
        const float start = frame.time - 2.5f;
        // The line starts at the exact display time, and the points after it sit on whole tenths.
        // This point counts towards BALL_PATH_POINTS too.
        add(end);
        // Whole tenths of a second, from the newest back to the oldest.
        const int steps = static_cast<int>(std::floor((end - start) / STEP + 0.0001f));
        for (int i = 0; i <= steps && ballPathLine_.size() < BALL_PATH_POINTS; ++i) {
            const float t = end - static_cast<float>(i) * STEP;
            // Rounds down to a whole tenth: at 12.34 the points are 12.3, 12.2 and so on. They
            // stay put from frame to frame as time moves on, where unrounded times would make the
            // line shimmer.
            add(std::floor(t / STEP + 0.0001f) * STEP);
        }
    }
    setActive("DashedLine", ballPathShown_, !ballPathLine_.empty());
}

}  // namespace ME
