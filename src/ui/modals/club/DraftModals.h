#pragma once
// The draft: the choice of a pitch position's candidates level by level for
// draft points (handed back to the draft-points screen on confirm), the
// confirmation that buys the drafted players on the backend, and the
// information about draft points (the club value).
#include "app/players/PlayerData.h"
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalEvent.h"
#include "ui/modals/BaseModalUI.h"

#include <utility>
#include <vector>

namespace GVX {

class OnCompletedFlowStep;
class DraftSelectionPlayerFullyLoaded;

using DraftList = std::vector<std::pair<PlayerData, std::int32_t>>;

class SelectDraftPlayerModalOpts : public BaseModalEvent {
public:
    DraftList DraftPlayers;
    std::int64_t DraftPointsValue = 0, DraftPointsSpent = 0;
    std::int32_t PitchIndex = 0;
    SelectDraftPlayerModalOpts(DraftList players, std::int64_t remaining, std::int64_t spent, std::int32_t pitchIndex)
        : BaseModalEvent(UIConstants::Modal::SelectDraftPlayer), DraftPlayers(std::move(players)), DraftPointsValue(remaining),
          DraftPointsSpent(spent), PitchIndex(pitchIndex) {}
};

class ConfirmDraftSelectionModalOpts : public BaseModalEvent {
public:
    DraftList PlayersToConfirm;
    bool isFirstTimeDraft = false;
    ConfirmDraftSelectionModalOpts(DraftList players, bool firstTime)
        : BaseModalEvent(UIConstants::Modal::ConfirmDraftSelection), PlayersToConfirm(std::move(players)), isFirstTimeDraft(firstTime) {}
};

class DraftPointInfoModalOpts : public BaseModalEvent {
public:
    DraftPointInfoModalOpts() : BaseModalEvent(UIConstants::Modal::DraftPointInfo) {}
};

// One candidate of the selection: his card, the add and remove buttons.
class DraftPlayerSelect : public Component {
public:
    PlayerData playerData;
    std::int32_t CardLevel = 0;
    void InitPlayer(const PlayerData& data, std::int32_t level, bool large);
    void SetAddPlayerButtonListener(std::function<void(DraftPlayerSelect&)> handler);
    void SetRemovePlayerButtonListener(std::function<void(DraftPlayerSelect&)> handler);
    void EnableInitialAddButton(bool on);
    void SetInitialDraftCost(std::int64_t cost);
};

class SelectDraftPlayerModal : public BaseModalUI {
public:
    DraftList playersToDisplay;
    DraftList currentSelectedDraftPlayers; // a candidate's entry stays at level 0
    std::int64_t draftPointsRemaining = 0, draftPointsSpent = 0;
    std::int32_t pitchIndex = 0;
    std::vector<DraftPlayerSelect*> draftPlayerSelects;

    void InitModal(const EventBase* record) override;
    void OnInitialDraftAdd(DraftPlayerSelect& c);
    void OnRemoveDraftPlayer(DraftPlayerSelect& c);
    void OnConfirm();
    static std::int64_t GetDraftCost(const PlayerData& player);
    // The selected level of a candidate; none when he is not selected.
    std::int32_t* SelectedLevel(const PlayerData& player);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void onStarLoaded(const DraftSelectionPlayerFullyLoaded&);
    void writePoints();
    bool listening_ = false;
};

class ConfirmDraftSelectionModal : public BaseModalUI {
public:
    DraftList selectedDraftPlayers;
    bool isFirstTimeDraft = false;
    std::int64_t costToDisplay = 0;

    void InitModal(const EventBase* record) override;
    void OnConfirm();
    void OnDraftPointsPurchase();
    // Starts the division match after the new user's first draft (the
    // launch flow installs it).
    static void StartMatch(const OnCompletedFlowStep&);

protected:
    void Awake() override;
};

class DraftPointInfoModal : public BaseModalUI {
public:
    void InitModal(const EventBase* record) override;

protected:
    void Awake() override { SetUpModalNew(); }
};

}  // namespace GVX
