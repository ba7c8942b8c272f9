#include "GameMatchScorer.h"

#include "app/core/GVXController.h"
#include "app/core/UIRoot.h"
#include "app/events/AppEvents.h"
#include "match/scene/MatchSceneController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/GoalScoredData.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/shell/MatchScoreFacts.h"
#include "ui/shell/UIController.h"

#include <cstdio>
#include <optional>

namespace game {

namespace {

// The canvas the match's overlay draws its UI on.
constexpr const char* MATCH_CANVAS = "OverlayCanvasMatch";

// The match of the scene's controller while one is on this device.
const ME::cMatch* matchOf(const Handle<ME::MatchSceneController>& controller) {
    ME::MatchSceneController* c = controller.get();
    return c && c->SoccerEngine() && c->SoccerEngine()->match ? c->SoccerEngine()->match.get() : nullptr;
}

}  // namespace

GameMatchScorer::~GameMatchScorer() { Uninstall(); }

void GameMatchScorer::Install(ME::MatchSceneController& controller) {
    Uninstall();
    installed_ = true;
    Handle<ME::MatchSceneController> c(&controller);
    // The display reached a goal: the scorer goes on the app bus, every frame
    // of the goal (a pop-up already showing ignores the repeats). The match's
    // statistics take the goal in when the engine's live update reaches its
    // state, which can be a frame or more after the display first shows it
    // (at a high speed the display may be past the goal by then): until then
    // the scorer waits, so that the card counts this goal too.
    controller.playerScored = [this, c](int playerId, ME::TeamID side, int number) {
        const ME::MatchSceneController* s = c.get();
        const ME::cState* shown = s ? s->shownState() : nullptr;
        if (shown && !shown->liveUpdated) {
            if (!waiting_) waiting_ = Waiting{GVX::PlayerScoredEvent(playerId, side, number), shown->time};
            return;
        }
        waiting_.reset();
        emitScorer(GVX::PlayerScoredEvent(playerId, side, number));
    };
    controller_ = c;
    GVX::UIRoot::ShowPlayerScoreCard = [this](const GVX::PlayerScoredEvent& e) {
        // The match's overlay makes its canvas with its first picture, after
        // the scene loaded: it is looked for when a goal is shown.
        GameObject* canvas = GVX::UIRoot::overlayCanvas.get();
        if (!canvas || canvas->name != MATCH_CANVAS) canvas = GameObject::Find(MATCH_CANVAS);
        GVX::UIController::ShowPlayerScoreCardOn(canvas, popup_, e);
    };
    using Facts = GVX::MatchScoreFacts;
    Facts::TeamOf = [c](ME::TeamID side) -> std::optional<Facts::Club> {
        const ME::cMatch* match = matchOf(c);
        if (!match || !match->fixtureInfo) return std::nullopt;
        const auto& team = side == ME::TeamID::AWAY ? match->fixtureInfo->away : match->fixtureInfo->home;
        if (!team) return std::nullopt;
        Facts::Club club;
        club.Name = team->name;
        return club;
    };
    // The play clock on display: it stands at every stoppage, a goal's too.
    Facts::MatchClock = [c] {
        const ME::MatchSceneController* s = c.get();
        return s ? s->PlayTime() : 0.0f;
    };
    Facts::GoalsOf = [c](ME::TeamID side, std::int32_t number) {
        const ME::cMatch* match = matchOf(c);
        if (!match || !match->matchStats || number < 0 || number >= ME::cTeamStats::NUMBER_SLOTS) return 0;
        const auto& goals = match->matchStats->team(side).scorerInfo[static_cast<std::size_t>(number)];
        return goals ? static_cast<int>(goals->size()) : 0;
    };
    // The last goal the display has reached (the engine plays ahead of it),
    // read on the play clock: the goals are kept at their simulation times,
    // which the clock falls behind at each stoppage, so the goal's moment is
    // read off the clock of the state it stands in.
    Facts::LastGoalTime = [c]() -> std::optional<float> {
        const ME::MatchSceneController* s = c.get();
        const ME::cMatch* match = matchOf(c);
        if (!s || !match) return std::nullopt;
        const float shown = s->MatchTime();
        std::optional<float> last;
        for (const auto& goal : match->goalsScored)
            if (goal && goal->time <= shown) last = goal->time;
        if (!last) return std::nullopt;
        float clock = *last;
        for (const auto& state : match->stateHistory) {
            if (!state || state->time > *last) break;
            clock = state->clockTime;
        }
        return clock;
    };
    Facts::ReplayOrHighlight = [c] {
        const ME::MatchSceneController* s = c.get();
        return s && (s->currentReplayPhase() != 0 || s->inHighlightWindow());
    };
    Facts::ManagedTeam = [c] {
        const ME::MatchSceneController* s = c.get();
        return s ? s->userSide : ME::TeamID::HOME;
    };
}

void GameMatchScorer::ListenOnceTheMatchSceneLoads() {
    GVX::GVXController::SubscribeReAssignModalControllerCanvas();
}

void GameMatchScorer::emitScorer(const GVX::PlayerScoredEvent& e) {
    if (GVX::GVXController* app = GVX::GVXController::Instance.get()) app->Events.Emit(e);
}

void GameMatchScorer::releaseWaitingScorer() {
    if (!waiting_) return;
    const ME::cMatch* match = matchOf(controller_);
    bool taken = true;
    if (match)
        for (const auto& state : match->stateHistory)
            if (state && state->time == waiting_->stateTime) taken = state->liveUpdated;
    if (!taken) return;
    const GVX::PlayerScoredEvent e = waiting_->event;
    waiting_.reset();
    emitScorer(e);
}

bool GameMatchScorer::Update() {
    releaseWaitingScorer();
    GVX::PlayerScorePopup* p = popup_.get();
    const bool showing = p && p->gameObject()->activeInHierarchy();
    if (showing == shown_) return false;
    shown_ = showing;
    if (!showing) {
        std::printf("scorer pop-up hidden\n");
        return false;
    }
    ui::Canvas::UpdateAllLayouts();
    ui::Rect r;
    if (auto* rt = p->gameObject()->GetComponent<ui::RectTransform>())
        if (auto* canvas = p->gameObject()->GetComponentInParent<ui::Canvas>()) {
            const float k = canvas->rootCanvas()->scaleFactor();
            const ui::Rect in = rt->canvasRect();
            r = {in.x * k, in.y * k, in.width * k, in.height * k};
        }
    std::printf("scorer pop-up shown: side %d number %d club \"%s\" goals \"%s\" at %.0f %.0f %.0f %.0f\n",
                static_cast<int>(p->scorerTeam), p->playerNumber, p->clubName ? p->clubName->text.c_str() : "",
                p->goalInfo ? p->goalInfo->text.c_str() : "", r.x, r.y, r.width, r.height);
    return true;
}

void GameMatchScorer::Uninstall() {
    if (!installed_) return;
    installed_ = false;
    shown_ = false;
    waiting_.reset();
    controller_ = nullptr;
    GVX::MatchScoreFacts::Reset();
    GVX::UIRoot::ShowPlayerScoreCard = [](const GVX::PlayerScoredEvent&) {};
    popup_ = nullptr;
}

}  // namespace game
