#pragma once
// The match scene's answer to the players' animation timelines: the engine
// decides when a player celebrates, flourishes, is upset, is fouled and gets
// up, dives, kicks or throws the ball from his hands, falls or jumps in the
// wall, and calls the scene of the player (PlayerAnimationScene); this one
// turns those calls into the player model's animator calls on the match
// visuals. Installed on the engine's players by the scene that shows them
// (MatchAnimationTimeline); a player without it shows nothing.
#include "me/player/PlayerAnimationScene.h"

namespace ME {

class MatchSceneVisuals;

class MatchPlayerAnimations : public PlayerAnimationScene {
public:
    explicit MatchPlayerAnimations(MatchSceneVisuals& visuals) : visuals_(visuals) {}

    // The match is shown in fast mode: the animators are left alone.
    void SetFastMode(bool fast) { fastMode_ = fast; }
    bool InFastMode() const override { return fastMode_; }

    void MakePlayerUpset(cPlayer& player, bool repeat) override;
    void MakePlayerDoCelebration(cPlayer& player, std::int32_t type) override;
    void MakePlayerDoBackgroundFlourish(cPlayer& player, std::int32_t type) override;
    void MakePlayerDoFlourish(cPlayer& player, std::int32_t type) override;
    void MakePlayerPrepare(cPlayer& player, v3d* target, bool mirror) override;
    void MakePlayerDive(cPlayer& player, v3d* target, bool mirror) override;
    void SetPlayerFouledState(cPlayer& player, bool fouled) override;
    void SetPlayerInjured(cPlayer& player) override;
    void MakePlayerDropKick(cPlayer& player) override;
    void MakePlayerLongThrow(cPlayer& player) override;
    void MakePlayerShortThrow(cPlayer& player) override;
    void MakePlayerFallOver(cPlayer& player) override;
    void MakePlayerWallJump(cPlayer& player) override;

private:
    // Runs the call on the player's visual, when he has one.
    template <class Call>
    void toVisual(const cPlayer& player, Call call);

    MatchSceneVisuals& visuals_;
    bool fastMode_ = false;
};

}  // namespace ME
