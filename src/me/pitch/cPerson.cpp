#include "me/pitch/cPerson.h"

#include "me/flow/cMatch.h"
#include "me/geometry/LoadCopy.h"
#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cGoal.h"
#include "me/geometry/cRunSection.h"
#include "me/pitch/RunningEngine.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/setup/cMatchSetup.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cmath>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace ME {

thread_local int cPerson::collisionCount = 0;

namespace {

// Just beyond the goal lines (the float 52.0000114): paths that stay between
// them never need a box test.
constexpr float kBeyondGoalLine = 52.00001f;
constexpr float kDetourSpeed = 4.0f;
constexpr float kDetourAccel = 10.0f;
constexpr int kMaxDetourCorners = 20;

bool sameFloat(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool sameVector(const v3d* a, const v3d* b) {
    if (!a || !b) return a == b;
    return sameFloat(a->vx, b->vx) && sameFloat(a->vy, b->vy) && sameFloat(a->vz, b->vz);
}

// Whether saved holds what a copy of run would, bit for bit (a copy takes
// the sections in use, a missing vector as a zero one, and starts with no
// usages).
bool sameAsACopyOf(const cRun& run, const cRun& saved) {
    const int n = run.inUse();
    if (static_cast<int>(saved.sections.size()) != n || saved.numSections != n || !sameFloat(run.stop, saved.stop) ||
        run.used != saved.used || saved.usages != 0)
        return false;
    static const v3d zero;
    for (int i = 0; i < n; ++i) {
        const cRunSection* x = run.sections[static_cast<std::size_t>(i)].get();
        const cRunSection* y = saved.sections[static_cast<std::size_t>(i)].get();
        if (!x || !y || !sameFloat(x->t, y->t)) return false;
        const v3d* xs[] = {x->pos.get(), x->vel.get(), x->acc.get()};
        const v3d* ys[] = {y->pos.get(), y->vel.get(), y->acc.get()};
        for (int k = 0; k < 3; ++k)
            if (!ys[k] || !sameVector(xs[k] ? xs[k] : &zero, ys[k])) return false;
    }
    return true;
}

// -1, 0 or +1.
float sign3(float x) { return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f); }

indyTypes typeOf(const Ref<cMatchSection>& section) {
    // An exact type test (the class is final): asked for many times a state.
    const cMatchSection* s = section.get();
    const auto* indy = s && typeid(*s) == typeid(cIndySection) ? static_cast<const cIndySection*>(s) : nullptr;
    if (!indy)
        throw std::logic_error("cPerson: the independent-interval list holds a section that is not a cIndySection");
    return indy->type;
}

}  // namespace

// ---- construction -------------------------------------------------------------

cPerson::cPerson() {
    newRun = makeRef<cNewRun>(v3d::cache.Get(), 0.0f);
    newRot = makeRef<cNewRot>(0.0f, 0.0f);
    startPosition = v3d::cache.Get();
    livePosition = v3d::cache.Get(0.0f, 0.0f, -100.0f);
    liveVelocity = v3d::cache.Get(0.0f, 0.0f, -100.0f);
    interceptDiff = v3d::cache.Get();

    indyList.sections.push_back(makeRef<cIndySection>(0.0f, indyTypes::NONE));

    // The match new persons join: the current engine root's.
    match = RunningEngine::match();
    if (match) match->persons.push_back(this);

    collisionInfo.index = static_cast<float>(collisionCount);
    ++collisionCount;

    // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
    Ref<v3d> vel = v3d::cache.Get();
    Ref<v3d> pos = v3d::cache.Get();
    run = makeRef<cRun>(pos, vel, 0.0f);
    rot = makeRef<cRot>();
    oldRun = nullptr;
    runFromFormation = false;
    moved = false;
    overrideFormations = false;
    startPosition = v3d::cache.Get();

    walkSpeed = cMatchSetup::movements.at("walk");
    jogSpeed = cMatchSetup::movements.at("jog");
    sprintSpeed = cMatchSetup::movements.at("sprint");
    walkRange = jogSpeed - walkSpeed;
    jogRange = sprintSpeed - jogSpeed;
}

cPerson::~cPerson() {
    if (!match) return;
    auto& list = match->persons;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

cMatch& cPerson::requireMatch(const char* who) const {
    if (!match)
        throw std::logic_error(std::string(who) +
                               ": the person belongs to no match (no engine root was set up when it was made)");
    return *match;
}

// ---- virtual operations ----------------------------------------------------------

void cPerson::update(float /*time*/, cPersonEvent* /*ev*/) {}

Ref<v3d> cPerson::getVelocity(float interval) { return newRun->velocity(interval); }

Ref<v3d> cPerson::getPosition(float interval) { return newRun->position(interval); }

float cPerson::getRotation(float interval) { return rot->angle(interval); }

bool cPerson::isPOB() { return false; }

bool cPerson::isNextPOB() { return false; }

void cPerson::alert(alerts /*type*/, float /*liveTime*/) {}

int cPerson::getPlayerNum() { return 0; }

cTeam* cPerson::getTeam() {
    cMatch& m = requireMatch("cPerson::getTeam");
    auto it = m.teams.find(TeamID::HOME);
    if (it == m.teams.end() || !it->second) throw std::logic_error("cPerson::getTeam: the match has no HOME team yet");
    return it->second.get();
}

// ---- run bookkeeping -----------------------------------------------------------------

void cPerson::playerMoved(bool val, bool noFormations) {
    moved = val;
    overrideFormations = noFormations;
}

void cPerson::saveState(cPersonState& into) {
    // All three copies are made before the record's previous ones go.
    cPersonState state;
    if (run) state.run = cRun::copy(run);
    if (rot) state.rot = rot->copy();
    if (oldRun && oldRun == run) state.oldRunIsRun = true;
    else if (oldRun) {
        // The run the last change replaced mostly stands from state to state.
        // A copy that would hold the same values as the one saved before, and
        // that nothing but this record could reach, is that one: a saved copy
        // is never written again (a load copies it in turn). Its making draws
        // pooled objects, which is part of the match, so those draws are made
        // without it. A copy that would share a drawn object with someone
        // else is its own.
        if (savedOldRun && sameAsACopyOf(*oldRun, *savedOldRun) && cRun::copyKeepsOnlyUnheldDraws(oldRun)) {
            cRun::drawAsCopyWould(oldRun);
            state.oldRun = savedOldRun;
        } else {
            savedOldRun = cRun::copy(oldRun);
            state.oldRun = savedOldRun;
        }
    }
    into = std::move(state);
}

void cPerson::restoreOldRun(const cPersonState* state) {
    // A copy of its own, apart from the run, as the person held it.
    if (!state) oldRun = nullptr;
    else if (state->oldRunIsRun && state->run) oldRun = cRun::copy(state->run);
    else oldRun = state->oldRun ? cRun::copy(state->oldRun) : nullptr;
}

void cPerson::loadState(cPersonState* state) {
    // Copies, so that appending to the restored run never edits the history
    // (written into the person's own objects where nothing else holds them).
    if (state && state->run) loadCopyInto(run, state->run);
    else {
        Ref<v3d> vel = v3d::cache.Get();
        Ref<v3d> pos = v3d::cache.Get();
        run = makeRef<cRun>(pos, vel, 0.0f);
    }
    if (state && state->rot) loadCopyInto(rot, state->rot);
    else rot = makeRef<cRot>();
}

void cPerson::setRun(cRun* newRelativeRun) {
    if (moved) return;
    oldRun = run;
    run = newRelativeRun;
    moved = true;
    overrideFormations = false;
    runFromFormation = false;
}

void cPerson::setNewRun() {
    moved = true;
    overrideFormations = false;
    runFromFormation = false;
}

void cPerson::removeRun() {
    if (!oldRun) return;
    run = oldRun;
    moved = false;
    overrideFormations = false;
    runFromFormation = false;
}

bool cPerson::hasRun() const { return moved; }

void cPerson::teleport(v3d* pos, v3d* vel, float t) {
    if (run) run->used = false;
    newRun->teleport(pos, vel, t);
    setNewRun();
}

void cPerson::syncToState() {
    debugTag();
    newRun->chopEnd(cSimClock::simTime);
    newRun->raiseStopTo(cSimClock::simTime);
    if (run) run->used = false;
}

void cPerson::syncToLiveTime(float liveTime) {
    cSimClock::simTime = liveTime;
    newRun->syncToLiveTime(liveTime);
    newRot->syncToLiveTime(liveTime);
}

namespace {
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
}  // namespace

const cPerson::Ends& cPerson::endsOf(std::uint32_t note) const {
    // Recent records are asked for most: searched from the newest.
    auto at = std::find_if(endsBefore.rbegin(), endsBefore.rend(), [note](const Ends& e) { return e.first <= note; });
    if (at == endsBefore.rend()) throw std::logic_error("cPerson: a record holds nothing");
    return *at;
}

void cPerson::noteEndsAt(float time, float editsFrom) {
    if (!newRun || !newRot) return;
    if (endsNotes.empty()) {
        noteEndsAfresh(time, std::min(time, editsFrom) - TAIL_MARGIN);
        return;
    }
    const float from = std::min(time, editsFrom) - TAIL_MARGIN;
    // Most records hold what the one before holds, which the marks tell
    // without reading a section: then only the time goes in.
    const Ends& last = endsBefore.back();
    if (planTailUnchanged(newRun->sections, newRun->sections.size(), from, last.tails.runTail, endsMarks.run) &&
        planTailUnchanged(newRot->sections, rotSectionsInUse(), from, last.tails.rotTail, endsMarks.rot) &&
        planTailUnchanged(indyList.sections, indyList.sections.size(), from, last.tails.indyTail, endsMarks.indy) &&
        sameBits(last.runStop, newRun->stop) && sameBits(last.rotStop, newRot->stop) &&
        sameBits(last.effort, effort)) {
        endsNotes.emplace_back(EndsNote{time, from});
        return;
    }
    noteEndsSince(time, from, last);
}

void cPerson::noteEndsAfresh(float time, float from) {
    EndsAt at;
    at.runInUse = newRun->sections.size();
    at.rotInUse = rotSectionsInUse();
    at.indyInUse = indyList.sections.size();
    at.runFirst = planTailStartMarked(newRun->sections, at.runInUse, from, endsMarks.run);
    at.rotFirst = planTailStartMarked(newRot->sections, at.rotInUse, from, endsMarks.rot);
    at.indyFirst = planTailStartMarked(indyList.sections, at.indyInUse, from, endsMarks.indy);
    noteChangedEnds(at, nullptr);
    endsNotes.emplace_back(EndsNote{time, from});
}

void cPerson::noteEndsSince(float time, float from, const Ends& last) {
    // Where each tail begins, and whether it is the last record's: read
    // only where the lists changed since that record was taken.
    EndsAt at;
    at.runInUse = newRun->sections.size();
    at.rotInUse = rotSectionsInUse();
    at.indyInUse = indyList.sections.size();
    at.runFirst =
        planTailStartSince(newRun->sections, at.runInUse, from, last.tails.runTail, endsMarks.run, at.runSame);
    at.rotFirst =
        planTailStartSince(newRot->sections, at.rotInUse, from, last.tails.rotTail, endsMarks.rot, at.rotSame);
    at.indyFirst =
        planTailStartSince(indyList.sections, at.indyInUse, from, last.tails.indyTail, endsMarks.indy, at.indySame);
    if (!at.runSame || !at.rotSame || !at.indySame || !sameBits(last.runStop, newRun->stop) ||
        !sameBits(last.rotStop, newRot->stop) || !sameBits(last.effort, effort))
        noteChangedEnds(at, &last);
    endsNotes.emplace_back(EndsNote{time, from});
}

void cPerson::noteChangedEnds(const EndsAt& at, const Ends* last) {
    const std::uint32_t number = endsNotesFirst + static_cast<std::uint32_t>(endsNotes.size());
    // Made in place: a push at the end leaves the last one where it is.
    Ends& ends = endsBefore.emplace_back();
    ends.first = number;
    ends.runStop = newRun->stop;
    ends.rotStop = newRot->stop;
    ends.effort = effort;
    // A tail found to be the last record's is that one's again.
    const EndsTails* before = last ? &last->tails : nullptr;
    ends.tails.runTail = at.runSame ? before->runTail
                                    : planTailAt(newRun->sections, at.runFirst, at.runInUse,
                                                 before ? &before->runTail : nullptr);
    ends.tails.rotTail = at.rotSame ? before->rotTail
                                    : planTailAt(newRot->sections, at.rotFirst, at.rotInUse,
                                                 before ? &before->rotTail : nullptr);
    ends.tails.indyTail = at.indySame ? before->indyTail
                                      : planTailAt(indyList.sections, at.indyFirst, at.indyInUse,
                                                   before ? &before->indyTail : nullptr);
}

void cPerson::forgetEndsBefore(float time) {
    endsNotesFirst += static_cast<std::uint32_t>(
        endsNotes.popFrontWhile([time](const EndsNote& e) { return e.time < time; }));
    // What holds only for records that went.
    if (endsNotes.empty()) {
        endsBefore.clear();
        return;
    }
    // The first contents go while the next ones hold for the first record
    // (walked by iterator: the queue's size and index are block arithmetic).
    for (;;) {
        auto next = endsBefore.begin();
        if (next == endsBefore.end() || ++next == endsBefore.end() || next->first > endsNotesFirst) break;
        endsBefore.pop_front();
    }
}

bool cPerson::rollBackTo(float time) {
    const std::size_t at = endsNotes.findFirst(0, [time](const EndsNote& e) { return e.time >= time; });
    if (at == endsNotes.size()) {
        syncToLiveTime(time);
        return false;
    }
    // Nothing at or after the time has happened yet: everything made later
    // goes, and what was planned before stays, be it before or after the time.
    cSimClock::simTime = time;
    endsMarks = EndsMarks{};
    const float from = endsNotes[at].from;
    const std::uint32_t number = endsNotesFirst + static_cast<std::uint32_t>(at);
    const Ends& ends = endsOf(number);
    restorePlanTail(newRun->sections, newRun->sections.size(), from, ends.tails.runTail);
    newRun->stop = ends.runStop;
    newRun->noteReordered();
    const std::size_t rotInUse =
        static_cast<std::size_t>(std::clamp(newRot->numSections, 0, static_cast<int>(newRot->sections.size())));
    restorePlanTail(newRot->sections, rotInUse, from, ends.tails.rotTail);
    newRot->numSections = static_cast<std::int32_t>(newRot->sections.size());
    newRot->stop = ends.rotStop;
    restorePlanTail(indyList.sections, indyList.sections.size(), from, ends.tails.indyTail);
    effort = ends.effort;
    // The records from that one on, and what only they held.
    endsNotes.truncate(at);
    while (!endsBefore.empty() && endsBefore.back().first >= number) endsBefore.pop_back();
    if (endsNotes.empty()) {
        endsBefore.clear();
        endsNotesFirst = 0;
    }
    if (newRun->sections.empty() || newRot->sections.empty() || indyList.sections.empty())
        throw std::logic_error("cPerson::rollBackTo: a rollback left a person without a section");
    return true;
}

void cPerson::sendAlert(alerts type, float liveTime) {
    cMatch* m = RunningEngine::simulatedMatch();
    if (!m) return;  // no match, nobody to tell
    const std::vector<cPerson*> persons = m->persons;
    for (cPerson* p : persons) p->alert(type, liveTime);
}

float cPerson::getRunStateInterval() const {
    if (run && run->used) return run->stop;
    return newRun->stop - cSimClock::simTime;
}

// ---- independent intervals ---------------------------------------------------------------

bool cPerson::isIndependent(float time) const { return getIndyType(time) != indyTypes::NONE; }

indyTypes cPerson::getIndyType(float time) const { return typeOf(indyList.sectionAt(time)); }

void cPerson::setIndependent(indyTypes type, float start, float end) {
    if (end == 0.0f) end = run ? run->stop : 0.0f;
    indyList.chopEnd(start);
    if (indyList.sections.empty() || type != typeOf(indyList.sections.back()))
        indyList.sections.push_back(makeRef<cIndySection>(cSimClock::simTime + start, type));
    indyList.sections.push_back(makeRef<cIndySection>(cSimClock::simTime + end, indyTypes::NONE));
}

void cPerson::purifyIndependent(float time) {
    const float end = indyList.sections.back()->t;
    if (run && run->used) {
        cRun::chopEnd(run, end - time);
        return;
    }
    // The absolute run is cut where his action ends, as the relative one is:
    // cut at the state's start it would lose the path the state planned up
    // to the next one, and the next state's runs would start from where he
    // stood a state ago.
    const float at = std::max(end, time);
    const bool shortened = at < newRun->stop;
    newRun->cutAt(at);
    if (!shortened) return;
    // What he was given for after it goes with the cut. Still moving there at
    // an even speed (or one changing too gently to bring him to rest, see
    // cutAt), he would go on at it until something plans him again,
    // through the boards over a long stoppage: he slows to a standstill.
    Ref<v3d> v = newRun->endVelocity();
    if (v->vx == 0.0f && v->vy == 0.0f) return;
    newRun->runToStandstill(std::max(maxiAccel, 1.0f));
    newRun->standStill(0.0f);
}

// ---- facing and ball queries ----------------------------------------------------------------

float cPerson::getRotationToFaceBall(float time, bool updateRotType) {
    cMatch& m = requireMatch("cPerson::getRotationToFaceBall");
    if (!m.ball) throw std::logic_error("cPerson::getRotationToFaceBall: the match has no ball yet");
    if (updateRotType) currRotationData.method = RotationMethod::BALL;
    Ref<v3d> here = getPosition(time);
    Ref<v3d> ball = m.ball->getPosition(time);
    Ref<v3d> d = v3d::sub(ball, here, true);
    // On top of the ball there is no direction to it: keep the facing.
    if (v3d::length(d) > 0.001f) return std::atan2(d->vx, -d->vy);
    return rot->angle(time);
}

float cPerson::getRotationFromVel(float time) {
    currRotationData.method = RotationMethod::VELOCITY;
    Ref<v3d> v = getVelocity(time);
    // Standing still: keep the facing there is.
    if (std::fabs(v->vx) < 1e-5f && std::fabs(v->vy) < 1e-5f) return rot->angle(time);
    return std::atan2(v->vx, -v->vy);
}

float cPerson::getRotationToFacePlayer(cPerson* player, float time) {
    currRotationData.method = RotationMethod::PLAYER;
    currRotationData.facingPlayer = player;
    Ref<v3d> here = getPosition(time);
    Ref<v3d> there = player->getPosition(time);
    Ref<v3d> d = v3d::sub(there, here, true);
    return std::atan2(d->vx, -d->vy);
}

Ref<v3d> cPerson::getBallPos(float time) {
    Ref<v3d> p = getPosition(time);
    p->vz = 1.0f;  // a held ball sits 1 m up
    return p;
}

Ref<v3d> cPerson::getBallVel(float time) { return getVelocity(time); }

void cPerson::debugTag() const {
    if (debugRotFlags > 0) cDebugMatch::tagBreaky();
}

float cPerson::standAt() const { return 0.0f; }

float cPerson::CalculatePlayerBlendTreePlaybackSpeed(float s) const {
    if (s <= -3.8f) return std::min(1.6f, s / -3.8f);
    if (s <= -2.0f) return std::min(1.35f, -0.5f * s);
    if (s <= -1.0f) return s < -1.2f ? 1.2f : -s;
    if (s <= -0.25f) return std::min(1.1f, -4.0f * s);
    if (s >= 8.0f) return std::min(1.35f, s / 8.0f);
    if (s >= 6.0f) return std::min(1.2f, s / 6.0f);
    if (s >= 3.0f) return std::min(1.15f, s / 3.0f);
    if (s >= 1.51f) return std::min(1.1f, s / 1.51f);
    if (s >= 0.3f) return std::min(1.1f, s / 0.3f);
    return 1.0f;
}

// ---- goal frames ------------------------------------------------------------------------------

cGoal* cPerson::goalInTheWay(v3d* p1, v3d* p2) const {
    if (p1->vx > kBeyondGoalLine || p2->vx > kBeyondGoalLine) {
        cGoal& g = requireMatch("cPerson: goal-frame test").goals[1];
        if (cRun::lineSegVAABB(p1, p2, g.goalAABBwhole)) return &g;
    }
    if (p1->vx < -kBeyondGoalLine || p2->vx < -kBeyondGoalLine) {
        cGoal& g = requireMatch("cPerson: goal-frame test").goals[0];
        if (cRun::lineSegVAABB(p1, p2, g.goalAABBwhole)) return &g;
    }
    return nullptr;
}

// Steers from start to end round one goal; leg(point, acceleration) adds one
// leg to the run being built. True when both ends lie inside the goal, where
// a single leg is all there is.
template <class Leg>
bool cPerson::routeAroundGoal(cGoal* goal, v3d* start, v3d* end, Leg leg) {
    Ref<v3d> p1 = v3d::clone(start);
    Ref<v3d> p2 = v3d::clone(end);
    const bool a = cRun::pointInsideAABB(p1, goal->goalAABB, 0.0f);
    const bool b = cRun::pointInsideAABB(p2, goal->goalAABB, 0.0f);
    const float sign = goal->sign;

    if (a && b) {
        leg(p2, maxiAccel);
        return true;
    }
    if (a) {
        // Out through the mouth first, at the person's own y.
        Ref<v3d> mouth = v3d::cache.Get(sign * 52.0f, p1->vy, 0.0f);
        leg(mouth, maxiAccel);
        p1 = v3d::clone(mouth);
    }

    if (b) {
        float c = sign3(p1->vy);
        if (std::fabs(p2->vy) > std::fabs(p1->vy)) c = sign3(p2->vy);
        // On the goal's centre line there is no side to pass the back net
        // by, and the corner picked without one leads through the net behind
        // the -x goal. Go by +1, as the engine's sign does for 0.
        if (c == 0.0f) c = 1.0f;
        // A target inside the net is kept clear of the back and side nets.
        if (sign > 0.0f) p2->vx = std::min(p2->vx, goal->goalAABBback[1].x - 0.1f);
        else p2->vx = std::max(p2->vx, goal->goalAABBback[0].x + 0.1f);
        p2->vy = std::max(p2->vy, goal->goalAABBside1[0].y + 0.1f);
        p2->vy = std::min(p2->vy, goal->goalAABBside0[1].y - 0.1f);

        for (int i = 0; i < kMaxDetourCorners; ++i) {
            const bool blocked = (cRun::lineSegVAABB(p1, p2, goal->goalAABBback) && sign * p1->vx > 52.0f) ||
                                 (cRun::lineSegVAABB(p1, p2, goal->goalAABBside0) && p1->vy > 0.0f) ||
                                 (cRun::lineSegVAABB(p1, p2, goal->goalAABBside1) && p1->vy < 0.0f);
            if (!blocked) break;
            const bool inFront = (sign > 0.0f && p1->vx < 52.0f) || (sign < 0.0f && p1->vx > -52.0f);
            const AABB* net;
            float side;
            if (inFront || std::fabs(p1->vy) > 3.66f) {
                if (p1->vy > 0.0f) {
                    net = &goal->goalAABBside0;
                    side = -sign;
                } else {
                    net = &goal->goalAABBside1;
                    side = sign;
                }
            } else {
                net = &goal->goalAABBback;
                side = -c;
            }
            const v2d corner = cRun::getAABBEdge(p1, p2, *net, side);
            leg(v3d::cache.Get(corner.x, corner.y, 0.0f), kDetourAccel);
            p1 = v3d::cache.Get(corner.x, corner.y, 0.0f);
        }
    } else {
        Ref<v3d> p0 = cRun::projectPointOutOfAABB(p1, goal->goalAABBwhole, -1, -1);
        int side = cRun::getAABBSide(p0, p2, goal->goalAABBwhole);
        // A path straight through the frame's centre has no side; without
        // one the corner picked would lead through the net. Go by +1, as the
        // engine's sign does for 0.
        if (side == 0) side = 1;
        p2 = cRun::projectPointOutOfAABB(p2, goal->goalAABBwhole, -1, -1);
        for (int i = 0; i < kMaxDetourCorners && cRun::lineSegVAABB(p0, p2, goal->goalAABBwhole); ++i) {
            const v2d corner = cRun::getAABBEdge(p0, p2, goal->goalAABBwhole, static_cast<float>(side));
            p0 = v3d::cache.Get(corner.x, corner.y, 0.0f);
            leg(v3d::clone(p0), kDetourAccel);
        }
    }
    leg(p2, kDetourAccel);
    return false;
}

// ---- relative builders ----------------------------------------------------------------------------

float cPerson::effortOf(v3d* vel, float maxSpeed) { return std::min(1.0f, v3d::length(vel) / maxSpeed); }

float cPerson::move(v3d* v, int transition, float exactSpeed, float time, float stopAtEnd, float accelMul) {
    if (moved) return 0.0f;
    startPosition->vz = 0.0f;
    v3d* p1 = startPosition;
    Ref<v3d> p2 = v3d::clone(v);
    p2->vz = 0.0f;

    // A detour is appended to the relative run from its end. A run that holds
    // no plan of this state yet is the one the state began with: its end is
    // still that of the state before, and read there his start was carried on
    // for that long (a keeper walking round his goal to the tunnel at half
    // time set off 50 m beyond it). Its sections stay too, and the detour's
    // came after them, so that for the first part of the state he followed
    // the old run's way (a player in the net was at his old run's end, far
    // up the pitch, for a frame). Like the straight move, the detour begins
    // where the state does, on a run of its own from there; the run the state
    // began with stays as it was, for removeRun.
    Ref<cRun> replaced;
    auto detourFromStateStart = [this, &replaced] {
        if (!run || run->used) return;
        replaced = run;
        run = makeRef<cRun>(v3d::clone(startPosition), v3d::clone(startVelocity), 0.0f);
    };
    Ref<cRun> built;
    if (transition < 1) {
        startPosition = v3d::cache.Get(v->vx, v->vy, 0.0f);
        built = makeRef<cRun>(startPosition, v3d::cache.Get(), 0.0f);
    } else if (transition == 1) {
        if (cGoal* goal = goalInTheWay(p1, p2)) {
            detourFromStateStart();
            built = avoidGoal(goal, p1, p2, exactSpeed, startVelocity);
        } else {
            built = cRun::moveTo(p1, p2, startVelocity, exactSpeed, maxiAccel * accelMul);
        }
        effort = std::min(1.0f, exactSpeed / maxiSpeed);
    } else {
        if (cGoal* goal = goalInTheWay(p1, p2)) {
            detourFromStateStart();
            built = avoidGoal(goal, p1, p2, exactSpeed, startVelocity);
            // The detour is stretched to take the time asked for; a run of no
            // length or a time that is not positive cannot be stretched.
            if (built->stop > 0.0f && time > 0.0f) cRun::scale(built, time / built->stop);
        } else {
            built = cRun::moveToTime(p1, p2, startVelocity, time, maxiAccel * accelMul);
        }
        effort = effortOf(built->sections[static_cast<std::size_t>(built->numSections - 1)]->vel, maxiSpeed);
    }

    oldRun = replaced ? replaced : run;
    run = built;
    moved = true;
    overrideFormations = false;
    runFromFormation = false;
    if (stopAtEnd > 0.0f) cRun::stopAtEnd(run, stopAtEnd);
    return run->stop == 0.0f ? 0.1f : run->stop;
}

float cPerson::appendRun(v3d* v, int transition, float exactSpeed, float time, float stopAtEnd, float accelMul) {
    return appendRun(v, transition, exactSpeed, time, stopAtEnd, accelMul, getIndyType(0.0f));
}

float cPerson::appendRun(v3d* v, int transition, float exactSpeed, float time, float /*stopAtEnd*/,
                         float /*accelMul*/, indyTypes busyNow) {
    assert(busyNow == getIndyType(0.0f) && "cPerson::appendRun: the busy type given is not the person's");
    if (busyNow != indyTypes::NONE) {
        // The new movement follows the person's own action.
        run = appendAvoidGoal(v, transition, exactSpeed, time - (run ? run->stop : 0.0f), 0.0f);
        return 0.0f;
    }
    if (oldRun) {
        run = oldRun;
        moved = false;
        overrideFormations = false;
        runFromFormation = false;
    }
    return move(v, transition, exactSpeed, time, 0.0f, 1.0f);
}

Ref<cRun> cPerson::appendAvoidGoal(v3d* v, int transition, float exactSpeed, float time, float /*acceleration*/) {
    startPosition->vz = 0.0f;
    Ref<v3d> p2 = v3d::clone(v);
    p2->vz = 0.0f;
    Ref<v3d> p1 = run ? getPosition(run->stop) : v3d::clone(startPosition);
    cGoal* goal = goalInTheWay(p1, p2);

    if (transition == 1) {
        if (goal) avoidGoal(goal, p1, p2, exactSpeed, startVelocity);
        else run = cRun::append(this, p2, exactSpeed, maxiAccel, 1, 1.0f);
    } else {
        const int k = run ? run->numSections : 0;
        if (goal) {
            avoidGoal(goal, p1, p2, exactSpeed, startVelocity);
            if (run && k < run->numSections) {
                const float span = run->stop - run->sections[static_cast<std::size_t>(k)]->t;
                if (span > 0.0f && time > 0.0f) cRun::scaleSections(run, time / span, k);
            }
        } else {
            run = cRun::append(this, p2, exactSpeed, 15.0f, 1, 1.0f);
        }
    }
    return run;
}

Ref<cRun> cPerson::avoidGoal(cGoal* goal, v3d* start, v3d* end, float /*speed*/, v3d* /*startVel*/) {
    auto leg = [this](v3d* point, float acc) { run = cRun::append(this, point, kDetourSpeed, acc, 1, 1.0f); };
    const bool bothInside = routeAroundGoal(goal, start, end, leg);
    if (!bothInside) rot = cRot::rotFromRun(this, rot->angle(0.0f), 5.0f);
    return run;
}

float cPerson::turnWithRun(float r) {
    rot = cRot::rotFromRun(this, rot->angle(0.0f), 5.0f);
    r = std::max(0.01f, r);
    // Short runs turn to their final facing within the run.
    if (r < 1.0f) rot = cRot::moveToTime(rot->angle(0.0f), rot->angle(r), rot->angvel(0.0f), r, 0, 30.0f, 60.0f);
    return r;
}

float cPerson::moveAndRotate(v3d* v, int transition, float exactSpeed, float time, float stopAtEnd, float accelMul) {
    return turnWithRun(move(v, transition, exactSpeed, time, stopAtEnd, accelMul));
}

float cPerson::moveToAndRotate(v3d* dest, float topSpeed, float finalSpeed) {
    const float r = finalSpeed < 0.0f ? moveTo(dest, topSpeed) : moveToX(dest, finalSpeed, topSpeed);
    return turnWithRun(r);
}

float cPerson::moveToTimeAndRotate(v3d* dest, float interval) { return turnWithRun(moveToTime(dest, interval)); }

float cPerson::runStandStill(float timeTaken) {
    if (!moved) setRun(cRun::standStill(startPosition, timeTaken));
    return timeTaken;
}

// ---- absolute builders ----------------------------------------------------------------------------

float cPerson::moveTo(v3d* pos, float topSpeed) {
    Ref<v3d> start = newRun->endPosition();
    float d;
    if (cGoal* goal = goalInTheWay(start, pos)) d = newAvoidGoal(goal, start, pos, topSpeed);
    else d = newRun->moveTo(pos, topSpeed, maxiAccel);
    setNewRun();
    updateEffort(topSpeed);
    return std::max(0.01f, d);
}

float cPerson::moveToX(v3d* pos, float endSpeed, float topSpeed) {
    Ref<v3d> start = newRun->endPosition();
    float d;
    if (cGoal* goal = goalInTheWay(start, pos)) d = newAvoidGoal(goal, start, pos, topSpeed);
    else d = newRun->moveToX(pos, endSpeed, topSpeed, maxiAccel);
    setNewRun();
    updateEffort(topSpeed);
    return std::max(0.01f, d);
}

float cPerson::moveToTime(v3d* pos, float time) {
    Ref<v3d> start = newRun->endPosition();
    float d;
    if (cGoal* goal = goalInTheWay(start, pos)) d = newAvoidGoal(goal, start, pos, 0.0f);
    else d = newRun->moveToTime(pos, time, maxiAccel);
    setNewRun();
    updateEffort(v3d::length(newRun->sections.back()->vel));
    return std::max(0.01f, d);
}

float cPerson::newAvoidGoal(cGoal* goal, v3d* start, v3d* end, float /*speed*/) {
    const float before = newRun->stop;
    auto leg = [this](v3d* point, float /*acc*/) { newRun->moveTo(point, kDetourSpeed, maxiAccel); };
    routeAroundGoal(goal, start, end, leg);
    return newRun->stop - before;
}

void cPerson::updateEffort(float speed) { effort = std::min(1.0f, effort + speed / maxiSpeed); }

float cPerson::standStill(float timeTaken) {
    newRun->standStill(timeTaken);
    setNewRun();
    return timeTaken;
}

float cPerson::runToPos(v3d* endPos, float speed, float dist) {
    Ref<v3d> here = newRun->position(0.0f);
    Ref<v3d> centre = dist > 0.0f ? v3d::distanceFrom(endPos, dist, here) : v3d::clone(endPos);
    Ref<v3d> vel = newRun->velocity(0.0f);
    if (v3d::dist(here, centre) < 0.9f && v3d::lengthSquared(vel) < 1.5f) {
        // Close enough and nearly still: stand a moment instead of shuffling.
        newRun->addSection(0.1f, here, v3d::cache.Get());
        return 0.1f;
    }
    return std::max(0.1f, newRun->moveToX(centre, 0.0f, speed == 0.0f ? 9.0f : speed, 9.0f));
}

float cPerson::headFor(v3d* pos, float interval, float speed) {
    if (interceptPointNew(pos, interval, 0.0f)) return moveToTime(pos, interval);
    const float r = moveTo(pos, speed);
    standStill(0.1f);
    return r;
}

cPerson::InterceptPointResult cPerson::interceptPoint(v3d* ballPos, float time, float tolerance, float interval,
                                                     v3d* pos, v3d* vel, bool showDebugLine) {
    return ME::interceptPoint(this, ballPos, time, tolerance, interval, pos, vel, showDebugLine);
}

cPerson::InterceptPointResult cPerson::interceptPointOld(v3d* ballPos, float time, float tolerance, float interval,
                                                        v3d* pos, v3d* vel, bool showDebugLine) {
    return ME::interceptPointOld(this, ballPos, time, tolerance, interval, pos, vel, showDebugLine);
}

bool cPerson::interceptPointNew(v3d* ballPos, float t, float tolerance) {
    Ref<v3d> p = newRun->endPosition();
    Ref<v3d> v = newRun->endVelocity();
    v3d::sub(interceptDiff, ballPos, p);
    interceptDiff->vz = 0.0f;
    const float D = v3d::length(interceptDiff);
    const float S = maxiSpeed;
    const float A = maxiAccel;
    if (D == 0.0f) return true;
    if (D * D > (S * t) * (S * t)) return false;

    const float u = std::min(S, v3d::dot(interceptDiff, v) / D);  // speed toward the target
    const float T1 = (S - u) / A;
    const float farthest = t <= T1 ? u * t + A * t * t / 2.0f
                                   : u * T1 + A * T1 * T1 / 2.0f + (t - T1) * (u + A * T1);
    if (D >= farthest + tolerance) return false;

    // Braking as hard as possible, then running back at top speed.
    float nearest = 0.0f;
    if (u > 0.0f) {
        const float T2 = (S + u) / A;
        nearest = t <= T2 ? u * t - A * t * t / 2.0f : u * T2 - A * T2 * T2 / 2.0f + (t - T2) * (u - A * T2);
    }
    return nearest - tolerance < D;
}

float cPerson::leavePitch(const std::string& type, int dirIndex) {
    const cPlaces& places = RunningEngine::places("cPerson::leavePitch");
    Ref<v3d> target;
    if (type == "tunnel") {
        target = places.tunnel();
    } else if (type == "bench") {
        if (dirIndex < 0 || dirIndex > 1) throw std::out_of_range("cPerson::leavePitch: the bench index is 0 or 1");
        if (places.bench[static_cast<std::size_t>(dirIndex)])
            target = v3d::clone(places.bench[static_cast<std::size_t>(dirIndex)]);
    } else if (type == "subEntrance") {
        if (!places.subEntrance.empty() && places.subEntrance[0]) target = v3d::clone(places.subEntrance[0]);
    } else {
        throw std::invalid_argument(
            "cPerson::leavePitch: the way off is \"tunnel\", \"bench\" or \"subEntrance\", not \"" + type + "\"");
    }
    if (!target) throw std::logic_error("cPerson::leavePitch: the place \"" + type + "\" is not set up");
    syncToState();
    // He stands there: nothing plans his run again, and a run is carried on
    // as it ends, so arriving at speed would carry him on out of the ground
    // for the rest of the match.
    const float t = moveTo(target, jogSpeed);
    standStill(0.1f);
    return t;
}

// ---- bending absolute sections away from the nets -----------------------------------------------------

namespace {

constexpr float kOpen = 100000.0f;

// Window [from, to] (from the section's start) in which s * (x0 + v t + a t^2 / 2 - side) > 0.
std::array<float, 2> beyondWindow(float x0, float v, float a, float s, float side) {
    const double c = static_cast<double>(s) * (static_cast<double>(x0) - side);
    const double b = static_cast<double>(s) * v;
    const double qa = static_cast<double>(s) * a / 2.0;
    // Sign changes of the quadratic after 0, in time order.
    double roots[2];
    int n = 0;
    if (qa == 0.0) {
        if (b != 0.0) {
            const double r = -c / b;
            if (r > 0.0) roots[n++] = r;
        }
    } else {
        const double disc = b * b - 4.0 * qa * c;
        if (disc > 0.0) {
            const double sq = std::sqrt(disc);
            double r0 = (-b - sq) / (2.0 * qa);
            double r1 = (-b + sq) / (2.0 * qa);
            if (r0 > r1) std::swap(r0, r1);
            if (r0 > 0.0) roots[n++] = r0;
            if (r1 > 0.0) roots[n++] = r1;
        }
    }
    const bool insideAtStart = c > 0.0;
    if (insideAtStart) return {-kOpen, n > 0 ? static_cast<float>(roots[0]) : kOpen};
    if (n == 0) return {kOpen, kOpen};  // never beyond
    return {static_cast<float>(roots[0]), n > 1 ? static_cast<float>(roots[1]) : kOpen};
}

}  // namespace

std::array<float, 4> cPerson::getGoalArcTimes(cRunSection* section, v3d* acc, float signX, float signY, float sideX,
                                              float sideY) {
    const std::array<float, 2> x = beyondWindow(section->pos->vx, section->vel->vx, acc->vx, signX, sideX);
    const std::array<float, 2> y = beyondWindow(section->pos->vy, section->vel->vy, acc->vy, signY, sideY);
    return {x[0], x[1], y[0], y[1]};
}

void cPerson::checkGoalArcs(int sectionStart, v3d* endPos) {
    cMatch& m = requireMatch("cPerson::checkGoalArcs");
    for (cGoal& goal : m.goals) checkGoalArcs1(sectionStart, &goal, endPos);
}

void cPerson::checkGoalArcs1(int sectionStart, cGoal* goalCollision, v3d* endPos) {
    const int n = newRun->sectionsCount();
    for (int i = std::max(0, sectionStart); i < n; ++i) {
        cRunSection* sec = newRun->sections[static_cast<std::size_t>(i)];
        const float duration =
            (i + 1 < n ? newRun->sections[static_cast<std::size_t>(i + 1)]->t : newRun->stop) - sec->t;
        if (!(duration > 0.0f)) continue;

        // Does the section, moved with acc, pass through a net within its duration?
        auto crossesNet = [&](v3d* acc) {
            for (const AABB& net : goalCollision->goalBoxes) {
                const std::array<float, 4> lo = getGoalArcTimes(sec, acc, 1.0f, 1.0f, net[1].x, net[1].y);
                const std::array<float, 4> hi = getGoalArcTimes(sec, acc, -1.0f, -1.0f, net[0].x, net[0].y);
                const float from = std::max({lo[0], hi[0], lo[2], hi[2], 0.0f});
                const float to = std::min({lo[1], hi[1], lo[3], hi[3], duration});
                if (from < to) return true;
            }
            return false;
        };
        if (!crossesNet(sec->acc)) continue;

        // Scale the part of the acceleration across the way to endPos.
        Ref<v3d> dir = v3d::sub(endPos, sec->pos, true);
        dir->vz = 0.0f;
        v3d::normalize(dir, false);
        const float along = v3d::dot(sec->acc, dir);
        Ref<v3d> alongAcc = v3d::scale(dir, along, true);
        Ref<v3d> across = v3d::sub(sec->acc, alongAcc, true);
        Ref<v3d> trial = v3d::cache.Get();
        float scale = 1.0f;
        float step = 0.5f;
        for (int k = 0; k < 4; ++k) {
            v3d::set(trial, alongAcc->vx + across->vx * scale, alongAcc->vy + across->vy * scale, 0.0f);
            scale += crossesNet(trial) ? -step : step;
            step *= 0.5f;
        }
        v3d::set(sec->acc, alongAcc->vx + across->vx * scale, alongAcc->vy + across->vy * scale, sec->acc->vz);
    }
}

}  // namespace ME
