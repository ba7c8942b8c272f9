#pragma once
// Draws the recorded dribbles as arrows from where each began to where it ended.
namespace stats {

class MiniStatsView;

class DribbleRenderer {
public:
    static bool shouldDrawDribbles;

    static void DrawDribbles();
    static void RenderDribblesForMiniViews(MiniStatsView& toRenderOn);
    static void Cleanup();
};

}  // namespace stats
