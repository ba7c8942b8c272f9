#pragma once
// Changes one entry of the 16-entry tactics line-up: lists the owned players
// not in the line-up by position, puts the chosen one into the entry after a
// confirmation, and offers to empty the entry or view its player's profile.
// The change is the account's tactics in memory; the tactics screen saves.
#include "ui/modals/club/PaginatedPlayersModalBase.h"

#include <vector>

namespace GVX {

class SwapPlayerEvent;

class SwapPlayerModal : public PaginatedPlayersModalBase {
public:
    // The drop-down options the user may choose now (the goalkeeper option
    // alone for a goalkeeper on the pitch, every other one for an outfield
    // player on the pitch).
    std::vector<bool> enabledOptions;

    void InitModal(const EventBase* record) override;
    void InitReferences() override;
    void UpdatePositionSelection(int optionIndex) override;
    void OnCardPressed(const Player& candidate) override;
    void OnNextPage() override;
    void OnPreviousPage() override;
    void CloseModalSafely() override;
    void SwapPlayer(const SwapPlayerEvent& e);
    void RemovePlayerFromLineup();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void listen(bool add);
    void scrollToTop();
    bool listening_ = false;
    int shownOption_ = 0;
};

}  // namespace GVX
