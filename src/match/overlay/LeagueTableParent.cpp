/*
 * Finds the league table block, empties and hides it once, and moves club rows into table order.
 * Instance and Awake both call setUp, so whichever runs first does the work.
 */
#include "match/overlay/LeagueTableParent.h"

#include "match/overlay/SceneInstance.h"
#include "platform/scene/GameObject.h"

namespace overlay {

namespace {
Handle<LeagueTableParent> cached;
}

LeagueTableParent* LeagueTableParent::Instance() {
    LeagueTableParent* p = SceneInstance(cached);
    if (p) p->setUp();
    return p;
}

void LeagueTableParent::Awake() {
    if (cached.get()) return;
    cached = this;
    setUp();
}

void LeagueTableParent::OnDestroy() {
    if (cached.get() == this) cached = nullptr;
}

void LeagueTableParent::setUp() {
    // Without this guard every Instance call would drop the rows and hide the table again.
    if (setUp_) return;
    setUp_ = true;
    entries.clear();
    gameObject()->SetActive(false);
}

void LeagueTableParent::UpdateLeagueTablePosition(const LiveTableOutput& data, int index) {
    auto at = entries.find(data.clubName);
    if (at == entries.end() || !at->second) return;
    at->second->transform()->SetSiblingIndex(index + 1);
}

}  // namespace overlay
