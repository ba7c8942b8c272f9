#pragma once
// Per-frame pass that pushes apart persons who stand closer than 0.5 m in
// the shown picture. Persons are kept sorted by x from frame to frame, so
// only neighbours along x are compared. A touching pair keeps the sides it
// took in earlier frames, so two bodies slide past each other instead of
// flipping from frame to frame.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

#include <map>
#include <vector>

namespace ME {

class cPerson;

struct cCollisionPair {
    bool active = false;        // touched in the current frame
    cPerson* per0 = nullptr;    // not owned; not set by the pass
    cPerson* per1 = nullptr;
    Ref<v3d> lastOffset;        // push applied to the pair in the last frame it touched
    float side = 0.0f;          // not set by the pass
};

class cPlayerCollision {
public:
    static constexpr float MIN_DIST = 0.5f;
    static constexpr float MIN_DIST_SQ = 0.25f;

    std::vector<cPerson*> xPersons;  // sorted by x; not owned
    // Keyed by larger collision index + 1000 * smaller one.
    std::map<int, cCollisionPair> collisionPairs;
    int xPlayersCount = 0;     // scratch
    cPerson* xPlayer = nullptr;  // scratch

    cPlayerCollision() = default;

    // A new state brings its own persons; the pairs stay.
    void prepareNextState() { xPersons = std::vector<cPerson*>(); }
    void addPerson(cPerson* person);
    // Once per frame after the live positions are refreshed; t is the
    // viewer's time minus the match's current state time.
    void update(float t);
    // Refreshes each person's collision position, keeps the list sorted by x
    // and clears this frame's offsets.
    void updateXPlayers(float t);
    // Writes each person's push of this frame into collisionInfo.offset.
    void updateCollision(float t);
};

}  // namespace ME
