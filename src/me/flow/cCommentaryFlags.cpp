// The commentary's situation bits of the open-play events, the draw of one
// line from a line table, and the names the lines are filled with. The bit
// computations only read the match and its ball; the draw is the one step
// of the engine's generator that the producer puts back afterwards.
#include "me/flow/CommentaryInfoReads.h"
#include "me/flow/cCommentary.h"
#include "me/flow/cMatch.h"
#include "me/flow/cNewComm.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/geometry/p3d.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cFoul.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"

#include <cmath>

namespace ME {

using namespace commentaryinfo;
using E = engineStates;

namespace {

// Goal and pitch measures the bits are judged by, in metres.
constexpr float kPostY = 3.66f;      // half the goal width
constexpr float kNearPostY = 6.16f;  // 2.5 m outside a post
constexpr float kBarZ = 2.44f;
constexpr float kNearBarZ = 4.44f;   // 2 m over the bar
constexpr float kCornerY = 2.16f;    // 1.5 m inside a post
constexpr float kTopZ = 1.44f;       // 1 m under the bar
constexpr float kFastSpeed = 20.0f;  // m/s

// The ball at the next state, as the ball's query relative to now.
Ref<v3d> ballAtNextState(cMatch& m) { return m.ball->getPosition(m.nextStateTime - m.time); }

}  // namespace

// One draw is made over all the fitting lines together, so a group weighs as much as it has lines.
// The first pass counts them and the second walks the groups to the drawn one. With fitting groups
// of 3 and 2 lines, a draw of 3 passes the first group, becomes 0 and takes the second group's
// first line. Both passes must apply the same fits test, or the draw would not match the count.
std::string cCommentary::getComment(std::int32_t flags, const std::vector<cNewComm>& comments) {
    if (comments.empty()) return {};
    int total = 0;
    for (const cNewComm& group : comments)
        if (group.fits(flags)) total += static_cast<int>(group.keys.size());
    // Leaving here, as for an empty table, takes no step of the generator.
    if (total == 0) return {};
    int r = soccerEngine->rand->Int(total);
    for (const cNewComm& group : comments) {
        if (!group.fits(flags)) continue;
        const int count = static_cast<int>(group.keys.size());
        if (r < count) return group.keys[static_cast<std::size_t>(r)];
        r -= count;
    }
    return {};
}

std::int32_t cCommentary::getSaveFlags(cMatch* match) const {
    cMatch& m = *match;
    std::int32_t bits = 0;
    if (intIs(m.engineStateInfo.get(), "saveMethod", 3)) bits |= saveFlags::Dive;
    if (m.ball->findSection(m.time)->player) bits |= saveFlags::Catch;
    if (m.ball->getPosition(0.0f)->vz > 1.5f) bits |= saveFlags::High;
    if (m.nextEngineState == E::OUT_OF_PLAY) {
        // Position queries count from the simulation time while this offset counts from the
        // state's start, so the two times must agree for the result to be the ball at the next
        // state.
        Ref<v3d> next = ballAtNextState(m);
        // The post is tested first, so a ball both wide and high counts as Post alone: y 4.0 with
        // z 3.0 never reaches the bar test.
        if (std::abs(next->vy) > kPostY) bits |= saveFlags::Post;
        else if (next->vz > kBarZ) bits |= saveFlags::Bar;
        if (m.nextTeamInPlay != m.teamInPlay) bits |= saveFlags::Corner;
    }
    return bits;
}

std::int32_t cCommentary::getGoalFlags(cMatch* match) const {
    cMatch& m = *match;
    // The save and the touch of the frame are read from the state before the goal's; getSaveFlags
    // reads its saveMethod from the current state.
    const cStateInfo* prev = m.prevEngineStateInfo.get();
    std::int32_t bits = 0;
    if (intIs(prev, "saveMethod", 3)) bits |= goalFlags::Dived;
    Ref<v3d> now = m.ball->getPosition(0.0f);
    if (std::abs(now->vy) > kCornerY) bits |= goalFlags::Corner;
    if (now->vz > kTopZ) bits |= goalFlags::Top;
    Ref<v3d> velocity = m.ball->getVelocity(0.0f);
    if (v3d::length(velocity.get()) > kFastSpeed) bits |= goalFlags::Fast;
    // A missing entry or a negative value sets neither bit; 2 means the bar, and other values from
    // 0 up mean a post.
    if (const std::optional<std::int32_t> post = intOf(prev, "post")) {
        if (*post == 2) bits |= goalFlags::OffBar;
        else if (*post >= 0) bits |= goalFlags::OffPost;
    }
    return bits;
}

// The shot is judged as the straight line from the ball now to its place at the next state, height
// included, not by the curve it flies.
std::int32_t cCommentary::getShotFlags(cMatch* match) const {
    cMatch& m = *match;
    Ref<v3d> s = m.ball->getPosition(0.0f);
    Ref<v3d> e = ballAtNextState(m);
    const float dx = e->vx - s->vx, dy = e->vy - s->vy, dz = e->vz - s->vz;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    std::int32_t bits = 0;
    // From 5 to 18 m inclusive, neither range bit is set.
    if (length > 18.0f) bits |= shotFlags::LongRange;
    if (length < 5.0f) bits |= shotFlags::ShortRange;
    // Narrow means little travel along the pitch for the travel across it: dx 2 with dy 10 gives
    // 0.2 and sets the bit, dx 3 gives 0.3 and does not. The zero test keeps a shot straight along
    // x out of the division.
    if (dy != 0.0f && std::abs(dx / dy) < 0.25f) bits |= shotFlags::NarrowAngle;
    if (m.newPOB()) bits |= shotFlags::FirstTouch;
    if (intIs(m.engineStateInfo.get(), "shotType", 4)) bits |= shotFlags::Header;
    if (m.engineState == E::PENALTY) bits |= shotFlags::Penalty;
    const float ey = std::abs(e->vy);
    // Only the last 1.5 m inside a post counts, so a shot going wide gets no GoalCorner. GoalTop
    // has no such upper limit.
    if (ey > kCornerY && ey < kPostY) bits |= shotFlags::GoalCorner;
    if (std::abs(e->vz) > 1.5f) bits |= shotFlags::GoalTop;
    return bits;
}

std::int32_t cCommentary::getMissFlags(cMatch* match) const {
    cMatch& m = *match;
    Ref<v3d> p = m.ball->getPosition(0.0f);
    const float y = std::abs(p->vy);
    std::int32_t bits = 0;
    if (intIs(m.engineStateInfo.get(), "saveMethod", 3)) bits |= missFlags::Dived;
    // Width decides first, so Wide and OverBar exclude each other. At z 3.0, y 5.0 gives Wide and
    // NearPost, while y 1.0 gives OverBar and NearBar.
    if (y > kPostY) bits |= missFlags::Wide;
    if (y > kPostY && y < kNearPostY) bits |= missFlags::NearPost;
    if (y <= kPostY && p->vz > kBarZ) bits |= missFlags::OverBar;
    if (y <= kPostY && p->vz > kBarZ && p->vz < kNearBarZ) bits |= missFlags::NearBar;
    Ref<v3d> velocity = m.ball->getVelocity(0.0f);
    if (v3d::length(velocity.get()) > kFastSpeed) bits |= missFlags::Fast;
    // The post entry counts only if the state just before was the hit on the frame; getGoalFlags
    // reads it whatever that state was.
    if (m.prevEngineState == E::HITTING_POST) {
        if (const std::optional<std::int32_t> post = intOf(m.prevEngineStateInfo.get(), "post")) {
            if (*post == 2) bits |= missFlags::HitBar;
            else if (*post >= 0) bits |= missFlags::HitPost;
        }
    }
    return bits;
}

std::int32_t cCommentary::getPassFlags(cMatch* match) const {
    cMatch& m = *match;
    const int direction = m.team(m.teamInPlay)->goalDirection;
    // This sign turns x differences into gains in the side's attacking direction, so forward and
    // backward hold for both ends.
    const float g = static_cast<float>(direction);
    Ref<v3d> p0 = m.ball->getPosition(0.0f);
    Ref<v3d> p1 = ballAtNextState(m);
    const float a0 = std::abs(p0->vy);
    const float a1 = std::abs(p1->vy);
    // The change in distance from the long middle line is what the gain along x must beat. From y
    // 10 to y 16 it is 6, so a gain of 8 is forward and a gain of 4 is square.
    const float D = std::abs(a0 - a1);
    std::int32_t bits = 0;
    if (m.ball->currentP3d && m.ball->currentP3d->maxHeight(m.time) > 2.0f) bits |= passFlags::high;
    if (soccerEngine->inPenaltyArea(p1.get(), direction)) bits |= passFlags::intoPenArea;
    if (p0->vz > 1.5f) bits |= passFlags::header;
    if (v3d::dist(p0.get(), p1.get()) > 15.0f) bits |= passFlags::longPass;
    if (a0 > 28.0f && a1 < 15.0f) bits |= passFlags::infield;
    if (a1 > 28.0f && a0 < 18.0f) bits |= passFlags::toWing;
    if (a0 > 28.0f) bits |= passFlags::onWing;
    // A negative product means the ball ends on the other side of the long middle line: y 20 to y
    // -10 gives -200.
    if (a0 > 15.0f && a1 < 15.0f && p0->vy * p1->vy < 0.0f) bits |= passFlags::crossfield;
    if ((p1->vx - p0->vx) * g > D) bits |= passFlags::forward;
    else if ((p0->vx - p1->vx) * g > D) bits |= passFlags::backward;
    else bits |= passFlags::square;
    return bits;
}

// The foul comes from the current state's information but its place from the next state's. If
// either is missing, or the foul names no tackled player with a team, no bit is set.
std::int32_t cCommentary::getFoulFlags(cMatch* match) const {
    cMatch& m = *match;
    const cStateInfo* info = m.engineStateInfo.get();
    const InfoValue* value = info ? info->find("checkFoul") : nullptr;
    const Ref<cFoul>* foul = value ? std::get_if<Ref<cFoul>>(value) : nullptr;
    Ref<v3d> p = m.nextEngineStateInfo ? m.nextEngineStateInfo->tryV3d("foulPos") : Ref<v3d>();
    if (!foul || !*foul || !(*foul)->tackledPlayer || !(*foul)->tackledPlayer->team || !p) return 0;
    const int direction = (*foul)->tackledPlayer->team->goalDirection;
    if (soccerEngine->inPenaltyArea(p.get(), direction)) return foulFlags::InArea;
    const cRect& box = soccerEngine->places->penaltyArea[1];
    // The foul as the side attacking toward positive x sees it.
    const float qx = direction > 0 ? p->vx : -p->vx;
    // Both axes flip together, a half turn about the origin, so the one box serves both attacking
    // directions.
    const float qy = direction > 0 ? p->vy : -p->vy;
    // The 8 m margin lies in front of the box and along both flanks, with none beyond its far x
    // edge. Points inside the area have already returned InArea.
    if (box.topLeft->vx - 8.0f < qx && qx < box.bottomRight->vx && box.topLeft->vy - 8.0f < qy &&
        qy < box.bottomRight->vy + 8.0f)
        return foulFlags::BoxEdge;
    return 0;
}

namespace {

// The fixture side a name is said from: the away side for AWAY, the home
// side for any other value. The names come from the scene controller's
// record, or without one (the match server) from the match's own.
const SeFixtureInfo::SeFixtureInfoTeamData* sideOf(const SeFixtureInfo* fixInfo, const cSoccerEngine& engine,
                                                   TeamID team) {
    // The match's own record is used only when there is no fixInfo at all; a fixInfo with an empty
    // record gives no side, and so empty names.
    const SeFixtureInfo::SeFixtureInfoData* fixture =
        fixInfo ? fixInfo->fixtureInfo.get() : (engine.match ? engine.match->fixtureInfo.get() : nullptr);
    if (!fixture) return nullptr;
    return team == TeamID::AWAY ? fixture->away.get() : fixture->home.get();
}

}  // namespace

std::string cCommentary::getPlayerName(TeamID team, int playerNum) const {
    const SeFixtureInfo::SeFixtureInfoTeamData* side = sideOf(fixInfo, *soccerEngine, team);
    // Numbers above 100 share the entries of those 100 lower: 107 reads entry 7, while 100 stays
    // 100. An index outside the list gives an empty name.
    const int index = playerNum <= 100 ? playerNum : playerNum - 100;
    if (!side || index < 0 || static_cast<std::size_t>(index) >= side->players.size()) return {};
    const Ref<SeFixtureInfo::SePlayerInfo>& player = side->players[static_cast<std::size_t>(index)];
    return player ? player->surName : std::string();
}

std::string cCommentary::getTeamName(TeamID team) const {
    const SeFixtureInfo::SeFixtureInfoTeamData* side = sideOf(fixInfo, *soccerEngine, team);
    return side ? side->name : std::string();
}

}  // namespace ME
