#include "StatsPanel.h"

#include "match/day/MatchdayContext.h"
#include "match/overlay/OverviewParent.h"

#include "match/stats/MatchEventManager.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/positions/HeatmapController.h"
#include "match/stats/positions/PlayerPositionRecorder.h"
#include "match/stats/positions/StatePositions.h"
#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/HeatmapRenderer.h"
#include "match/stats/views/MiniStatsView.h"
#include "match/stats/views/StatsOverviewController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/team/cTeam.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace matchview {

namespace {
// States between repaints of the player heatmaps.
constexpr int REPAINT_EVERY = 3;
}  // namespace

StatsPanel::StatsPanel() {
    stats::MatchEventManager::OnMatchStart();
    stats::HeatmapController::Instance().OnMatchStart();
    stats::PlayerPositionRecorder::Instance()->OnMatchStart();
    canvas_ = GameObject::Create("Statistics");
    canvas_->AddComponent<ui::RectTransform>();
    canvas_->AddComponent<ui::Canvas>()->sortingOrder = 10;
    GameObject* view = GameObject::Create("Stats Overview", canvas_->transform());
    auto* rt = view->AddComponent<ui::RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({960, 560});
    overview_ = view->AddComponent<stats::StatsOverviewController>();
    GameObject* mini = GameObject::Create("Mini Stats", canvas_->transform());
    auto* mrt = mini->AddComponent<ui::RectTransform>();
    mrt->SetAnchors({1, 0}, {1, 0});
    mrt->SetPivot({1, 0});
    mrt->SetAnchoredPosition({-16, 16});
    mrt->SetSizeDelta({208, 156});
    mini_ = mini->AddComponent<stats::MiniStatsView>();
    // The close button hides the view the v key showed; opened by the
    // overview panel's tab, it goes back to the panel's tactics tab as before.
    savedClose_ = stats::StatsOverviewController::forceTacticsTabOpen;
    stats::StatsOverviewController::forceTacticsTabOpen = [this] {
        if (shown_)
            SetShown(false);
        else if (savedClose_)
            savedClose_();
        else
            ME::MatchdayContext::instance().events.Emit(ME::MatchdayEvent::TacticsOpen());
    };
}

StatsPanel::~StatsPanel() {
    stats::StatsOverviewController::forceTacticsTabOpen = savedClose_;
    stats::StatsMatch::Detach();
    stats::PlayerPositionRecorder::Cleanup();
    stats::HeatmapController::Cleanup();
}

void StatsPanel::attach(const ME::cMatch& match) {
    auto* live = const_cast<ME::cMatch*>(&match);
    // The views draw the events up to the time on display.
    if (stats::StatsMatch::Match() != live) stats::StatsMatch::Attach(live, [this] { return displayTime_; });
}

void StatsPanel::OnState(const ME::cMatch& match, const ME::cState& state) {
    attach(match);
    // Reached already: a state written again after a rollback behind the display.
    if (state.time <= reachedTime_) return;
    // A state written again replaces those after it that the display has not reached.
    while (!waiting_.empty() && waiting_.back().time >= state.time) waiting_.pop_back();
    waiting_.push_back(stats::StatePositions::Of(state));
    // Its events, recorded while the engine's ball still flies as the state
    // says; those of the future a rollback abandoned go first.
    if (state.time <= writtenTime_) {
        stats::MatchEventManager::Instance().RemoveUncountedEventsFrom(state.time);
        step_ = stats::MatchStatisticsStep{};
    }
    // The display counts the events as it reaches them, not the step.
    step_.aheadTime = std::numeric_limits<float>::infinity();
    writtenTime_ = state.time;
    stats::MatchEventManager::Instance().countOnReach = true;
    // The step writes a goal's credit into the state's information ("players"
    // and "goalType"). The state is the engine's own, and its information goes
    // out again in the next state's message, as that state's previous one:
    // written there, the message would hold the credit or not by whether the
    // display had taken the goal in before the next state was made, and the
    // window's match would leave another trace than the runner's. The step
    // reads a copy with an information of its own.
    ME::cState own = state;
    own.message.clear();
    if (state.engineStateInfo) own.engineStateInfo = makeRef<ME::cStateInfo>(*state.engineStateInfo);
    step_.ProcessStatChanges(&own);
}

void StatsPanel::Reach(const ME::cMatch& match, float displayTime) {
    attach(match);
    displayTime_ = std::max(displayTime_, displayTime);
    if (!overview_->init) {
        overview_->Init();
        // Every player of both squads gets his toggle, named or not.
        for (ME::TeamID side : {ME::TeamID::HOME, ME::TeamID::AWAY})
            if (ME::cTeam* t = match.team(side))
                for (const auto& [num, player] : t->playerCache) overview_->CreateNewPlayerButton(num, side, false);
        overview_->optionsSelectDropdown->SetValue(6);
        mini_->Init({0, 0}, {1, 1}, 9, ME::TeamID::HOME, displayTime_, stats::MiniStatsType::Shot, true, 0);
        // What the views made as they started is hidden with them, and
        // the overview waits for the overview panel's statistics tab.
        if (!shown_) {
            canvas_->SetActive(true);
            canvas_->SetActive(false);
            overview_->gameObject()->SetActive(false);
        }
    }
    while (!waiting_.empty() && waiting_.front().time <= displayTime) {
        reachedTime_ = waiting_.front().time;
        stats::PlayerPositionRecorder::Instance()->AddPositions(waiting_.front());
        waiting_.pop_front();
        if (++states_ % REPAINT_EVERY == 0)
            if (stats::HeatmapRenderer* h = stats::HeatmapRenderer::Instance()) h->RenderPlayerHeatmaps();
    }
    // The events the display has reached are counted.
    stats::MatchEventManager& events = stats::MatchEventManager::Instance();
    events.CountReachedEvents(displayTime_);
    // The mini view's shots up to the display, drawn again as events are reached.
    std::size_t reached = 0;
    for (const stats::MatchEventPtr& e : events.AllEvents())
        if (e && e->eventTime <= displayTime_) ++reached;
    if (reached != miniEvents_ || states_ % (10 * REPAINT_EVERY) == 0) {
        miniEvents_ = reached;
        mini_->Init({0, 0}, {1, 1}, 9, ME::TeamID::HOME, displayTime_, stats::MiniStatsType::Shot, true, 0);
        // The figures beside the overview's players, as far as the display has come.
        overview_->SetAdditionalDataForButtons();
    }
}

void StatsPanel::SetShown(bool shown) {
    shown_ = shown;
    canvas_->SetActive(shown);
    // Hidden, the overview shows again only when the statistics tab opens it.
    if (!shown && overview_->init) overview_->gameObject()->SetActive(false);
    // With the overview shown the match is seen in the overview, else in the pitch view.
    ME::MatchdayContext::instance().currentView = shown ? ME::MatchView::Overview : ME::MatchView::Pitch;
}

bool StatsPanel::openByTab() const {
    const overlay::OverviewParent* panel = overlay::OverviewParent::Instance();
    return !shown_ && overview_->gameObject()->activeSelf() && panel && panel->isOpen();
}

void StatsPanel::BeforeDraw() {
    // The overview is also the overview panel's statistics tab: opened by
    // the tab it shows (without the mini view) while the panel is open.
    // Shown here, it stays open whatever the tab strip does.
    const bool byTab = openByTab();
    canvas_->SetActive(shown_ || byTab);
    mini_->gameObject()->SetActive(shown_);
    if (!shown_ && !byTab) return;
    if (!overview_->gameObject()->activeSelf()) overview_->gameObject()->SetActive(true);
    if (stats::ArrowRenderer* a = stats::ArrowRenderer::Instance()) a->Paint();
    mini_->Paint();
}

}  // namespace matchview
