#pragma once
// Draws the recorded passes and crosses as arrows from the passer to where
// the ball went, coloured by the kind of pass; the switches choose the kinds
// the full view shows (mini views show every kind).
namespace stats {

class MiniStatsView;

class PassRenderer {
public:
    static bool shouldDrawNormal, shouldDrawHeaders, shouldDrawLobbed, shouldDrawLong, shouldDrawShort,
        shouldDrawThrough, shouldDrawCrosses;

    static void DrawPasses();
    static void DrawPassesForMiniViews(MiniStatsView& toRenderOn);
    static void Cleanup();
};

}  // namespace stats
