/*
 * Keeps a list of the live fixers and passes each raised position to them. Awake enters a fixer
 * and copies toCheck into data, so objects added to toCheck later are not tested; OnDestroy takes
 * the fixer out again.
 */
#include "match/stadium/StadiumIntersectionFixer.h"

#include "match/stadium/StadiumRenderer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace {

std::vector<StadiumIntersectionFixer*>& listeners() {
    static std::vector<StadiumIntersectionFixer*> all;
    return all;
}

// Null also when the component holds no renderer, so callers need just one check before using
// r->renderer.
StadiumRenderer* rendererOf(GameObject* o) {
    auto* r = o ? o->GetComponent<StadiumRenderer>() : nullptr;
    return r && r->renderer ? r : nullptr;
}

}  // namespace

void StadiumIntersectionFixer::ObjectVisiblityData::HideObj() const {
    if (StadiumRenderer* r = rendererOf(baseObj)) {
        r->renderer->enabled = false;
        r->shadowsOnly = true;
    }
}

void StadiumIntersectionFixer::ObjectVisiblityData::ShowObj() const {
    if (StadiumRenderer* r = rendererOf(baseObj)) {
        r->renderer->enabled = true;
        r->shadowsOnly = false;
    }
}

void StadiumIntersectionFixer::Awake() {
    listeners().push_back(this);
    data.clear();
    for (GameObject* o : toCheck) data.push_back({o});
}

void StadiumIntersectionFixer::OnDestroy() { std::erase(listeners(), this); }

void StadiumIntersectionFixer::CheckForIntersection(const Vector3& position) {
    // A copy: a fixer may go while the event is raised.
    const std::vector<StadiumIntersectionFixer*> now = listeners();
    for (StadiumIntersectionFixer* f : now) f->PerformCheckForIntersection(position);
}

void StadiumIntersectionFixer::PerformCheckForIntersection(const Vector3& position) {
    for (const ObjectVisiblityData& d : data) {
        StadiumRenderer* r = rendererOf(d.baseObj);
        if (!r) continue;
        // The test uses the renderer's bounds, not the mesh's surface. Both branches set the state
        // anew, so an object returns as soon as a raised position lies outside them.
        if (r->renderer->worldBounds().Contains(position)) d.HideObj();
        else d.ShowObj();
    }
}
