#pragma once
// One owned player at large size with his name and season statistics, and
// the release back for club-value points: a confirmation, the backend's
// release, and when he stood in the line-up his entry emptied (a new
// captain picked if he was captain) and the tactics saved.
#include "app/players/Player.h"
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalUI.h"

#include <optional>

namespace GVX {

class ReleasePlayersCall;
class PlayerRemovedFromTactics;

class PlayerProfileModal : public BaseModalUI {
public:
    std::optional<Player> player;
    bool playerIsInFirstTeam = false;

    void InitModal(const EventBase* record) override;
    bool CanReleasePlayer() const;
    void ShowConfirmModalForSell();
    void OnRemoveReleaseOnclick() { ShowConfirmModalForSell(); }
    void ShowConfirmModalForRemovePlayer();
    void ReleasePlayerCallBack(const ReleasePlayersCall& e);
    void RemovePlayerFromTactics(const PlayerRemovedFromTactics& e);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void listen(bool add);
    bool listening_ = false;
};

}  // namespace GVX
