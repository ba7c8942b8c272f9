#pragma once
// The toast of objectives whose progress has just changed: one row per
// changed objective (daily ones first, then the account's, then the
// season's), each with its name, progress bar and reward, shown for five
// seconds. A press on a row opens the club modal, where the objectives are.
#include "app/records/Objective.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace GVX {

class ObjectiveToast : public Component {
public:
    Handle<ui::Button> toastBtn;
    Handle<ui::Text> objectiveName, rewardAmount;
    Handle<ui::Image> rewardImage;
    Handle<GameObject> progressBar;
    std::vector<Objective> objectives;
    Objective objective;
    Handle<GameObject> objectivesPanel, currentObjectiveRow, helperRow;
    float speed = 0.3f;
    float toastImageAlpha = 0.85f;
    // How long a showing stays.
    static constexpr float ShowSeconds = 5.0f;

    // Collects the updated objectives (clearing their flags) and shows them;
    // shows nothing when none changed.
    void ShowToast();
    void HideToast();
    // The running showings' waits, in seconds left.
    const std::vector<float>& Waits() const { return waits_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void findParts();
    void drawRow(GameObject* row, const Objective& o);
    std::vector<float> waits_;
};

}  // namespace GVX
