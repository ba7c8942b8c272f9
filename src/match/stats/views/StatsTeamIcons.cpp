/*
 * Keeps a handle to the badge component and searches again whenever it is gone, being destroyed or
 * inactive; an inactive find is still returned, but the next call searches anew.
 */
#include "match/stats/views/StatsTeamIcons.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace stats {

namespace {
Handle<StatsTeamIcons> instance;
}  // namespace

StatsTeamIcons* StatsTeamIcons::Instance() {
    StatsTeamIcons* kept = instance.get();
    if (kept && !kept->IsDestroying() && kept->gameObject()->activeInHierarchy()) return kept;
    instance = Object::FindObjectOfType<StatsTeamIcons>(true);
    return instance.get();
}

void StatsTeamIcons::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

}  // namespace stats
