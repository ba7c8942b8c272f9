#pragma once
// Draws the recorded shots and goals as arrows from the shooter to where the
// ball went, coloured on target, blocked, off target or goal.
namespace stats {

class MiniStatsView;

class ShotRenderer {
public:
    static bool drawGoals, drawOnTarget, drawOffTarget, drawBlocked;

    static void DrawShots();
    static void RenderShotsForMiniView(MiniStatsView& toRenderOn);
    static void Cleanup();
    // Whether the event at that index of the match's list is a goal.
    static bool GetClosestGoal(int startingIndex);
};

}  // namespace stats
