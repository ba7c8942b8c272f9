#pragma once
// A statistics view on a screen canvas of 1280 x 720, with a fresh event
// manager, and recorded events made by hand for its drawings to show.
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/views/MatchEventRenderer.h"
#include "match/stats/views/PlayerToggleButton.h"
#include "match/stats/views/StatsOverviewController.h"
#include "me/flow/cState.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

namespace statsview {

using namespace stats;

class StatsViewScene : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
        ui::Canvas::SetScreenSize({1280, 720});
        ui::Canvas::SetSortingLayers({"Default"});
        MatchEventManager::OnMatchStart();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        GameObject* go = GameObject::Create("Stats Overview", canvas->transform());
        auto* rt = go->AddComponent<ui::RectTransform>();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({960, 560});
        view = go->AddComponent<StatsOverviewController>();
        view->Init();
        ui::Canvas::UpdateAllLayouts();
    }
    void TearDown() override {
        StatsMatch::Detach();
        MatchEventManager::ForceCleanup();
        FrameLoop::Instance().Reset();
    }

    // A shown toggle for each player of a side.
    void Players(TeamID side, std::initializer_list<int> numbers) {
        for (int n : numbers) view->CreateNewPlayerButton(n, side, false);
    }

    template <class E>
    std::shared_ptr<E> Add(std::shared_ptr<E> e, float time, TeamID team, int player, StatsVector ball) {
        e->eventTime = time;
        e->team = team;
        e->playerOnBall = player;
        e->SetBallPosition(ball);
        MatchEventManager::Instance().AddNewEvent(e, false);
        return e;
    }
    std::shared_ptr<PassEvent> Pass(float time, TeamID team, int passer, PassType type, StatsVector from, StatsVector to) {
        auto p = std::make_shared<PassEvent>(blank, passer);
        p->passType = type;
        p->passedFromPosition = StatsPositionConverter::ConvertPosition(from);
        return Add(p, time, team, passer + 1, to);
    }
    std::shared_ptr<ShotEvent> Shot(float time, TeamID team, int shooter, bool onTarget, StatsVector from, StatsVector to) {
        auto s = std::make_shared<ShotEvent>(blank, onTarget, false);
        s->shooterPosition = StatsPositionConverter::ConvertPosition(from);
        return Add(s, time, team, shooter, to);
    }

    ME::cState blank;
    GameObject* canvas = nullptr;
    StatsOverviewController* view = nullptr;
};

}  // namespace statsview
