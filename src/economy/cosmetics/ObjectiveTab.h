#pragma once
// The objectives panel of the club profile modal: three tab buttons
// (season, daily, club) over one list of rows, each row an objective of the
// account's list for the tab with its title, task, reward amount, progress
// bar and claim button or claimed mark (as ObjectiveRows draws them). A
// claim goes to the backend; the row shows it claimed only once the
// backend's answer says so, and otherwise keeps its claim button with the
// reason. A claimed pack reward is opened at once: the club profile modal
// closes, the backend opens the pack the claim put on the account, and the
// game's pack opening shows it. Rows are reused by every tab; surplus rows
// stay hidden.
#include "app/core/GVXConstants.h"
#include "app/records/Objective.h"
#include "economy/seasonpass/ObjectiveRows.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace GVX {

class ObjectiveTab : public Component {
public:
    using Type = GVXConstants::ObjectiveType;

    // How claims are sent (the app's request controller by default).
    static inline std::function<void(const std::shared_ptr<ServerCallBase>&)> Send;

    Handle<GameObject> tabsPanel, viewportTransform, objectivesPanel, helperRow;
    Handle<ui::Button> seasonBtn, dailyBtn, clubBtn;
    Handle<ui::Text> noObjectivesText;
    Type shownTab = Type::Daily;

    ObjectiveTab() = default;
    // A copy (the layout's instance) finds its own parts and starts with no claims.
    ObjectiveTab(const ObjectiveTab& o) : Component(o) {}
    ObjectiveTab& operator=(const ObjectiveTab&) = delete;

    void InitReferences();
    void InitButtons();
    void SwitchTab(Type tab) { DrawTab(tab); }
    void DrawTab(Type tab);
    static std::vector<Objective> GetObjectivesList(Type tab);
    void ClearRows();
    GameObject* GetTransformToEdit(int index);
    void DrawObjectiveRow(int index, const Objective& objective);
    void ClaimReward(int index, const Objective& objective);
    // Opens a claimed reward's pack (none for a reward of another kind, or a
    // pack the account does not hold): the club profile modal closes, the
    // backend opens the pack, and its result goes to the game's pack opening
    // under the pack's key.
    static void OpenPack(const std::shared_ptr<BattlePassReward>& reward);
    // The reason the last claim of the row's objective did not go through.
    const std::string& ClaimReason(int index) const;

    static constexpr float RowHeight = 150;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void drawRowState(GameObject* row, const Objective& objective, const ObjectiveRowState& state, int index);
    std::map<int, std::unique_ptr<ObjectiveClaim>> claims_;
    std::map<int, std::string> reasons_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace GVX
