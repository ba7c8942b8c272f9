/*
 * Writes the clan's level, experience and bar fill into the children of its object, and leaves
 * them untouched when there is no hub or clan.
 */
#include "clans/screens/ClanLevelBar.h"

#include "clans/screens/ClanScreenParts.h"
#include "platform/ui/Image.h"

namespace GVX {

using namespace ClanScreenParts;

void ClanLevelBar::Refresh() {
    ClanController* hub = Hub();
    const ClanData* clan = hub ? hub->Clan() : nullptr;
    if (!clan) return;
    // NextLevelXP is added on top of XP, so XP 300 with NextLevelXP 200 shows "300/500" and fills
    // 0.6 of the bar.
    const std::int64_t total = static_cast<std::int64_t>(clan->XP) + clan->NextLevelXP;
    SetText(gameObject(), "CurrentLevel", "Level " + std::to_string(clan->Level));
    SetText(gameObject(), "XPAmount", std::to_string(clan->XP) + "/" + std::to_string(total));
    if (auto* fill = ChildComponent<ui::Image>(gameObject(), "ProgBar/Fill"))
        fill->SetFillAmount(total > 0 ? static_cast<float>(clan->XP) / static_cast<float>(total) : 0.0f);
}

}  // namespace GVX
