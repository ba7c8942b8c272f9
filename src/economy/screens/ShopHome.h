#pragma once
// The shop group's home screen: the current spotlight offers shown on two
// small player cards (the best-rated offer and the last, the daily free
// player), the free player claimed in one tap, and tiles that lead to the
// club items, the spotlight and the season pass. The offers are the
// account's (the backend's replies), kept best first; the claim is the
// backend's, which prices it and answers with the offers.
#include "app/records/SpotlightPlayer.h"
#include "app/records/UIConstants.h"
#include "ui/shell/BaseScreenUI.h"

#include <functional>

class Transform;

namespace ui {
class Button;
}

namespace GVX {

class EventManager;
class PlayerCardSmall;
class RefreshSpotlight;
class UpdateTranslations;

class ShopHome : public BaseScreenUI {
public:
    Handle<ui::Button> offerButton, cosmeticsButton, playerSpotlightButton, freePlayerButton, seasonPassButton;
    Handle<PlayerCardSmall> elitePlayerCard, freePlayerCard;
    Handle<GameObject> freePlayerContainer, elitePlayerContainer;
    bool cardsInitiated = false;

    // Makes a blank small card in the holder and hands it over once made (or
    // none): the asset service's blue card by default.
    static std::function<void(Transform* holder, std::function<void(GameObject*)> done)> MakeCard;

    void PopulatePlayerCards();
    void PopulateData(const RefreshSpotlight& e);
    void CheckFreePlayerPurchased(const SpotlightPlayer& freePlayer);
    void HandleSeasonPassButton();
    void AssignButtons();
    void NavigateToShopScreen(UIConstants::Screen screenID);
    void TranslateScreen(const UpdateTranslations& e);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void fillCards();
    bool freeClaimed() const;
    EventManager* bus_ = nullptr;
    bool creatingCards_ = false;
    bool translating_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GVX
