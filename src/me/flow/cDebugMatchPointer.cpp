// The developer's pointer tools that act on the running match: tagging and
// dragging players, and the drawings of one frame. They read the pointer
// the hosting scene handed over (`cDebugMatch::pointer`) and change nothing
// of the simulation but the dragged player's debug position override.
#include "me/geometry/cDebugMatch.h"

#include "me/flow/cMatch.h"
#include "me/geometry/cRot.h"
#include "me/pitch/RunningEngine.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

namespace ME {

namespace {

constexpr float kArrowLength = 1.5f;  // m of a facing arrow
constexpr int kTestArcSteps = 20;     // segments of each drawing of the test run

// An absolute run's path from the state time to its stop in equal segments,
// the colours alternating by section.
void drawNewRun(cNewRun& run, const DebugLineRecorder::Colour& colour0, const DebugLineRecorder::Colour& colour1) {
    const float length = run.stop - cMatch::simTime;
    if (!(length > 0.0f)) return;
    auto sectionAt = [&run](float t) {
        int index = 0;
        for (std::size_t i = 0; i < run.sections.size(); ++i)
            if (run.sections[i]->t <= cMatch::simTime + t) index = static_cast<int>(i);
        return index;
    };
    Ref<v3d> from = run.position(0.0f);
    for (int i = 1; i <= kTestArcSteps; ++i) {
        const float t0 = length * static_cast<float>(i - 1) / kTestArcSteps;
        const float t1 = length * static_cast<float>(i) / kTestArcSteps;
        Ref<v3d> to = run.position(t1);
        cDebugMatch::debugDrawLine(cDebugMatch::toDrawCoords(from), cDebugMatch::toDrawCoords(to),
                                   sectionAt(t0) % 2 != 0 ? colour1 : colour0, 1);
        from = to;
    }
}

// The player of the running match, or none when he is no longer in it.
cPlayer* stillPlaying(cMatch* m, cPlayer* p) {
    if (!m || !p) return nullptr;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [pos, q] : m->team(side)->teamPos)
            if (q == p) return p;
    return nullptr;
}

cPlayer* nearestTo(cMatch* m, v3d* point, float liveTime) {
    return m->findNearestPlayer(point, liveTime - cMatch::simTime)[0];
}

}  // namespace

void cDebugMatch::tagPlayer(float liveTime) {
    cMatch* m = RunningEngine::match();
    taggedPlayer = stillPlaying(m, taggedPlayer);
    if (!m || !pointer.shift) return;
    if (Ref<v3d> p = getClickPos(pointer.pressed)) taggedPlayer = nearestTo(m, p, liveTime);
}

void cDebugMatch::dragPlayer(float liveTime) {
    cMatch* m = RunningEngine::match();
    draggedPlayer = stillPlaying(m, draggedPlayer);
    if (!m) return;
    if (!(pointer.shift && pointer.held)) {
        if (draggedPlayer) draggedPlayer->debugPositionHack = false;
        return;
    }
    Ref<v3d> p = getClickPos(true);
    if (!p) return;
    if (pointer.pressed || !draggedPlayer) {
        if (draggedPlayer) draggedPlayer->debugPositionHack = false;
        draggedPlayer = nearestTo(m, p, liveTime);
    }
    if (!draggedPlayer) return;
    draggedPlayer->debugPositionHack = true;
    draggedPlayer->debugPositionHackPos = p;
}

void cDebugMatch::testGoalArc() {
    cPlayer* p = stillPlaying(RunningEngine::match(), taggedPlayer);
    if (!p || !greenTarget || !redTarget) return;
    const Ref<cNewRun> kept = p->newRun;
    // The test run sets off from the green target with the player's velocity
    // at the state time, so that it may curve through a net.
    const Ref<v3d> velocity = kept ? kept->velocity(0.0f) : makeRef<v3d>(0.0f, 0.0f, 0.0f);
    p->newRun = makeRef<cNewRun>(makeRef<v3d>(greenTarget->vx, greenTarget->vy, 0.0f), cMatch::simTime);
    p->newRun->sections[0]->vel = makeRef<v3d>(velocity->vx, velocity->vy, 0.0f);
    p->newRun->moveTo(makeRef<v3d>(redTarget->vx, redTarget->vy, 0.0f), cNewRun::jogSpeed, p->maxiAccel);
    drawNewRun(*p->newRun, DebugLineRecorder::GREEN, DebugLineRecorder::WHITE);
    p->checkGoalArcs(0, makeRef<v3d>(redTarget->vx, redTarget->vy, 0.0f));
    drawNewRun(*p->newRun, DebugLineRecorder::RED, DebugLineRecorder::BLUE);
    p->newRun = kept;
}

void cDebugMatch::update(float liveTime) {
    tagPlayer(liveTime);
    dragPlayer(liveTime);
    cMatch* m = RunningEngine::match();
    if (!m) return;
    const float t = liveTime - cMatch::simTime;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [pos, p] : m->team(side)->teamPos) {
            Ref<v3d> at = p->getPosition(t);
            if (p->isIndependent(t)) debugSquare(at, DebugLineRecorder::RED);
            if (p->rot) {
                Ref<v3d> facing = cRot::angleToVector(p->rot->angle(t));
                Ref<v3d> tip = makeRef<v3d>(at->vx + facing->vx * kArrowLength, at->vy + facing->vy * kArrowLength, 0.0f);
                debugDrawLine(toDrawCoords(at), toDrawCoords(tip), DebugLineRecorder::BLUE, 1);
            }
        }
    if (cPlayer* tagged = stillPlaying(m, taggedPlayer)) debugCross(tagged->getPosition(t), DebugLineRecorder::WHITE);
}

}  // namespace ME
