#pragma once
// Marks the recorded tackles, failed tackles, interceptions and aerial
// challenges on the pitch, one coloured point each.
namespace stats {

class MiniStatsView;

class TackleRenderer {
public:
    static bool drawNormal, drawFailed, drawIntercepts, drawArialChallenges;

    static void DrawTackles();
    // What such a mini view should show is not settled: it draws nothing.
    static void DrawTacklesForMiniViews(MiniStatsView& toRenderOn);
    // What the other side did to the viewed player: tackles on him, his passes intercepted.
    static void DrawOppositionTacklesForMiniViews(MiniStatsView& toRenderOn);
    static void Cleanup();
};

}  // namespace stats
