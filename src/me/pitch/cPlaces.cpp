/*
 * Hands out the tunnel point as a newly built vector.
 */
#include "me/pitch/cPlaces.h"

namespace ME {

Ref<v3d> cPlaces::tunnel() const { return makeRef<v3d>(0.0f, -50.3f, 0.0f); }

void cPlaces::tunnel(v3d* value) { _tunnel = value; }

}  // namespace ME
