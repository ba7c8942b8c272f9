#pragma once
// The draft points screen: a pitch of eleven markers, each offering up to
// nine candidates of its positions from the backend's pool through the
// select-draft-player dialog, where the user buys levels with the club's
// draft points. Picks stand on the markers (the higher rated on a marker
// or its twin) and in the list of selected players; a row's remove gives
// back every level bought. The first draft opens only the centre forward's
// marker, the others showing the line-up; a seasonal draft opens all.
// Every start begins afresh: nothing of an earlier draft stays.
#include "app/events/AppEvents.h"
#include "app/events/DraftEvents.h"
#include "ui/club/draft/DraftPool.h"
#include "ui/shell/BaseScreenUI.h"

#include <any>

namespace GVX {

class DraftPointsScreen : public BaseScreenUI {
public:
    enum class DraftFlowType : std::int32_t { NewUser = 0, NewSeason = 1 };

    DraftPool draft;
    DraftFlowType draftFlowType = DraftFlowType::NewUser;
    std::int64_t draftPointsRemaining = 0, draftPointsSpent = 0;
    bool isFirstTimeDraft = false;
    int openedMarker = -1;  // the marker whose dialog was asked for last

    void OnFirstDraftPick(const OnFirstDraftPurchase&);
    void OnSeasonalDraftPick(const OnSeasonDraftPurchase&);
    void GetDraftPlayerData(const std::any& reply);
    void DisplayDraftPlayers(const GVX::DisplayDraftPlayers& e);
    void UpdateDraftPoints(const GVX::UpdateDraftPoints& e);
    void RemovePlayer(std::int32_t playerID);
    void OnResetSelection();
    void OnContinue();
    GameObject* Marker(int i) const;
    static std::int64_t LevelCost(const PlayerData& p);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void start(DraftFlowType type);
    void drawMarkers();
    void drawRows();
    void setPoints();
    bool listening_ = false;
};

}  // namespace GVX
