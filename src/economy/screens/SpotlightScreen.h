#pragma once
// The shop's spotlight tab: the account's spotlight offers on nine cards
// (the best-rated large, eight small), each with a coins buy button, and a
// refresh button that replaces the offers: by a rewarded video at refresh
// count 0, then for coins up to the sixth refresh. The offers, the count,
// the price of the next refresh and the coins are the backend's, answered
// to its requests; every such answer raises RefreshSpotlight, on which the
// screen redraws.
#include "app/records/CardConstants.h"
#include "app/records/SpotlightPlayer.h"
#include "ui/shell/BaseScreenUI.h"

#include <array>
#include <functional>
#include <vector>

class Transform;

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace GVX {

class RefreshSpotlight;

class SpotlightScreen : public BaseScreenUI {
public:
    enum class SpotlightRefreshType : std::int32_t { Ads = 0, credits = 1, free = 2 };
    static constexpr int playerpotlightAmount = 8;
    // Refreshes of a period: the video's, then five for coins.
    static constexpr int refreshesPerPeriod = 6;

    std::array<Handle<ui::Button>, 9> purchaseButtons;
    std::vector<Handle<GameObject>> playerCardInstances;
    Handle<GameObject> cardContainer, starPlayerContainer;
    Handle<ui::Button> refreshSpotlightButton;
    Handle<ui::Text> refreshCounterText;

    // Makes a card of the size in the holder and hands it over once made
    // (or none): the asset service's card by default.
    static std::function<void(const PlayerData&, CardConstants::CardSize, Transform*, std::function<void(GameObject*)>)>
        MakeCard;
    // Shows the rewarded video that refreshes the offers (the advert
    // stand-in's, whose reward the backend grants).
    static std::function<void()> ShowRewardVideo;

    void InstantiatePlayerCards();
    void SetupPlayerCardsEntry(const RefreshSpotlight& e);
    void SetupSpotlightValues();
    void InitButtonOnclicks();
    void SetRefreshCounterButton();
    void SetRefreshButtonState();
    void PurchaseSpotlightPlayer(int playerCost, int playerID);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void makeCard(std::size_t position);
    void fill(std::size_t position);
    bool listening_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GVX
