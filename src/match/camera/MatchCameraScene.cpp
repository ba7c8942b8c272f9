/*
 * Answers the cameras' questions about sides, goals and players from a presentation frame, with a
 * fixed answer wherever data is missing. The static readers work on a frame the caller passes in,
 * while the two member functions fetch one through Frame() and serve as defaults that a scene may
 * override.
 */
#include "match/camera/MatchCameraScene.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPhase.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "me/team/cTeamState.h"

// A stored direction of 0 counts as unknown and falls through to the next source. Any other value
// is reduced to its sign, so callers can multiply by the result.
int MatchCameraScene::GoalDirection(const ME::PresentationFrame& frame, ME::TeamID side) {
    if (frame.shown) {
        auto it = frame.shown->teams.find(side);
        if (it != frame.shown->teams.end() && it->second && it->second->goalDirection != 0)
            return it->second->goalDirection > 0 ? 1 : -1;
    }
    if (frame.match) {
        auto it = frame.match->teams.find(side);
        if (it != frame.match->teams.end() && it->second && it->second->goalDirection != 0)
            return it->second->goalDirection > 0 ? 1 : -1;
    }
    return side == ME::TeamID::AWAY ? -1 : 1;
}

Vector3 MatchCameraScene::AttackedGoal(const ME::PresentationFrame& frame, ME::TeamID side) {
    return {52.0f * static_cast<float>(GoalDirection(frame, side)), 0.0f, 0.0f};
}

// Any index other than 0 selects goal 1. The landmark keeps its pitch axes; it does not go through
// PitchToWorld.
Vector3 MatchCameraScene::EngineGoal(const ME::PresentationFrame& frame, int index) {
    if (frame.match && frame.match->soccerEngine && frame.match->soccerEngine->places) {
        const auto& goal = frame.match->soccerEngine->places->goal[index == 0 ? 0 : 1];
        if (goal) return {goal->vx, goal->vy, goal->vz};
    }
    return {index == 0 ? -52.0f : 52.0f, 0.0f, 0.0f};
}

ME::TeamID MatchCameraScene::TeamInPlay(const ME::PresentationFrame& frame) {
    return frame.shown ? frame.shown->teamInPlay : ME::TeamID::HOME;
}

// A phase without a chain is credited to the user's side, so an empty result means that there is
// no match, no interactions or no active phase.
std::optional<ME::TeamID> MatchCameraScene::ActiveInteractionSide() const {
    const ME::PresentationFrame frame = Frame();
    if (!frame.match || !frame.match->interactions) return std::nullopt;
    const ME::InteractionPhase* phase = frame.match->interactions->GetNewestActivePhase(frame.time);
    if (!phase) return std::nullopt;
    return phase->chain ? phase->chain->team : UserTeam();
}

std::vector<MatchCameraScene::PlayerOnDisplay> MatchCameraScene::Players(ME::TeamID side) const {
    std::vector<PlayerOnDisplay> out;
    const ME::PresentationFrame frame = Frame();
    if (!frame.match) return out;
    auto it = frame.match->teams.find(side);
    if (it == frame.match->teams.end() || !it->second) return out;
    for (const auto& [number, player] : it->second->players) {
        if (!player) continue;
        PlayerOnDisplay p;
        p.number = number;
        p.tacticalPos = player->currentTacticalPos;
        // A player without a pitch position is still listed, with the default position. Otherwise
        // the axes change: pitch (10, 5, 1) becomes world (10, 1, -5).
        if (player->currentPitchPos)
            p.position = PitchToWorld(player->currentPitchPos->vx, player->currentPitchPos->vy, player->currentPitchPos->vz);
        out.push_back(p);
    }
    return out;
}
