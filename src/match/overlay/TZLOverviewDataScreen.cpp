#include "match/overlay/TZLOverviewDataScreen.h"

#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/kits/FixtureKitHelper.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace overlay {

namespace {

template <class T>
T* At(Transform* root, const std::string& suffix) {
    Transform* t = root->Find(std::string(TZLOverviewDataScreen::kContent) + suffix);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// White, black or grey: whichever stands out most from both colours.
Color NameColour(const ME::MatchdayTeam& team) {
    const Color primary = ME::MatchdayColours::HexToColour(team.primaryColour);
    const Color secondary = ME::MatchdayColours::HexToColour(team.secondaryColour);
    return ME::FixtureKitHelper::FindHighestContrastColor(
        {primary, secondary}, {Color{1, 1, 1, 1}, Color{0, 0, 0, 1}, Color{0.5f, 0.5f, 0.5f, 1}});
}

}  // namespace

void TZLOverviewDataScreen::Start() {
    ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture();
    if (!fixture) return;
    Transform* root = transform();
    if (auto* t = At<ui::Text>(root, "CompDetails/CompText")) t->text = fixture->competitionName;
    if (auto* t = At<ui::Text>(root, "CompDetails/Stadium"); t && fixture->homeTeam) t->text = fixture->homeTeam->stadium.name;
    const std::pair<const char*, const ME::MatchdayTeam*> sides[] = {{"HomeTeam", fixture->homeTeam.get()},
                                                                     {"AwayTeam", fixture->awayTeam.get()}};
    for (const auto& [side, team] : sides) {
        if (!team) continue;
        const Color primary = ME::MatchdayColours::HexToColour(team->primaryColour);
        for (const std::string& path : {std::string("TopPanel/") + side, std::string("MatchStats/ShadowPanelWithHeader/bg/") + side})
            if (auto* image = At<ui::Image>(root, path)) image->color = primary;
        if (auto* name = At<ui::Text>(root, std::string("TopPanel/") + side + "/teamname")) {
            name->text = team->name;
            name->color = NameColour(*team);
        }
    }
}

}  // namespace overlay
