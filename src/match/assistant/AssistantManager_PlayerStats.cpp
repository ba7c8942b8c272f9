#include "match/assistant/AssistantManager_PlayerStats.h"

#include "match/assistant/AssistantManager.h"
#include "match/assistant/AssistantManagerAction_Warning.h"
#include "match/assistant/AssistantManagerText.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/StatsMatch.h"
#include "me/flow/cMatch.h"
#include "platform/Debug.h"

#include <array>
#include <memory>

void AssistantManager_PlayerStats::PerformPassSuccessCheck(const AssManTeam& passSuccess,
                                                           const AssManTeam& numberOfPasses) const {
    ME::cMatch* match = stats::StatsMatch::Match();
    if (!match) {
        Debug::LogError("AssistantManager_PlayerStats.PerformPassSuccessCheck(): no running match");
        return;
    }
    static constexpr std::array<std::pair<PitchArea, const char*>, 3> areas = {
        {{PitchArea::Defenders, "Defenders"}, {PitchArea::Midfielders, "Midfielders"}, {PitchArea::Forwards, "Forwards"}}};
    std::size_t weakest = 0;
    float lowest = passSuccess.GetAverageValueForPitchArea(areas[0].first);
    for (std::size_t i = 1; i < areas.size(); ++i) {
        const float average = passSuccess.GetAverageValueForPitchArea(areas[i].first);
        if (average < lowest) {
            lowest = average;
            weakest = i;
        }
    }
    if (lowest >= passSuccessWarningPoint) return;
    if (stats::RoundHalfEven(numberOfPasses.GetAverageValueForPitchArea(areas[weakest].first)) < minimumNumberOfPasses)
        return;
    const std::string text = AssistantManagerText::GetLowPassSuccessText(std::string("Our ") + areas[weakest].second);
    AssistantManager::Instance().AddAssistantManagerAction(std::make_shared<AssistantManagerAction_Warning>(
        5, match->time, text, ShoutContent::PassAccuracy, Mood::Neutral));
}
