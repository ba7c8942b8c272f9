#pragma once
// A field's own copy of a vector, without a new vector where nobody could
// tell the difference.
//
// `field = v3d::clone(vec)` draws a vector from the pool, writes vec's values
// into it (zero for none) and lets go of the vector the field held. From an
// empty pool that draw is a new vector; when nothing but the field holds its
// old vector (no other Ref, no pool slot), the old one is dropped unseen.
// Then writing the values into the old vector leaves everything as the clone
// would: the field alone holds a vector with those values, and the pool is
// as it was. Loading a state sets some vectors of every player this way,
// each state.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

namespace ME {

inline void cloneInto(Ref<v3d>& field, v3d* vec) {
    if (v3d::cache.cacheTotal == 0 && field && field->refCount() == 1 && field.get() != vec) {
        if (vec) v3d::copy(vec, field);
        else field->Reset();
        return;
    }
    field = v3d::clone(vec);
}

}  // namespace ME
