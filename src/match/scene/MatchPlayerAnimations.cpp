/*
 * Passes each animation call for an engine player on to the match visuals, after finding the model
 * that stands for him. Every method takes the same path: toVisual looks the person up through
 * VisualOf and runs a small lambda on the result, and a player without a visual is silently passed
 * over. The visuals are held by reference and must outlive this object.
 */
#include "match/scene/MatchPlayerAnimations.h"

#include "match/scene/MatchSceneVisuals.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

namespace ME {

namespace {

// A player is found by his number together with his side, since both teams can use the same
// number. Without a team the side is unknown, so there is no visual.
MatchSceneVisuals::PersonVisual* VisualOf(MatchSceneVisuals& visuals, const cPlayer& player) {
    if (!player.team) return nullptr;
    return visuals.GetPlayerVisual(player.playerNum, player.team->homeAway == TeamID::HOME);
}

}  // namespace

// Defined here and not in the header because only the methods below use it; a call from another
// source file would not link.
template <class Call>
void MatchPlayerAnimations::toVisual(const cPlayer& player, Call call) {
    // The lambda runs before this returns and is not stored, which is why the callers can capture
    // their arguments by reference.
    if (MatchSceneVisuals::PersonVisual* v = VisualOf(visuals_, player)) call(*v);
}

// Fast mode is not tested here or in the methods below; the flag is only reported through
// InFastMode.
void MatchPlayerAnimations::MakePlayerUpset(cPlayer& player, bool repeat) {
    toVisual(player, [&](MatchSceneVisuals::PersonVisual& v) { visuals_.MakePlayerUpset(v, repeat); });
}
void MatchPlayerAnimations::MakePlayerDoCelebration(cPlayer& player, std::int32_t type) {
    toVisual(player, [&](MatchSceneVisuals::PersonVisual& v) { visuals_.MakePlayerDoCelebration(v, type); });
}
void MatchPlayerAnimations::MakePlayerDoBackgroundFlourish(cPlayer& player, std::int32_t type) {
    toVisual(player, [&](MatchSceneVisuals::PersonVisual& v) { visuals_.MakePlayerDoBackgroundFlourish(v, type); });
}
void MatchPlayerAnimations::MakePlayerDoFlourish(cPlayer& player, std::int32_t type) {
    toVisual(player, [&](MatchSceneVisuals::PersonVisual& v) { visuals_.MakePlayerDoFlourish(v, type); });
}
// The target is handed on as it came, without a check for null, and this class keeps no copy of
// it.
void MatchPlayerAnimations::MakePlayerPrepare(cPlayer& player, v3d* target, bool mirror) {
    toVisual(player, [&](MatchSceneVisuals::PersonVisual& v) { visuals_.MakePlayerPrepare(v, target, mirror); });
}
void MatchPlayerAnimations::MakePlayerDive(cPlayer& player, v3d* target, bool mirror) {
    toVisual(player, [&](MatchSceneVisuals::PersonVisual& v) { visuals_.MakePlayerDive(v, target, mirror); });
}
void MatchPlayerAnimations::SetPlayerFouledState(cPlayer& player, bool fouled) {
    toVisual(player, [&](MatchSceneVisuals::PersonVisual& v) { visuals_.SetPlayerFouledState(v, fouled); });
}
void MatchPlayerAnimations::SetPlayerInjured(cPlayer& player) {
    toVisual(player, [&](MatchSceneVisuals::PersonVisual& v) { visuals_.SetPlayerInjured(v); });
}
void MatchPlayerAnimations::MakePlayerDropKick(cPlayer& player) {
    toVisual(player, [&](MatchSceneVisuals::PersonVisual& v) { visuals_.MakePlayerDropKick(v); });
}
void MatchPlayerAnimations::MakePlayerLongThrow(cPlayer& player) {
    toVisual(player, [&](MatchSceneVisuals::PersonVisual& v) { visuals_.MakePlayerLongThrow(v); });
}
void MatchPlayerAnimations::MakePlayerShortThrow(cPlayer& player) {
    toVisual(player, [&](MatchSceneVisuals::PersonVisual& v) { visuals_.MakePlayerShortThrow(v); });
}
void MatchPlayerAnimations::MakePlayerFallOver(cPlayer& player) {
    toVisual(player, [&](MatchSceneVisuals::PersonVisual& v) { visuals_.MakePlayerFallOver(v); });
}
void MatchPlayerAnimations::MakePlayerWallJump(cPlayer& player) {
    toVisual(player, [&](MatchSceneVisuals::PersonVisual& v) { visuals_.MakePlayerWallJump(v); });
}

}  // namespace ME
