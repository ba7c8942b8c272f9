// The tails of plan lists recorded for a rollback: putting one back leaves
// the list as it stood when it was taken, whatever was cut or appended since.
#include "me/geometry/PlanTail.h"

#include "me/geometry/cNewRot.h"
#include "me/geometry/cRotSection.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ME;

namespace {

std::vector<float> startsOf(const cNewRot& rot) {
    std::vector<float> t;
    for (const Ref<cRotSection>& s : rot.sections) t.push_back(s->t);
    return t;
}

// A rotation with sections from 0, 2 and 4 s that ends at 6 s.
Ref<cNewRot> rotation() {
    Ref<cNewRot> rot = makeRef<cNewRot>(0.0f, 0.0f);
    rot->addSection(2.0f, 0.0f, 0.0f, 0.0f);
    rot->addSection(2.0f, 0.5f, 0.0f, 0.0f);
    rot->addSection(2.0f, 1.0f, 0.0f, 0.0f);
    rot->sections.erase(rot->sections.begin());
    rot->numSections = 3;
    return rot;
}

void putBack(cNewRot& rot, float from, const PlanTail<cRotSection>& tail) {
    restorePlanTail(rot.sections, static_cast<std::size_t>(rot.numSections), from, tail);
    rot.numSections = static_cast<int>(rot.sections.size());
}

}  // namespace

TEST(PlanTail, PuttingATailBackUndoesWhatWasCutOrAppendedSince) {
    struct Case {
        const char* what;
        float from;           // where the tail begins
        float cutAt;          // later planning cuts the list here (none when negative)
        float appendFor;      // and then continues it from its end for this long
        std::vector<float> expected;
    };
    const std::vector<Case> cases = {
        // The rotation ended long before the time recorded: a later turn
        // continues it from its end, before the tail's time, and must go.
        {"appended after an end long before", 9.0f, -1.0f, 3.0f, {0.0f, 2.0f, 4.0f}},
        {"cut in the tail and continued", 3.0f, 3.5f, 1.0f, {0.0f, 2.0f, 4.0f}},
        {"a tail of the whole list", -1.0f, 1.0f, 2.0f, {0.0f, 2.0f, 4.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<cNewRot> rot = rotation();
        const PlanTail<cRotSection> tail =
            planTailFrom<cRotSection>(rot->sections, static_cast<std::size_t>(rot->numSections), c.from, nullptr);
        if (c.cutAt >= 0.0f) rot->chopEnd(c.cutAt);
        rot->addSection(c.appendFor, 2.0f, 0.0f, 0.0f);
        putBack(*rot, c.from, tail);
        EXPECT_EQ(startsOf(*rot), c.expected);
    }
}

TEST(PlanTail, ATailWhoseEntryBeforeItWasDroppedIsPutBackAtItsTime) {
    Ref<cNewRot> rot = rotation();
    const PlanTail<cRotSection> tail =
        planTailFrom<cRotSection>(rot->sections, static_cast<std::size_t>(rot->numSections), 3.0f, nullptr);
    // The old start of the list goes (as old sections are dropped), the entry
    // before the tail with it; a section is appended within the tail's time.
    rot->sections.erase(rot->sections.begin(), rot->sections.begin() + 2);
    rot->numSections = 1;
    rot->addSection(1.0f, 2.0f, 0.0f, 0.0f);
    putBack(*rot, 3.0f, tail);
    EXPECT_EQ(startsOf(*rot), (std::vector<float>{4.0f}));
}
