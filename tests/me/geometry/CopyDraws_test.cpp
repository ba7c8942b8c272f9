// A run's copy that is let go of at once can be left unmade: its draws alone
// leave the vector and section pools, and every object someone holds, as the
// copy would have left them. Where a pooled object it would keep is held
// elsewhere, the copy must be made (it shares that object).
#include "me/geometry/cRun.h"
#include "me/geometry/ThreadPools.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/v3d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ME;

namespace {

// What the pools start with, bottom first: 'u' a vector only the pool
// holds, 'h' one someone holds too, '0' an empty slot (a vector made when
// drawn); the section pool's top 'u', 'h' or none.
struct Start {
    std::string vectors;
    char section = ' ';
    int sections = 3;  // of the run copied
};

// One making of the start, and what can be told of it afterwards.
struct Made {
    std::vector<Ref<v3d>> held;        // the vectors someone holds, in the order made
    std::vector<v3d*> all;             // every pooled vector, bottom first (none for an empty slot)
    Ref<cRunSection> heldSection;
    cRunSection* pooledSection = nullptr;
    Ref<cRun> run;

    explicit Made(const Start& s) {
        emptyThreadPools();
        run = makeRef<cRun>(makeRef<v3d>(1, 2, 3), makeRef<v3d>(4, 5, 6), 9.0f, makeRef<v3d>(7, 8, 9));
        for (int i = 1; i < s.sections; ++i)
            cRun::addSection(run, static_cast<float>(i), makeRef<v3d>(i, 1, 0), makeRef<v3d>(1, i, 0),
                             makeRef<v3d>(0, 0, 1));
        run->numSections = s.sections;
        for (char c : s.vectors) {
            if (c == '0') {
                v3d::cache.AddUnheld(1);
                all.push_back(nullptr);
                continue;
            }
            Ref<v3d> v = makeRef<v3d>();
            v3d::cache.Add(v.get());
            all.push_back(v.get());
            if (c == 'h') held.push_back(v);
        }
        if (s.section != ' ') {
            Ref<cRunSection> section = makeRef<cRunSection>();
            cRunSectionCache::Add(section.get());
            pooledSection = section.get();
            if (s.section == 'h') heldSection = section;
        }
    }

    // The pools as they stand, told by where each object came from: the
    // index of a start vector, "e" an empty slot, "n" a vector made since.
    std::string vectorPool() const {
        std::string out;
        for (std::size_t i = 0; i < v3d::cache.cacheTotal; ++i) {
            const v3d* v = v3d::cache.cache[i].get();
            if (!v) {
                out += "e ";
                continue;
            }
            std::size_t at = 0;
            while (at < all.size() && all[at] != v) ++at;
            out += at < all.size() ? std::to_string(at) + " " : std::string("n ");
        }
        return out;
    }
    std::string heldValues() const {
        std::string out;
        for (const Ref<v3d>& v : held)
            out += std::to_string(v->vx) + "," + std::to_string(v->vy) + "," + std::to_string(v->vz) + "/" +
                   std::to_string(v->refCount()) + " ";
        if (heldSection) out += "section " + std::to_string(heldSection->t) + "/" + std::to_string(heldSection->refCount());
        return out;
    }
    std::string sectionPool() const {
        return std::to_string(cRunSectionCache::cacheTotal) +
               (cRunSectionCache::cacheTotal > 0 && cRunSectionCache::cache.back().get() == pooledSection ? " start"
                                                                                                           : "");
    }
};

// Whether the copy shares a pooled object with someone else.
bool sharesWithOthers(const cRun& copy) {
    for (const Ref<cRunSection>& s : copy.sections) {
        if (s->refCount() != 1) return true;
        for (const v3d* v : {s->pos.get(), s->vel.get(), s->acc.get()})
            if (v && v->refCount() != 1) return true;
    }
    return false;
}

}  // namespace

TEST(CopyDraws, DrawingAsACopyWouldLeavesEverythingAsTheCopyLetGoOfDoes) {
    const Start starts[] = {
        {"", ' '},        {"", 'u'},          {"", 'h'},          {"uu", ' '},      {"uuuuu", 'u'},
        {"h", ' '},       {"uh", ' '},        {"uuh", ' '},       {"uuuh", ' '},    {"huuu", 'u'},
        {std::string(20, 'u'), 'u'},          {std::string(20, 'u') + "h", ' '},  {std::string(20, 'u') + "huuu", ' '},
        {"u0u0", ' '},    {"0000000000000", ' '}, {"h" + std::string(12, '0'), 'u'}, {"uuh", 'u', 0},
        {"uuu", ' ', 0},  {"h", ' ', 1},      {"uuuuh", ' ', 1},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE("pool '" + start.vectors + "', section '" + std::string(1, start.section) + "', " +
                     std::to_string(start.sections) + " sections");
        // The copy made and let go of.
        Made copied(start);
        Ref<cRun> copy = cRun::copy(copied.run);
        const bool shares = sharesWithOthers(*copy);
        copy = nullptr;
        const std::string pool = copied.vectorPool(), values = copied.heldValues(),
                          sections = copied.sectionPool();

        Made drawn(start);
        EXPECT_EQ(cRun::copyKeepsOnlyUnheldDraws(drawn.run), !shares);
        if (shares) continue;
        cRun::drawAsCopyWould(drawn.run);
        EXPECT_EQ(drawn.vectorPool(), pool);
        EXPECT_EQ(drawn.heldValues(), values);
        EXPECT_EQ(drawn.sectionPool(), sections);
    }
    emptyThreadPools();
}
