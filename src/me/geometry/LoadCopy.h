#pragma once
// The copies a state load makes of a person's saved run and rotation,
// written into the objects the person holds where nobody else holds them.
//
// A load gives every person a deep copy of the saved run and rotation, so
// that appending to them never edits the history, and the person's previous
// ones are then dropped, nearly always by their last holder: some hundreds of
// thousands of objects a match made and freed. A copy that nothing but the
// person's field would hold, replacing objects that nobody else sees, is the
// same to every reader as the old objects with the same values written in.
#include "me/geometry/Ref.h"

namespace ME {

class cRot;
class cRun;

// Leaves `into` holding what `into = saved->copy()` gives: the sections in
// use, each unsent and of the plain mode. The rotation `into` holds and each
// of its sections are written into where nothing else holds them (no other
// Ref); anything else is made anew, as the copy makes it. A rotation copy
// takes nothing from a pool.
void loadCopyInto(Ref<cRot>& into, const cRot* saved);

// Leaves `into` holding what `into = cRun::copy(saved)` gives. A run copy
// draws its vectors and its first section from the pools; while both pools
// are empty each draw is a new object that only the copy holds, so then the
// run `into` holds, its sections and their vectors are written into where
// nothing else holds them (no other Ref, no pool slot), and anything else is
// made anew. With anything in a pool it is cRun::copy itself.
void loadCopyInto(Ref<cRun>& into, cRun* saved);

}  // namespace ME
