#include "match/scene/MatchPlayerAnimations.h"

#include "match/scene/MatchSceneVisuals.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

namespace ME {

namespace {

MatchSceneVisuals::PersonVisual* VisualOf(MatchSceneVisuals& visuals, const cPlayer& player) {
    if (!player.team) return nullptr;
    return visuals.GetPlayerVisual(player.playerNum, player.team->homeAway == TeamID::HOME);
}

}  // namespace

void MatchPlayerAnimations::MakePlayerUpset(cPlayer& player, bool repeat) {
    if (MatchSceneVisuals::PersonVisual* v = VisualOf(visuals_, player)) visuals_.MakePlayerUpset(*v, repeat);
}

void MatchPlayerAnimations::MakePlayerDoCelebration(cPlayer& player, std::int32_t type) {
    if (MatchSceneVisuals::PersonVisual* v = VisualOf(visuals_, player)) visuals_.MakePlayerDoCelebration(*v, type);
}

void MatchPlayerAnimations::MakePlayerDoBackgroundFlourish(cPlayer& player, std::int32_t type) {
    if (MatchSceneVisuals::PersonVisual* v = VisualOf(visuals_, player))
        visuals_.MakePlayerDoBackgroundFlourish(*v, type);
}

void MatchPlayerAnimations::MakePlayerDoFlourish(cPlayer& player, std::int32_t type) {
    if (MatchSceneVisuals::PersonVisual* v = VisualOf(visuals_, player)) visuals_.MakePlayerDoFlourish(*v, type);
}

}  // namespace ME
