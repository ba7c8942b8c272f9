#include "me/flow/cPersonEvent.h"
#include "me/pitch/cPerson.h"

#include "me/flow/cEvent.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cUpdater.h"
#include "me/pitch/cBall.h"
#include "me/player/cForm.h"
#include "me/player/cPlayer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <vector>

using namespace ME;

namespace {

Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }

void expectAt(v3d* v, float x, float y, float z, const char* what, float tol = 1e-4f) {
    ASSERT_TRUE(v) << what;
    EXPECT_NEAR(v->vx, x, tol) << what;
    EXPECT_NEAR(v->vy, y, tol) << what;
    EXPECT_NEAR(v->vz, z, tol) << what;
}

void expectSameRun(cRun* a, cRun* b) {
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->stop, b->stop);
    EXPECT_EQ(a->used, b->used);
    ASSERT_EQ(a->numSections, b->numSections);
    for (int i = 0; i < a->numSections; ++i) {
        const cRunSection& s = *a->sections[i];
        const cRunSection& t = *b->sections[i];
        EXPECT_EQ(s.t, t.t);
        EXPECT_EQ(s.pos->vx, t.pos->vx);
        EXPECT_EQ(s.pos->vy, t.pos->vy);
        EXPECT_EQ(s.vel->vx, t.vel->vx);
        EXPECT_EQ(s.vel->vy, t.vel->vy);
        EXPECT_EQ(s.acc->vx, t.acc->vx);
        EXPECT_EQ(s.acc->vy, t.acc->vy);
    }
}

void expectSameRot(cRot* a, cRot* b) {
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->stop, b->stop);
    ASSERT_EQ(a->numSections, b->numSections);
    for (int i = 0; i < a->numSections; ++i) {
        EXPECT_EQ(a->sections[i]->t, b->sections[i]->t);
        EXPECT_EQ(a->sections[i]->ang, b->sections[i]->ang);
        EXPECT_EQ(a->sections[i]->vel, b->sections[i]->vel);
        EXPECT_EQ(a->sections[i]->acc, b->sections[i]->acc);
    }
}

// Records the alerts it is told about, with the order across persons.
class AlertedPerson : public cPerson {
public:
    explicit AlertedPerson(std::vector<const cPerson*>* order_) : order(order_) {}
    void alert(alerts type, float liveTime) override {
        order->push_back(this);
        lastType = type;
        lastTime = liveTime;
    }
    std::vector<const cPerson*>* order;
    alerts lastType = alerts::NONE;
    float lastTime = -1.0f;
};

class CountingPerson : public cPerson {
public:
    void update(float time, cPersonEvent* ev) override {
        ++updates;
        lastTime = time;
        lastEvent = ev;
    }
    int updates = 0;
    float lastTime = -1.0f;
    cPersonEvent* lastEvent = nullptr;
};

class PersonTest : public ::testing::Test {
protected:
    void SetUp() override { cMatch::simTime = 0.0f; }
    void TearDown() override { cMatch::simTime = 0.0f; }

    cSoccerEngine engine{7, nullptr};
    cMatch& match = *engine.match;
};

}  // namespace

TEST_F(PersonTest, FreshPersonStandsAtTheOriginAndJoinsTheMatch) {
    const int before = cPerson::collisionCount;
    auto a = std::make_unique<cPerson>();
    auto b = std::make_unique<cPerson>();

    for (float t : {0.0f, 3.5f, 100.0f}) expectAt(a->getPosition(t), 0, 0, 0, "position");
    expectAt(a->getVelocity(2.0f), 0, 0, 0, "velocity");
    EXPECT_EQ(a->getIndyType(0.0f), indyTypes::NONE);
    EXPECT_FALSE(a->isIndependent(50.0f));
    EXPECT_EQ(a->getRotation(1.0f), 0.0f);
    expectAt(a->livePosition, 0, 0, -100, "live position");
    expectAt(a->liveVelocity, 0, 0, -100, "live velocity");
    EXPECT_FLOAT_EQ(a->maxiAccel, 10.0f);
    EXPECT_FLOAT_EQ(a->maxiSpeed, 9.1f);
    EXPECT_FLOAT_EQ(a->maxInterceptSpeed, 9.1f);
    EXPECT_FLOAT_EQ(a->walkSpeed, 2.0f);
    EXPECT_FLOAT_EQ(a->jogSpeed, 6.0f);
    EXPECT_FLOAT_EQ(a->sprintSpeed, 12.0f);
    EXPECT_FLOAT_EQ(a->walkRange, 4.0f);
    EXPECT_FLOAT_EQ(a->jogRange, 6.0f);
    EXPECT_FLOAT_EQ(a->collisionInfo.radius, 0.5f);
    EXPECT_EQ(a->collisionInfo.index, static_cast<float>(before));
    EXPECT_EQ(b->collisionInfo.index, static_cast<float>(before + 1));
    EXPECT_FALSE(a->hasRun());
    EXPECT_FALSE(a->oldRun);

    ASSERT_EQ(match.persons.size(), 2u);
    EXPECT_EQ(match.persons[0], a.get());
    EXPECT_EQ(match.persons[1], b.get());
    EXPECT_EQ(a->match, &match);
    a.reset();
    ASSERT_EQ(match.persons.size(), 1u);
    EXPECT_EQ(match.persons[0], b.get());
}

TEST_F(PersonTest, PersonOutlivingItsMatchIsLetGo) {
    auto p = std::make_unique<cPerson>();
    {
        cSoccerEngine other{8, nullptr};
        auto q = std::make_unique<cPerson>();
        EXPECT_EQ(q->match, other.match.get());
        other.match.reset();
        EXPECT_EQ(q->match, nullptr);
        EXPECT_THROW(q->getTeam(), std::logic_error);
    }
    // The first engine is gone from the static slot; nothing dangles either way.
    EXPECT_EQ(p->match, &match);
}

TEST_F(PersonTest, SaveLoadRoundTripsAndTheSavedRecordStaysIntact) {
    cPerson p;
    p.run = cRun::moveTo(V(0, 0), V(10, 5), V(1, 0), 6.0f, 10.0f);
    p.rot = cRot::moveTo(0.0f, 1.2f, 0.0f, 0.0f, 0, 3.0f, 30.0f);

    cPersonState saved;
    p.saveState(saved);
    ASSERT_TRUE(saved.run && saved.rot);
    EXPECT_NE(saved.run.get(), p.run.get());  // a copy, not the live run
    expectSameRun(saved.run, p.run);
    expectSameRot(saved.rot, p.rot);

    // Later changes to the live run do not reach the record.
    Ref<cRun> live = p.run;
    cRun::addSection(live, live->stop, V(10, 5), V(0, 0));
    live->stop += 2.0f;
    EXPECT_NE(saved.run->numSections, live->numSections);

    Ref<cRun> savedCopy = cRun::copy(saved.run);
    for (int round = 0; round < 2; ++round) {
        p.loadState(&saved);
        expectSameRun(p.run, savedCopy);
        expectSameRot(p.rot, saved.rot);
        // Extending what was loaded must not edit the history: it may be loaded again.
        cRun::addSection(p.run, p.run->stop, V(3, 3), V(0, 0));
        p.run->stop += 1.0f;
        p.rot->addSection(0.5f, 0.0f, 0.0f, p.rot->stop + 1.0f);
        expectSameRun(saved.run, savedCopy);
    }

    // Saving a freshly loaded state gives the same state again.
    p.loadState(&saved);
    cPersonState again;
    p.saveState(again);
    expectSameRun(again.run, saved.run);
    expectSameRot(again.rot, saved.rot);
}

// The run the last change replaced stays with the person from state to state
// and a later move may continue it in place; a rollback puts it back as the
// state it goes back to left it, a copy of the person's own.
TEST_F(PersonTest, ARollbackPutsBackTheRunTheLastChangeReplaced) {
    cPerson p;
    p.run = cRun::standStill(V(1, 1), 1.0f);
    p.oldRun = cRun::moveTo(V(0, 0), V(10, 5), V(0, 0), 6.0f, 10.0f);
    cPersonState saved;
    p.saveState(saved);
    const Ref<cRun> asSaved = cRun::copy(p.oldRun);
    // The abandoned future continues it.
    cRun::addSection(p.oldRun, p.oldRun->stop, V(10, 5), V(0, 0));
    p.oldRun->stop += 3.0f;
    p.loadState(&saved);
    EXPECT_NE(p.oldRun->stop, asSaved->stop);  // a load leaves it to the person
    for (int round = 0; round < 2; ++round) {
        p.restoreOldRun(&saved);
        expectSameRun(p.oldRun, asSaved);
        cRun::addSection(p.oldRun, p.oldRun->stop, V(2, 2), V(0, 0));
        p.oldRun->stop += 1.0f;
    }

    // It was the run itself: it comes back as the run, apart from it.
    p.oldRun = p.run;
    p.saveState(saved);
    p.oldRun = nullptr;
    p.loadState(&saved);
    p.restoreOldRun(&saved);
    ASSERT_TRUE(p.oldRun);
    EXPECT_NE(p.oldRun.get(), p.run.get());
    expectSameRun(p.oldRun, p.run);

    // None was replaced.
    p.oldRun = nullptr;
    p.saveState(saved);
    p.oldRun = cRun::standStill(V(3, 3), 1.0f);
    p.restoreOldRun(&saved);
    EXPECT_FALSE(p.oldRun);
}

// The run the last change replaced mostly stands through many states: its
// copy is kept once while it stands, and a new one is made when it changes
// or when its making drew a vector someone else still holds.
TEST_F(PersonTest, AReplacedRunThatStandsIsSavedOnceForTheStatesItStandsThrough) {
    v3d::cache.cache.clear();
    v3d::cache.cacheTotal = 0;
    cPerson p;
    p.run = cRun::standStill(V(1, 1), 1.0f);
    p.oldRun = cRun::moveTo(V(0, 0), V(10, 5), V(0, 0), 6.0f, 10.0f);
    cPersonState first, second, third, fourth;
    p.saveState(first);
    p.saveState(second);
    ASSERT_TRUE(first.oldRun);
    EXPECT_EQ(first.oldRun.get(), second.oldRun.get());
    expectSameRun(second.oldRun, p.oldRun);

    // It changes: the next state has a copy of its own, the earlier ones keep theirs.
    const Ref<cRun> asBefore = cRun::copy(p.oldRun);
    cRun::addSection(p.oldRun, p.oldRun->stop, V(10, 5), V(0, 0));
    p.oldRun->stop += 3.0f;
    p.saveState(third);
    EXPECT_NE(third.oldRun.get(), second.oldRun.get());
    expectSameRun(third.oldRun, p.oldRun);
    expectSameRun(second.oldRun, asBefore);

    // Released vectors still held elsewhere wait in the pool: the copy draws
    // them and shares them with their holders, so it is its own.
    std::vector<Ref<v3d>> held;
    for (int i = 0; i < 20; ++i) {
        held.push_back(makeRef<v3d>());
        v3d::cache.Add(held.back().get());
    }
    p.saveState(fourth);
    EXPECT_NE(fourth.oldRun.get(), third.oldRun.get());
    expectSameRun(fourth.oldRun, p.oldRun);
    bool drawsHeld = false;
    for (const Ref<cRunSection>& s : fourth.oldRun->sections)
        for (const Ref<v3d>& h : held) drawsHeld = drawsHeld || s->pos == h || s->vel == h || s->acc == h;
    EXPECT_TRUE(drawsHeld);

    // Each loads as the person held it.
    p.restoreOldRun(&second);
    expectSameRun(p.oldRun, asBefore);
    v3d::cache.cache.clear();
    v3d::cache.cacheTotal = 0;
}

// The records taken before event times keep each run of equal tails and
// ends once; a rollback to any record's time still puts back that record's
// lists, and dropping or rolling back records drops exactly what no record
// holds any more.
TEST_F(PersonTest, RollbackRecordsShareUnchangedTailsAndPutBackEachRecordsLists) {
    cPerson p;
    auto runTimes = [&p] {
        std::vector<float> ts;
        for (const auto& s : p.newRun->sections) ts.push_back(s->t);
        return ts;
    };
    auto rotTimes = [&p] {
        std::vector<float> ts;
        for (const auto& s : p.newRot->sections) ts.push_back(s->t);
        return ts;
    };
    std::vector<std::vector<float>> runAt, rotAt;
    auto note = [&](float t) {
        p.noteEnds(t);
        runAt.push_back(runTimes());
        rotAt.push_back(rotTimes());
    };
    note(2.0f);
    note(3.0f);  // nothing changed
    EXPECT_EQ(p.endsBefore.size(), 1u);
    p.newRun->addSection(6.0f, V(1, 0), V(0, 0));
    note(4.0f);
    note(5.0f);  // nothing changed
    EXPECT_EQ(p.endsBefore.size(), 2u);
    p.newRot->addSection(7.0f, 1.0f, 0.0f, 0.0f);
    note(6.0f);
    p.newRun->addSection(8.0f, V(2, 0), V(0, 0));
    note(7.0f);
    ASSERT_EQ(p.endsNotes.size(), 6u);
    ASSERT_EQ(p.endsBefore.size(), 4u);
    EXPECT_EQ(&p.endsOf(0), &p.endsOf(1));
    EXPECT_EQ(&p.endsOf(2), &p.endsOf(3));
    EXPECT_NE(&p.endsOf(3), &p.endsOf(4));

    // Back to the record at 6 s: the run sections made after it go.
    p.newRun->addSection(9.0f, V(3, 0), V(0, 0));
    ASSERT_TRUE(p.rollBackTo(5.5f));
    EXPECT_EQ(runTimes(), runAt[4]);
    EXPECT_EQ(rotTimes(), rotAt[4]);
    EXPECT_EQ(p.endsNotes.size(), 4u);
    EXPECT_EQ(p.endsBefore.size(), 2u);  // the tails of the records at 6 and 7 s went with them

    // Dropping the records before 3.5 s drops the tails only they named.
    p.forgetEndsBefore(3.5f);
    ASSERT_EQ(p.endsNotes.size(), 2u);
    EXPECT_EQ(p.endsBefore.size(), 1u);
    p.newRot->addSection(10.0f, 2.0f, 0.0f, 0.0f);
    note(8.0f);  // a new record after the rollback names new tails
    EXPECT_EQ(p.endsBefore.size(), 2u);
    ASSERT_TRUE(p.rollBackTo(4.0f));
    EXPECT_EQ(runTimes(), runAt[2]);
    EXPECT_EQ(rotTimes(), rotAt[2]);
    EXPECT_TRUE(p.endsNotes.empty());
    EXPECT_TRUE(p.endsBefore.empty());

    // With every record gone a new one starts afresh.
    note(9.0f);
    ASSERT_EQ(p.endsBefore.size(), 1u);
    p.forgetEndsBefore(100.0f);
    EXPECT_TRUE(p.endsNotes.empty());
    EXPECT_TRUE(p.endsBefore.empty());
    EXPECT_FALSE(p.rollBackTo(9.0f));
}

// Records whose lists are the same but whose ends or effort differ, if only
// in the sign of a zero, are kept apart: a rollback to each puts back its own.
TEST_F(PersonTest, RollbackRecordsKeepEndsAndEffortThatChangedAlone) {
    cPerson p;
    struct Step {
        float time, runStop, effort;
    };
    const Step steps[] = {{2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, -0.0f}, {4.0f, 0.0f, 0.5f}, {5.0f, 7.0f, 0.5f},
                          {6.0f, 7.0f, 0.5f}};
    for (const Step& s : steps) {
        p.newRun->stop = s.runStop;
        p.effort = s.effort;
        p.noteEnds(s.time);
    }
    EXPECT_EQ(p.endsNotes.size(), 5u);
    EXPECT_EQ(p.endsBefore.size(), 4u);  // the record at 6 s holds what the one at 5 s holds
    for (std::size_t i = std::size(steps); i-- > 0;) {
        p.newRun->stop = 99.0f;
        p.effort = 99.0f;
        ASSERT_TRUE(p.rollBackTo(steps[i].time - 0.5f)) << steps[i].time;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p.newRun->stop), std::bit_cast<std::uint32_t>(steps[i].runStop))
            << steps[i].time;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p.effort), std::bit_cast<std::uint32_t>(steps[i].effort))
            << steps[i].time;
        EXPECT_EQ(p.endsNotes.size(), i);
    }
    EXPECT_TRUE(p.endsBefore.empty());
}

// Many records in a row while the run, rotation and intervals are cut (never
// before a record's own time less the tails' margin) and appended to, some
// records dropped from the front and some rollbacks between: each rollback
// puts back the very sections, ends and effort of the record it goes to, also
// for the records taken after an earlier rollback.
TEST_F(PersonTest, RollbackRecordsPutBackEachRecordsListsThroughCutsAppendsAndRollbacks) {
    cPerson p;
    struct Lists {
        float time;
        std::vector<const void*> run, rot, indy;
        std::uint32_t runStop, rotStop, effort;
    };
    auto listsAt = [&p](float time) {
        Lists l{time, {}, {}, {}, std::bit_cast<std::uint32_t>(p.newRun->stop),
                std::bit_cast<std::uint32_t>(p.newRot->stop), std::bit_cast<std::uint32_t>(p.effort)};
        for (const auto& s : p.newRun->sections) l.run.push_back(s.get());
        for (int i = 0; i < p.newRot->numSections; ++i) l.rot.push_back(p.newRot->sections[i].get());
        for (const auto& s : p.indyList.sections) l.indy.push_back(s.get());
        return l;
    };
    std::mt19937 draw(9);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(draw); };
    std::deque<Lists> noted;
    float now = 1.0f;
    int rollbacks = 0;
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        switch (draw() % 12) {
            case 0: case 1: p.newRun->addSection(uniform(0.1f, 1.5f), V(now, 0), V(1, 0)); break;
            case 2: p.newRun->chopEnd(now + uniform(-0.9f, 2.0f)); break;
            case 3: p.newRot->addSection(uniform(0.1f, 1.0f), uniform(-1.0f, 1.0f), 0.0f, 0.0f); break;
            case 4: p.newRot->chopEnd(now + uniform(-0.9f, 2.0f)); break;
            case 5:
                p.indyList.sections.push_back(makeRef<cIndySection>(now + uniform(0.0f, 1.0f), indyTypes::SLIDING));
                break;
            case 6: p.indyList.chopEndAtTime(now + uniform(-0.9f, 1.0f)); break;
            case 7: p.effort = uniform(0.0f, 1.0f); break;
            case 8:
                if (noted.size() > 4 && draw() % 4 == 0) {
                    // Back to one of the last records.
                    const std::size_t k = noted.size() - 1 - draw() % 4;
                    ASSERT_TRUE(p.rollBackTo(noted[k].time));
                    const Lists back = listsAt(noted[k].time);
                    EXPECT_EQ(back.run, noted[k].run);
                    EXPECT_EQ(back.rot, noted[k].rot);
                    EXPECT_EQ(back.indy, noted[k].indy);
                    EXPECT_EQ(back.runStop, noted[k].runStop);
                    EXPECT_EQ(back.rotStop, noted[k].rotStop);
                    EXPECT_EQ(back.effort, noted[k].effort);
                    noted.erase(noted.begin() + static_cast<std::ptrdiff_t>(k), noted.end());
                    ASSERT_EQ(p.endsNotes.size(), noted.size());
                    ++rollbacks;
                }
                break;
            case 9:
                if (noted.size() > 40) {
                    p.forgetEndsBefore(noted[10].time);
                    noted.erase(noted.begin(), noted.begin() + 10);
                }
                break;
            default: break;
        }
        now += uniform(0.01f, 0.2f);
        noted.push_back(listsAt(now));
        p.noteEnds(now);
        ASSERT_EQ(p.endsNotes.size(), noted.size());
    }
    EXPECT_GT(rollbacks, 20);
    // Most records held what the one before held.
    EXPECT_LT(p.endsBefore.size(), p.endsNotes.size());
}

TEST_F(PersonTest, LoadWithoutAStateResetsRunAndRotation) {
    cPerson p;
    p.run = cRun::moveTo(V(4, 4), V(10, 5), V(0, 0), 6.0f, 10.0f);
    p.rot = cRot::constRot(1.0f, 0.5f, 2.0f);
    p.loadState(nullptr);
    ASSERT_TRUE(p.run);
    EXPECT_EQ(p.run->numSections, 1);
    EXPECT_EQ(p.run->stop, 0.0f);
    expectAt(p.run->sections[0]->pos, 0, 0, 0, "reset run position");
    expectAt(p.run->sections[0]->vel, 0, 0, 0, "reset run velocity");
    ASSERT_TRUE(p.rot);
    EXPECT_EQ(p.rot->numSections, 0);
    EXPECT_EQ(p.getRotation(1.0f), 0.0f);
}

TEST_F(PersonTest, SetRunOncePerStateAndRemoveRunRestores) {
    cPerson p;
    Ref<cRun> original = p.run;

    p.removeRun();  // nothing to go back to
    EXPECT_EQ(p.run.get(), original.get());
    EXPECT_FALSE(p.moved);

    p.overrideFormations = true;
    p.runFromFormation = true;
    Ref<cRun> first = cRun::standStill(V(1, 1), 2.0f);
    p.setRun(first);
    EXPECT_EQ(p.run.get(), first.get());
    EXPECT_EQ(p.oldRun.get(), original.get());
    EXPECT_TRUE(p.hasRun());
    EXPECT_FALSE(p.overrideFormations);
    EXPECT_FALSE(p.runFromFormation);

    p.setRun(cRun::standStill(V(2, 2), 2.0f));  // already moved this state
    EXPECT_EQ(p.run.get(), first.get());
    EXPECT_EQ(p.oldRun.get(), original.get());

    p.removeRun();
    EXPECT_EQ(p.run.get(), original.get());
    EXPECT_FALSE(p.moved);

    p.playerMoved(true, true);
    EXPECT_TRUE(p.moved);
    EXPECT_TRUE(p.overrideFormations);
}

TEST_F(PersonTest, IndependentIntervalsMergeAndEndWithNone) {
    cMatch::simTime = 10.0f;
    cPerson p;
    p.setIndependent(indyTypes::SLIDING, 0.0f, 1.2f);
    p.setIndependent(indyTypes::SLIDING, 1.2f, 2.0f);
    // First section, the one SLIDING interval from simTime, and its end.
    ASSERT_EQ(p.indyList.sections.size(), 3u);
    EXPECT_EQ(p.indyList.sections[1]->t, 10.0f);
    EXPECT_EQ(p.indyList.sections[2]->t, 12.0f);
    EXPECT_EQ(p.getIndyType(0.0f), indyTypes::SLIDING);
    EXPECT_EQ(p.getIndyType(1.9f), indyTypes::SLIDING);
    EXPECT_EQ(p.getIndyType(2.0f), indyTypes::NONE);
    EXPECT_EQ(p.getIndyType(-1.0f), indyTypes::NONE);

    // A different kind cuts in and is closed by its own NONE.
    p.setIndependent(indyTypes::FALLING, 1.0f, 3.0f);
    EXPECT_EQ(p.getIndyType(0.5f), indyTypes::SLIDING);
    EXPECT_EQ(p.getIndyType(1.0f), indyTypes::FALLING);
    EXPECT_EQ(p.getIndyType(3.0f), indyTypes::NONE);
    EXPECT_TRUE(p.isIndependent(2.5f));

    // An end of 0 means the end of the relative run.
    p.run = cRun::standStill(V(0, 0), 4.0f);
    p.setIndependent(indyTypes::DIVING, 0.5f, 0.0f);
    EXPECT_EQ(p.getIndyType(3.9f), indyTypes::DIVING);
    EXPECT_EQ(p.getIndyType(4.0f), indyTypes::NONE);
}

TEST_F(PersonTest, PurifyIndependentCutsTheRunThatIsInUse) {
    cMatch::simTime = 20.0f;
    cPerson p;
    p.run = cRun::moveToTime(V(0, 0), V(20, 0), V(0, 0), 4.0f, 10.0f);
    p.setIndependent(indyTypes::SLIDING, 0.0f, 3.0f);  // last section: NONE at 23
    p.purifyIndependent(20.5f);                          // relative cut at 23 - 20.5
    EXPECT_FLOAT_EQ(p.run->stop, 2.5f);

    p.run->used = false;  // absolute run then
    p.newRun->stop = 30.0f;
    p.purifyIndependent(25.0f);
    EXPECT_FLOAT_EQ(p.newRun->stop, 25.0f);
}

TEST_F(PersonTest, TimeSyncCutsOrExtendsTheAbsoluteMotion) {
    cPerson p;
    p.moveTo(V(20, 0), 6.0f);
    const float end = p.newRun->stop;
    ASSERT_GT(end, 2.0f);

    p.syncToLiveTime(1.0f);
    EXPECT_EQ(cMatch::simTime, 1.0f);
    EXPECT_FLOAT_EQ(p.newRun->stop, 1.0f);
    const float x1 = p.getPosition(0.0f)->vx;
    EXPECT_GT(x1, 0.0f);

    // Beyond the end the run is extended to the live time.
    p.syncToLiveTime(3.0f);
    EXPECT_FLOAT_EQ(p.newRun->stop, 3.0f);
    EXPECT_FLOAT_EQ(p.newRot->stop, 3.0f);

    // syncToState cuts at now, raises a short stop and drops the relative run.
    cMatch::simTime = 5.0f;
    p.run->used = true;
    p.syncToState();
    EXPECT_FLOAT_EQ(p.newRun->stop, 5.0f);
    EXPECT_FALSE(p.run->used);
    EXPECT_FLOAT_EQ(p.getRunStateInterval(), 0.0f);
    p.newRun->stop = 7.5f;
    EXPECT_FLOAT_EQ(p.getRunStateInterval(), 2.5f);
    p.run->used = true;
    p.run->stop = 1.25f;
    EXPECT_FLOAT_EQ(p.getRunStateInterval(), 1.25f);
}

TEST_F(PersonTest, TeleportJumpsAndMarksMoved) {
    cPerson p;
    p.runFromFormation = true;
    p.teleport(V(5, -3), nullptr, 0.5f);
    EXPECT_TRUE(p.moved);
    EXPECT_FALSE(p.runFromFormation);
    EXPECT_FALSE(p.run->used);
    EXPECT_FLOAT_EQ(p.newRun->stop, 0.5f);
    expectAt(p.getPosition(0.2f), 5, -3, 0, "teleported");
}

TEST_F(PersonTest, RollbackQueuesEventsOnlyForPersonsThatHadThem) {
    cPerson waiting;
    cPerson idle;
    waiting.moveTo(V(20, 0), 6.0f);
    idle.moveTo(V(-20, 0), 6.0f);
    match.updater->add(4.0f, cEvent::PERSON, &waiting, eventStates::RUN);
    match.updater->add(9.0f, cEvent::PERSON, &waiting, eventStates::NONE);
    match.updater->add(6.0f, cEvent::MATCH);

    cPerson::syncPersonsToTime(1.5f);

    EXPECT_EQ(cMatch::simTime, 1.5f);
    EXPECT_FLOAT_EQ(waiting.newRun->stop, 1.5f);
    EXPECT_FLOAT_EQ(idle.newRun->stop, 1.5f);
    int forWaiting = 0;
    int forIdle = 0;
    int matchEvents = 0;
    for (const Ref<cEvent>& ev : match.updater->events) {
        if (ev->type == cEvent::MATCH) ++matchEvents;
        auto* pe = dynamic_cast<cPersonEvent*>(ev.get());
        if (!pe) continue;
        if (pe->person == &waiting) {
            ++forWaiting;
            EXPECT_EQ(pe->time, 1.5f);
            EXPECT_EQ(pe->state, eventStates::NONE);
        }
        if (pe->person == &idle) ++forIdle;
    }
    EXPECT_EQ(forWaiting, 1);
    EXPECT_EQ(forIdle, 0);
    EXPECT_EQ(matchEvents, 1);
}

TEST_F(PersonTest, RollbackCutsAPlayersFormConfidenceAndIntervals) {
    cPlayer player;
    player.personType = personTypes::PLAYER;
    cMatch::simTime = 5.0f;
    player.form->adjust(1.0f, 1.0f, 0.0f);
    player.setIndependent(indyTypes::PASSING, 0.0f, 1.0f);  // 5 .. 6
    cMatch::simTime = 8.0f;
    player.form->adjust(1.0f, 1.0f, 0.0f);
    player.confidence->matchList.sections.push_back(makeRef<cConfidenceSection>(0.2f, 1, 0.0f));
    player.setIndependent(indyTypes::FALLING, 0.0f, 1.0f);  // 8 .. 9
    ASSERT_EQ(player.form->formList.sections.size(), 3u);

    cPerson::syncPersonsToTime(7.0f);

    EXPECT_EQ(player.form->formList.sections.size(), 2u);
    EXPECT_EQ(player.confidence->matchList.sections.size(), 1u);
    // The interval begun at 5 keeps its end; the one begun at 8 is gone.
    cMatch::simTime = 0.0f;
    EXPECT_EQ(player.getIndyType(5.5f), indyTypes::PASSING);
    EXPECT_EQ(player.getIndyType(6.0f), indyTypes::NONE);
    EXPECT_EQ(player.getIndyType(8.5f), indyTypes::NONE);
}

// The match event that makes a state prepares it from the state before, at
// that state's time: an action that ended during that state is cleared there,
// long before the new state's time. The record taken before that event reaches
// back to the earlier state's time, so a rollback to the new state gives the
// interval back whole, whatever the abandoned future cut and appended.
TEST_F(PersonTest, ARollbackPutsBackAnIntervalTheNextStateCutAtThePreviousStatesTime) {
    cPerson p;
    cMatch::simTime = 3.0f;
    p.setIndependent(indyTypes::PASSING, 0.0f, 3.5f);  // 3 .. 6.5
    p.moveTo(V(10, 0), 2.0f);
    const float runStop = p.newRun->stop;
    const int runSections = p.newRun->sectionsCount();
    // The state from 4 s to 10 s; the match event at 10 s makes the next one.
    cMatch::simTime = 9.9f;
    p.noteEnds(10.0f, 4.0f);
    // Its preparation, at 4 s: the interval and the absolute run end there.
    cMatch::simTime = 4.0f;
    p.indyList.chopEnd(0.0f);
    p.indyList.sections.push_back(makeRef<cIndySection>(4.0f, indyTypes::NONE));
    p.newRun->chopEnd(4.0f);
    // The abandoned future's own action at 10 s.
    cMatch::simTime = 10.0f;
    p.setIndependent(indyTypes::FALLING, 0.0f, 1.0f);
    p.moveTo(V(-5, 3), 4.0f);

    ASSERT_TRUE(p.rollBackTo(10.0f));

    EXPECT_EQ(p.newRun->stop, runStop);
    EXPECT_EQ(p.newRun->sectionsCount(), runSections);
    cMatch::simTime = 0.0f;
    EXPECT_EQ(p.getIndyType(5.0f), indyTypes::PASSING);
    EXPECT_EQ(p.getIndyType(6.5f), indyTypes::NONE);
    EXPECT_EQ(p.getIndyType(10.5f), indyTypes::NONE);
}

// The effort a person's moves build up stays with him from state to state
// until his side turns it into work done; a rollback puts back what he had
// built up before the time, not what the abandoned future's moves added.
TEST_F(PersonTest, ARollbackPutsBackTheEffortBuiltUpBeforeTheTime) {
    cPerson p;
    cMatch::simTime = 1.0f;
    p.moveTo(V(10, 0), 4.0f);  // an event between two states
    const float before = p.effort;
    ASSERT_GT(before, 0.0f);
    p.noteEnds(2.0f);
    cMatch::simTime = 2.0f;
    p.moveTo(V(20, 0), 8.0f);  // the abandoned future's
    p.noteEnds(3.0f);
    cMatch::simTime = 3.0f;
    p.effort = 0.0f;  // its work done
    p.moveTo(V(30, 0), 6.0f);
    ASSERT_NE(p.effort, before);

    ASSERT_TRUE(p.rollBackTo(2.0f));
    EXPECT_EQ(p.effort, before);
}

TEST_F(PersonTest, RollbackWithoutAMatchIsRefused) {
    cSoccerEngine* saved = cSoccerEngine::instance;
    cMatch* savedMatch = cMatch::instance;
    cSoccerEngine::instance = nullptr;
    cMatch::instance = nullptr;
    EXPECT_THROW(cPerson::syncPersonsToTime(1.0f), std::logic_error);
    cPerson::sendAlert(alerts::BALL_KICKED, 1.0f);  // nobody to tell: no effect
    cSoccerEngine::instance = saved;
    cMatch::instance = savedMatch;
}

TEST_F(PersonTest, PersonEventsActOnlyWhereTheMatchIsSimulated) {
    CountingPerson p;
    cMatch* savedMatch = cEvent::match;
    cEvent::match = &match;
    Ref<cPersonEvent> ev = makeRef<cPersonEvent>(3.25f, cEvent::PERSON, &p, eventStates::NONE);

    match.matchMode = cMatch::Mode::Client;  // states come from the server
    ev->update();
    EXPECT_EQ(cMatch::simTime, 3.25f);
    EXPECT_EQ(p.updates, 0);

    cMatch::simTime = 0.0f;
    match.matchMode = cMatch::Mode::Standalone;
    ev->update();
    EXPECT_EQ(cMatch::simTime, 3.25f);
    EXPECT_EQ(p.updates, 1);
    EXPECT_EQ(p.lastTime, 3.25f);
    EXPECT_EQ(p.lastEvent, ev.get());

    // The base person has nothing to do on its events.
    cPerson plain;
    Ref<cPersonEvent> quiet = makeRef<cPersonEvent>(4.0f, cEvent::PERSON, &plain, eventStates::NONE);
    quiet->update();
    EXPECT_EQ(cMatch::simTime, 4.0f);
    cEvent::match = savedMatch;
}

TEST_F(PersonTest, AlertsReachEveryPersonInListOrder) {
    std::vector<const cPerson*> order;
    AlertedPerson first(&order);
    cPerson plain;
    AlertedPerson second(&order);
    cPerson::sendAlert(alerts::BALL_KICKED, 12.5f);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], &first);
    EXPECT_EQ(order[1], &second);
    EXPECT_EQ(second.lastType, alerts::BALL_KICKED);
    EXPECT_EQ(second.lastTime, 12.5f);
}

TEST_F(PersonTest, FacingQueries) {
    cPerson p;
    p.rot = cRot::constRot(0.7f, 0.0f, 0.0f);
    // Standing: the facing there is, not 0.
    EXPECT_FLOAT_EQ(p.getRotationFromVel(0.0f), 0.7f);
    EXPECT_EQ(p.currRotationData.method, cPerson::RotationMethod::VELOCITY);

    p.newRun = makeRef<cNewRun>(V(0, 0), 0.0f);
    p.newRun->addSection(10.0f, V(0, 0), V(3, 0));  // running toward +x
    EXPECT_NEAR(p.getRotationFromVel(1.0f), std::atan2(1.0f, 0.0f), 1e-6f);

    cPerson other;
    other.teleport(V(0, 10), nullptr, 5.0f);  // toward +y: angle pi
    p.newRun = makeRef<cNewRun>(V(0, 0), 0.0f);
    p.newRun->addSection(5.0f, V(0, 0), V(0, 0));
    EXPECT_NEAR(std::fabs(p.getRotationToFacePlayer(&other, 1.0f)), 3.14159265f, 1e-5f);
    EXPECT_EQ(p.currRotationData.facingPlayer, &other);
    EXPECT_EQ(p.currRotationData.method, cPerson::RotationMethod::PLAYER);

    expectAt(other.getBallPos(1.0f), 0, 10, 1, "held ball");
    EXPECT_THROW(p.getRotationToFaceBall(0.0f, true), std::logic_error);  // the match has no ball yet

    cPerson::RotationData copy(p.currRotationData);
    p.currRotationData.yourGoal = true;
    cPerson::RotationData copy2(p.currRotationData);
    EXPECT_EQ(copy2.method, cPerson::RotationMethod::PLAYER);
    EXPECT_EQ(copy2.facingPlayer, &other);
    EXPECT_FALSE(copy2.yourGoal);  // how the facing was chosen, nothing more
}

TEST_F(PersonTest, FacesTheBallFromAnyHeight) {
    // A stand-alone ball: placing it needs no match clock.
    match.ball = std::make_unique<cBall>(nullptr);
    match.ball->move(V(0, 5, 0));
    cPerson p;
    p.rot = cRot::constRot(0.3f, 0.0f, 0.0f);
    EXPECT_NEAR(std::fabs(p.getRotationToFaceBall(0.0f, false)), 3.14159265f, 1e-5f);
    EXPECT_EQ(p.currRotationData.method, cPerson::RotationMethod::VELOCITY);
    p.getRotationToFaceBall(0.0f, true);
    EXPECT_EQ(p.currRotationData.method, cPerson::RotationMethod::BALL);
}

TEST(PersonPresentation, PlaybackRateCurve) {
    cPerson person;
    const cPerson* p = &person;
    struct Case {
        float speed, rate;
    };
    const Case cases[] = {{0.0f, 1.0f},        {0.2f, 1.0f},   {9.0f, 1.125f},         {12.0f, 1.35f},
                          {8.0f, 1.0f},        {7.0f, 7.0f / 6.0f}, {-5.0f, 5.0f / 3.8f}, {-10.0f, 1.6f},
                          {-1.2f, 1.2f},       {-1.5f, 1.2f},  {-3.0f, 1.35f},         {-2.5f, 1.25f},
                          {-0.5f, 1.1f},       {-0.26f, 1.04f}, {2.0f, 1.1f},          {0.3f, 1.0f},
                          {4.0f, 1.15f},       {1.0f, 1.1f}};
    for (const Case& c : cases)
        EXPECT_NEAR(p->CalculatePlayerBlendTreePlaybackSpeed(c.speed), c.rate, 1e-5f) << c.speed;
    EXPECT_EQ(person.standAt(), 0.0f);
}

TEST_F(PersonTest, PlayerReadsTheRelativeRunOnlyAfterTheAbsoluteOneEnds) {
    cPlayer player;
    player.playerNum = 9;
    EXPECT_EQ(player.getPlayerNum(), 9);
    player.newRun = makeRef<cNewRun>(V(1, 1), 0.0f);
    player.newRun->addSection(2.0f, V(1, 1), V(0, 0));  // stands at (1, 1) until 2
    player.run = cRun::moveToTime(V(0, 0), V(10, 0), V(0, 0), 4.0f, 10.0f);
    ASSERT_TRUE(player.run->used);
    expectAt(player.getPosition(1.0f), 1, 1, 0, "absolute run still running");
    EXPECT_GT(player.getPosition(3.0f)->vx, 1.5f);  // from the relative run
    player.run->used = false;
    expectAt(player.getPosition(3.0f), 1, 1, 0, "relative run not in use");
}
