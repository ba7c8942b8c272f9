#pragma once
// The match scene's answer to the players' animation timelines: the engine
// decides when a player celebrates, flourishes or is upset, and calls the
// scene of the player (PlayerAnimationScene); this one turns those calls
// into the player model's animator calls on the match visuals. Installed on
// the engine's players by the scene that shows them; a player without it
// runs his timeline headless and shows nothing.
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

private:
    MatchSceneVisuals& visuals_;
    bool fastMode_ = false;
};

}  // namespace ME
