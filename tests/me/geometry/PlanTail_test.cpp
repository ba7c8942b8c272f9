// The recorded tails of plan lists: what a tail takes, when it shares the
// record before it, and that putting one back gives the list as it was.
#include "me/geometry/PlanTail.h"

#include "me/geometry/cMatchList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ME;

namespace {

using List = std::vector<Ref<cMatchSection>>;

List sectionsAt(std::initializer_list<float> starts) {
    List l;
    for (float t : starts) l.push_back(makeRef<cMatchSection>(t));
    return l;
}

std::vector<const cMatchSection*> objects(const List& l) {
    std::vector<const cMatchSection*> out;
    for (const Ref<cMatchSection>& s : l) out.push_back(s.get());
    return out;
}

}  // namespace

TEST(PlanTail, TakesTheEntriesInUseFromItsTimeOn) {
    const List l = sectionsAt({0.0f, 1.0f, 2.0f, 3.0f, 4.0f});
    const PlanTail<cMatchSection> tail = planTailFrom<cMatchSection>(l, 4, 2.0f, nullptr);
    ASSERT_TRUE(tail);
    EXPECT_EQ(objects(tail->sections), (std::vector<const cMatchSection*>{l[2].get(), l[3].get()}));
    // Nothing from the time on among those in use: no tail at all.
    EXPECT_FALSE(planTailFrom<cMatchSection>(l, 2, 2.0f, nullptr));
    EXPECT_FALSE(planTailFrom<cMatchSection>(l, 5, 4.5f, nullptr));
}

TEST(PlanTail, AnUnchangedTailSharesTheRecordBefore) {
    List l = sectionsAt({0.0f, 1.0f, 2.0f});
    const PlanTail<cMatchSection> first = planTailFrom<cMatchSection>(l, l.size(), 0.5f, nullptr);
    // The same objects from a later time on: shared.
    const PlanTail<cMatchSection> same = planTailFrom<cMatchSection>(l, l.size(), 0.8f, &first);
    EXPECT_EQ(same.get(), first.get());
    // A section appended, or one replaced by another at the same time: a new tail.
    l.push_back(makeRef<cMatchSection>(3.0f));
    const PlanTail<cMatchSection> longer = planTailFrom<cMatchSection>(l, l.size(), 0.8f, &first);
    EXPECT_NE(longer.get(), first.get());
    EXPECT_EQ(longer->sections.size(), 3u);
    l.back() = makeRef<cMatchSection>(3.0f);
    const PlanTail<cMatchSection> replaced = planTailFrom<cMatchSection>(l, l.size(), 0.8f, &longer);
    EXPECT_NE(replaced.get(), longer.get());
    EXPECT_EQ(replaced->sections.back().get(), l.back().get());
    // The record before the first one: none, as for an empty record.
    const PlanTail<cMatchSection> none;
    EXPECT_NE(planTailFrom<cMatchSection>(l, l.size(), 0.8f, &none).get(), nullptr);
}

TEST(PlanTail, PuttingATailBackGivesTheListAsItWas) {
    struct Case {
        const char* what;
        float from;
        std::size_t inUse;
    };
    const std::vector<Case> cases = {
        {"a tail of two", 1.5f, 4},
        {"no tail", 3.5f, 4},
        {"the whole list", 0.0f, 4},
        {"entries past those in use", 1.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        List l = sectionsAt({0.0f, 1.0f, 2.0f, 3.0f});
        List asItWas(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(c.inUse));
        const PlanTail<cMatchSection> tail = planTailFrom<cMatchSection>(l, c.inUse, c.from, nullptr);
        // Later planning cuts the list at a later time and appends to it.
        while (!l.empty() && l.back()->t >= c.from + 0.5f) l.pop_back();
        l.push_back(makeRef<cMatchSection>(c.from + 0.5f));
        l.push_back(makeRef<cMatchSection>(c.from + 2.0f));
        restorePlanTail(l, l.size(), c.from, tail);
        EXPECT_EQ(objects(l), objects(asItWas));
    }
}
