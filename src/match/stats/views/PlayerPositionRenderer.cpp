/*
 * Shows where the players stood at the time of an event by copying a marker template for each of
 * them. RenderPlayers clears the previous markers, asks the recorder for both sides' samples,
 * filters them and places the rest. The copies are kept in playersOnField_, which is how the next
 * ClearPlayers finds them.
 */
#include "match/stats/views/PlayerPositionRenderer.h"

#include "match/stats/views/FoundInScene.h"

#include "match/stats/positions/PlayerPositionRecorder.h"
#include "match/stats/views/MatchEventRenderer.h"
#include "match/stats/views/StatsOverviewController.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/RectTransform.h"

namespace stats {

namespace {
Handle<PlayerPositionRenderer> instance;
}

PlayerPositionRenderer* PlayerPositionRenderer::Instance() {
    return FoundInScene(instance, true);
}

void PlayerPositionRenderer::RenderPlayers(const MatchEvent* me) {
    // Runs before the null check, so a null event still removes the old markers.
    ClearPlayers();
    if (!me) {
        Debug::LogError("NULL EVENT PASSED INTO PLAYER POS RENDERER");
        return;
    }
    // A player may have no sample for that time; he is then skipped.
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [number, sample] : PlayerPositionRecorder::GetAllPlayersAtTime(me->eventTime, side))
            if (sample && ShouldRenderPlayer(*me, side, number)) DrawPlayerIcon(sample->Position(), number, side);
}

// The event must accept the player, an overview must exist and its IsPlayerFilteredOut must return
// true. With no overview, no marker is drawn.
bool PlayerPositionRenderer::ShouldRenderPlayer(const MatchEvent& rendering, TeamID team, int playerNum) const {
    const StatsOverviewController* overview = StatsOverviewController::Instance();
    return rendering.ShouldRenderPlayer(team, playerNum) && overview && overview->IsPlayerFilteredOut(team, playerNum);
}

void PlayerPositionRenderer::DrawPlayerIcon(const StatsVector& position, int number, TeamID team) {
    if (!PlayerPositionIcon) return;
    // Without a pitchParent the marker goes under this component's own transform.
    GameObject* g = Object::Instantiate(PlayerPositionIcon, pitchParent ? pitchParent : transform());
    if (auto* rt = g->GetComponent<ui::RectTransform>()) rt->SetAnchoredPosition(MatchEventRenderer::ConvertV3DToUIPosition(position));
    if (auto* marker = g->GetComponent<MatchEventMarker>()) {
        marker->SetText(std::to_string(number));
        marker->SetColor(MatchEventRenderer::GetColorForPlayer(number, team));
    }
    // Activated last, so the marker appears with its place, number and colour already set, even if
    // the template is inactive.
    g->SetActive(true);
    playersOnField_.push_back(g);
}

void PlayerPositionRenderer::ClearPlayers() {
    for (GameObject* g : playersOnField_) Object::Destroy(g);
    // Emptying the list keeps a later call from destroying the same objects again.
    playersOnField_.clear();
}

Color PlayerPositionRenderer::GetColorForTeam(TeamID team) {
    return team == TeamID::HOME ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
}

void PlayerPositionRenderer::OnDestroy() {
    // Resets the handle only if it still refers to this object, so another renderer found since
    // then is kept.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace stats
