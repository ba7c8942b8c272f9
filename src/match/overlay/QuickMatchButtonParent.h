#pragma once
// The quick-match view's two toggles: whether goals are shown as
// highlights during a quick match and, when they are, whether they are
// replayed. The choices go to the scene controller at once and are stored
// for the next match ("MatchQuickGoals", "MatchQuickReplays"). The
// replay toggle shows only while goals are on.
#include "platform/scene/Component.h"

namespace ui {
class CanvasGroup;
class Toggle;
}  // namespace ui

namespace overlay {

class QuickMatchButtonParent : public Component {
public:
    ui::Toggle* showGoals = nullptr;
    ui::Toggle* showReplay = nullptr;
    ui::CanvasGroup* cg = nullptr;

    // Found on first use, which takes the canvas group and sets the toggles up.
    static QuickMatchButtonParent* Instance();

    void InitButtons();
    void SetShowGoalsTrue();
    void SetShowGoalsFalse();
    void SetShowReplaysTrue();
    void SetShowReplaysFalse();
    void ShowButtons();
    void HideButtons();

protected:
    void OnDestroy() override;
};

}  // namespace overlay
