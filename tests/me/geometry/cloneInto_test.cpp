#include "me/geometry/cloneInto.h"

#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

#include <gtest/gtest.h>

using namespace ME;

namespace {

void emptyPool() {
    v3d::cache.cache.clear();
    v3d::cache.cacheTotal = 0;
}

}  // namespace

// cloneInto leaves the field as `field = v3d::clone(vec)` would: the values
// (zero for none), held by the field alone, and the pool as the clone leaves
// it. It writes into the field's vector only where that vector has no other
// holder and the clone would have drawn a new one.
TEST(CloneInto, LeavesTheFieldAsACloneWould) {
    struct Case {
        const char* name;
        bool pooled;      // a vector waits in the pool
        bool shared;      // the field's vector has another holder
        bool none;        // there is no source vector
        bool sameObject;  // the source is the field's own vector
        bool writesInPlace;
    };
    const Case cases[] = {
        {"own vector, empty pool", false, false, false, false, true},
        {"own vector, no source", false, false, true, false, true},
        {"a vector in the pool", true, false, false, false, false},
        {"the old vector held elsewhere", false, true, false, false, false},
        {"the source is the field's vector", false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emptyPool();
        Ref<v3d> field = makeRef<v3d>(9.0f, 9.0f, 9.0f);
        v3d* const old = field.get();
        Ref<v3d> other = c.shared ? field : Ref<v3d>();
        Ref<v3d> source = c.sameObject ? field : makeRef<v3d>(1.5f, -2.0f, 0.25f);
        Ref<v3d> waiting;
        if (c.pooled) {
            waiting = makeRef<v3d>();
            v3d::cache.Add(waiting.get());
        }
        const float x = source->vx, y = source->vy, z = source->vz;
        cloneInto(field, c.none ? nullptr : source.get());
        EXPECT_EQ(field.get() == old, c.writesInPlace);
        if (c.pooled) {
            EXPECT_EQ(field.get(), waiting.get());  // the clone's draw
            EXPECT_EQ(v3d::cache.cacheTotal, 0);
        } else {
            EXPECT_EQ(v3d::cache.cacheTotal, 0);
        }
        EXPECT_EQ(field->vx, c.none ? 0.0f : x);
        EXPECT_EQ(field->vy, c.none ? 0.0f : y);
        EXPECT_EQ(field->vz, c.none ? 0.0f : z);
        if (c.shared) {  // the other holder's vector is left alone
            EXPECT_EQ(other->vx, 9.0f);
        }
        if (!c.pooled) {
            EXPECT_EQ(field->refCount(), 1u);
        }
    }
    emptyPool();
}
