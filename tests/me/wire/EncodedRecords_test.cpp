// The writers that copy the bytes of run sections and flight pieces kept from
// the messages before: after every kind of change between two messages they
// write what the encoders write, with the same marks and kept values.
#include "me/wire/EncodedRecords.h"

#include "me/wire/CodecFuzzHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace ME;
using codec_fuzz::Harness;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Sections = std::vector<Ref<cRunSection>>;

// Each call builds fresh vectors whose values all follow from the three arguments, so two calls
// with the same arguments give different objects with equal values. For example section(0.5f,
// 9.0f, 3.25f) has position (9, 3.25, 0.7), velocity (-3.25, 9, 0) and acceleration (4.5, -0.25,
// 0), the same as the section the first test makes for k = 1.
Ref<cRunSection> section(float t, float x, float y) {
    return makeRef<cRunSection>(t, makeRef<v3d>(x, y, 0.7f), makeRef<v3d>(-y, x, 0.0f),
                                makeRef<v3d>(0.5f * x, -0.25f, 0.0f));
}

// Each step changes the list, or what it holds, before the next message.
struct RunStep {
    const char* what;
    // The changes add up: a step gets the list as the step before left it, so the indexes it uses
    // depend on the order of the steps.
    std::function<void(Sections&)> change;
};

// Two harnesses write the same sections. plain goes through the encoders, kept through the
// overloads that also take a store. first and person live for the whole test, so each message
// meets what the last one left in them.
TEST(EncodedRecords, RunWindowsWriteWhatTheEncoderWritesAfterEveryChange) {
    Harness kept;
    Harness plain;
    EncodedRecords::Person person;
    EncodedRecords::RunSection first;
    Sections run;
    for (int k = 0; k < 8; ++k) run.push_back(section(0.5f * k, 10.0f - k, 3.25f * k));
    const std::vector<RunStep> steps = {
        {"the first message", [](Sections&) {}},
        {"nothing changed", [](Sections&) {}},
        {"a position written in place", [](Sections& s) { s[3]->pos->vx = 11.0f; }},
        {"a time written in place", [](Sections& s) { s[5]->t = 2.625f; }},
        {"an acceleration's sign of zero", [](Sections& s) { s[4]->acc->vy = -0.0f; }},
        {"a height only (not sent)", [](Sections& s) { s[2]->pos->vz = 9.0f; }},
        {"a vector replaced", [](Sections& s) { s[6]->vel = makeRef<v3d>(-1.0f, 2.0f, 0.0f); }},
        {"a section replaced by one of other values", [](Sections& s) { s[2] = section(1.0f, -50.0f, 60.0f); }},
        {"a section replaced by one of the same values", [](Sections& s) { s[1] = section(0.5f, 9.0f, 3.25f); }},
        {"the front dropped, new ones at the back",
         [](Sections& s) {
             // Two go and two come, so the list still has eight sections, but each one that stays
             // is now two places nearer the front. The NaN and the -1e9 try values far outside the
             // usual range; the next step cuts them off again.
             s.erase(s.begin(), s.begin() + 2);
             s.push_back(section(9.0f, 1.0f, 1.0f));
             s.push_back(section(9.5f, std::nanf(""), -1e9f));
         }},
        {"the back cut", [](Sections& s) { s.resize(5); }},
        {"two swapped", [](Sections& s) { std::swap(s[1], s[3]); }},
        {"the marks taken back", [](Sections& s) {
             for (auto& x : s) x->sentToClients = false;
         }},
    };
    for (const RunStep& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(run);
        // The step before left the sections marked as sent, so the marks are cleared for this
        // message to start from unsent ones.
        for (auto& x : run) x->sentToClients = false;
        plain.beginSquish();
        // The front section is written alone and kept in first, the rest as one window kept in
        // person. This needs a list that is not empty; the shortest one the steps leave has five
        // sections.
        plain.squishNewSection(run[0]);
        plain.squishNewSections(run.data() + 1, run.size() - 1);
        kept.beginSquish();
        kept.squishNewSection(run[0], first);
        kept.squishNewSections(run.data() + 1, run.size() - 1, person);
        EXPECT_EQ(kept.squishList, plain.squishList);
        EXPECT_EQ(kept.floatBytes, plain.floatBytes);
        for (std::size_t k = 0; k < run.size(); ++k) EXPECT_TRUE(run[k]->sentToClients) << k;
    }
    // A missing vector writes what the encoder writes before it throws, and
    // nothing kept is taken for the window after it is mended.
    run[2]->acc = nullptr;
    plain.beginSquish();
    kept.beginSquish();
    // Here the whole run is the window, so it starts one section earlier than the windows of the
    // steps did.
    EXPECT_THROW(plain.squishNewSections(run.data(), run.size()), std::logic_error);
    EXPECT_THROW(kept.squishNewSections(run.data(), run.size(), person), std::logic_error);
    EXPECT_EQ(kept.squishList, plain.squishList);
    run[2]->acc = makeRef<v3d>(4.0f, 4.0f, 0.0f);
    // Both start a new message, as the new window would otherwise follow the bytes left by the
    // writing that threw.
    plain.beginSquish();
    kept.beginSquish();
    plain.squishNewSections(run.data(), run.size());
    kept.squishNewSections(run.data(), run.size(), person);
    EXPECT_EQ(kept.squishList, plain.squishList);
}

// A run whose front is dropped a few sections at a time, message after
// message, while new ones come at the back: the window's start passes the
// kept entries many times over the point where the passed ones are let go of,
// and every window is written as the encoder writes it. A window that shrinks,
// grows again and starts at a section never kept is written so too.
TEST(EncodedRecords, ARunWindowSlidingOverManyMessagesWritesWhatTheEncoderWrites) {
    Harness kept;
    Harness plain;
    EncodedRecords::Person person;
    Sections run;
    for (int k = 0; k < 12; ++k) run.push_back(section(0.25f * k, 1.0f * k, -2.0f * k));
    int next = 12;
    for (int message = 0; message < 120; ++message) {
        SCOPED_TRACE(message);
        // The limit of size() - 1 leaves at least one section, so the window is never empty.
        const int drop = std::min(message % 4, static_cast<int>(run.size()) - 1);
        run.erase(run.begin(), run.begin() + drop);
        // As many sections come as went, and one more on every seventh message: message 7 drops 3
        // and adds 4. next counts on over the messages, so a section added here has a later time
        // than those added before it.
        for (int k = 0; k < drop + (message % 7 == 0 ? 1 : 0); ++k, ++next)
            run.push_back(section(0.25f * next, 1.0f * next, -2.0f * next));
        // Happens on messages 5, 16, 27 and so on, if the list is long enough. On message 5 it
        // goes from 13 sections to 6.
        if (message % 11 == 5 && run.size() > 8) run.resize(run.size() / 2);
        // Happens on messages 6, 19, 32 and so on, and puts the start of the window before the
        // sections kept so far.
        if (message % 13 == 6) run.insert(run.begin(), section(-1.0f, 3.0f, 4.0f));
        if (message % 17 == 3) run[run.size() / 2]->vel->vy += 1.0f;
        for (auto& x : run) x->sentToClients = false;
        plain.beginSquish();
        plain.squishNewSections(run.data(), run.size());
        kept.beginSquish();
        kept.squishNewSections(run.data(), run.size(), person);
        ASSERT_EQ(kept.squishList, plain.squishList);
        ASSERT_EQ(kept.floatBytes, plain.floatBytes);
        // windowFrom is the place in person.window where the entries still in use start. It may
        // not pass the end, the passed entries before it may not pile up over the messages, and
        // those from it on must cover at least the run just written.
        ASSERT_LE(person.windowFrom, person.window.size());
        ASSERT_LT(person.windowFrom, EncodedRecords::WINDOW_PASSED_KEPT);
        ASSERT_GE(person.window.size() - person.windowFrom, run.size());
    }
}

// The position, velocity and force of a section all shift with k, so no two sections of a piece
// are alike. A NaN given as z reaches the kick position and the position of every section.
Ref<p3d> piece(float t, int sections, float z) {
    Ref<p3d> p = makeRef<p3d>(makeRef<v3d>(-20.25f, 5.5f, z), makeRef<v3d>(12.0625f, -3.5f, 4.0f));
    p->friction = 0.3f;
    p->airFriction = 0.05f;
    p->t = t;
    for (int k = 0; k < sections; ++k)
        p->sections.push_back(makeRef<cCurveSection>(0.5f * k, makeRef<v3d>(-20.25f + k, 5.5f, z + k),
                                                     makeRef<v3d>(12.0625f, -3.5f, 4.0f - k),
                                                     makeRef<v3d>(0.0f, 0.0f, -9.81f + k)));
    return p;
}

using Flight = std::vector<Ref<p3d>>;

struct FlightStep {
    const char* what;
    // The harness is passed as well because the step that sets a holder takes the player from it.
    std::function<void(Flight&, Harness&)> change;
};

TEST(EncodedRecords, FlightPiecesWriteWhatTheEncoderWritesAfterEveryChange) {
    Harness kept;
    Harness plain;
    Flight flight = {piece(1.0f, 3, 0.5f), piece(2.0f, 0, 0.0f), piece(3.0f, 2, 1.5f), piece(4.0f, 4, 0.25f)};
    const std::vector<FlightStep> steps = {
        {"the first message", [](Flight&, Harness&) {}},
        {"nothing changed", [](Flight&, Harness&) {}},
        {"a section's force written in place", [](Flight& f, Harness&) { f[2]->sections[1]->force->vz = -3.0f; }},
        {"a kick position's height", [](Flight& f, Harness&) { f[0]->kickPosition->vz = -0.0f; }},
        {"the frictions", [](Flight& f, Harness&) { f[3]->airFriction = 0.07f; }},
        {"the piece's time", [](Flight& f, Harness&) { f[1]->t = 2.5f; }},
        {"the end chopped", [](Flight& f, Harness&) { f[3]->sections.pop_back(); }},
        {"a section added", [](Flight& f, Harness&) { f[1]->sections.push_back(piece(0, 1, 2.0f)->sections[0]); }},
        {"a section replaced by one of the same values",
         [](Flight& f, Harness&) {
             // All three vectors are rebuilt from their numbers, so the pointers differ but no
             // value does. s refers to the section being replaced, so it may not be used after the
             // assignment.
             const cCurveSection& s = *f[0]->sections[1];
             f[0]->sections[1] = makeRef<cCurveSection>(s.t, makeRef<v3d>(s.pos->vx, s.pos->vy, s.pos->vz),
                                                        makeRef<v3d>(s.vel->vx, s.vel->vy, s.vel->vz),
                                                        makeRef<v3d>(s.force->vx, s.force->vy, s.force->vz));
         }},
        {"a holder taken", [](Flight& f, Harness& h) { f[2]->player = h.player(TeamID::AWAY, 7); }},
        {"the front dropped, a new piece at the back",
         [](Flight& f, Harness&) {
             // Every piece that stays moves one index down, so f[1] in the later steps is the
             // piece that started at index 2 and has taken a holder since.
             f.erase(f.begin());
             f.push_back(piece(5.0f, 3, std::nanf("")));
         }},
        {"the back dropped", [](Flight& f, Harness&) { f.pop_back(); }},
        {"a piece replaced in the middle", [](Flight& f, Harness&) { f[1] = piece(3.0f, 2, 1.75f); }},
        {"a vector replaced by a far one",
         [](Flight& f, Harness&) { f[0]->kickVelocity = makeRef<v3d>(1e9f, -std::numeric_limits<float>::infinity(), 2.0f); }},
    };
    for (const FlightStep& step : steps) {
        SCOPED_TRACE(step.what);
        // Both harnesses know the same players; a holder is one of plain's own.
        step.change(flight, plain);
        for (auto& p : flight)
            for (auto& s : p->sections) s->sentToClients = false;
        plain.beginSquish();
        // Both harnesses get the same content here, so that a difference after writing comes from
        // the writers.
        plain.shortBytes = {7, 7};
        for (auto& p : flight) plain.squishP3D(p);
        const auto plainCount = plain.squishIdx;
        // The encoder has just marked these sections. Clearing the marks again means that those
        // checked at the end of the step were set by the kept writer.
        for (auto& p : flight)
            for (auto& s : p->sections) s->sentToClients = false;
        kept.beginSquish();
        kept.shortBytes = {7, 7};
        // The pieces of one message go between startFlight and finishFlight in list order. What is
        // kept lives in kept.encoded and lasts from step to step.
        kept.encoded.startFlight();
        for (auto& p : flight) kept.squishKeptP3D(p);
        kept.encoded.finishFlight();
        EXPECT_EQ(kept.squishList, plain.squishList);
        EXPECT_EQ(kept.floatBytes, plain.floatBytes);
        EXPECT_EQ(kept.shortBytes, plain.shortBytes);
        EXPECT_EQ(kept.squishIdx, plainCount);
        for (auto& p : flight)
            for (auto& s : p->sections) EXPECT_TRUE(s->sentToClients);
    }
    // A piece the format refuses is refused as the encoder refuses it.
    flight[0]->sections[0]->vel = nullptr;
    // flight[0] is by now the piece that began without sections; it has a sections[0] only because
    // an earlier step added one.
    plain.beginSquish();
    kept.beginSquish();
    kept.encoded.startFlight();
    EXPECT_THROW(plain.squishP3D(flight[0]), std::logic_error);
    EXPECT_THROW(kept.squishKeptP3D(flight[0]), std::logic_error);
    EXPECT_EQ(kept.squishList, plain.squishList);
}

}  // namespace
