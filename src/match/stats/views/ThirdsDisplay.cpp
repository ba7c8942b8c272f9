/*
 * Fetches the possession thirds of the selected team from MatchEventManager and writes them as
 * rounded percentages from left to right. The group is shown and hidden through its alpha alone,
 * so hidden texts keep their last figures until the next SetPossessionThirdData. Every widget
 * pointer may be null and is then skipped.
 */
#include "match/stats/views/ThirdsDisplay.h"

#include "match/stats/StatsPostMatchDataStore.h"

#include "match/stats/views/FoundInScene.h"

#include "match/stats/MatchEventManager.h"
#include "match/stats/views/MatchEventRenderer.h"
#include "match/stats/views/StatsOverviewController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace stats {

namespace {
Handle<ThirdsDisplay> instance;

std::string percent(float v) {
    // NaN must be caught before the cast, since converting it to int is undefined.
    if (std::isnan(v)) return "0%";
    // Each third is rounded by itself, so the three need not add up to 100: 33.5, 33.5 and 33 show
    // as 34%, 34% and 33%.
    return std::to_string(static_cast<int>(std::round(v))) + "%";  // halves away from zero
}
}  // namespace

ThirdsDisplay* ThirdsDisplay::Instance() {
    return FoundInScene(instance, true, [](ThirdsDisplay& d) { d.SetBarColours(); });
}

void ThirdsDisplay::SetBarColours() {
    for (ui::Image* home : {leftHomeBar, midHomeBar, rightHomeBar})
        if (home) home->color = StatsPostMatchDataStore::HomeColor;
    for (ui::Image* away : {leftAwayBar, midAwayBar, rightAwayBar})
        if (away) away->color = StatsPostMatchDataStore::AwayColor;
}

void ThirdsDisplay::HideThirdsData() {
    if (thirdsGroup) thirdsGroup->alpha = 0.0f;
}

void ThirdsDisplay::SetPossessionThirdData() {
    const StatsOverviewController* o = StatsOverviewController::Instance();
    const TeamID team = o && o->selectedTeam == TeamID::HOME ? TeamID::HOME : TeamID::AWAY;
    const MatchEventManager::ThirdArray p = MatchEventManager::Instance().GetPossessionData(team);
    if (thirdsGroup) thirdsGroup->alpha = 1.0f;
    const bool home = team == TeamID::HOME;
    // Away figures swap the outer thirds: {50, 30, 20} reads 20%, 30%, 50% from left to right.
    if (leftThirdTotal) leftThirdTotal->text = percent(home ? p[0] : p[2]);
    if (centerThirdTotal) centerThirdTotal->text = percent(p[1]);
    if (rightThirdTotal) rightThirdTotal->text = percent(home ? p[2] : p[0]);
}

void ThirdsDisplay::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

}  // namespace stats
