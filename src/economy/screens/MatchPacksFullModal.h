#pragma once
// The last-chance modal (MatchPacksFull, 36): a match pack arrived while all
// four timed slots were full. It can be opened now for coins (the backend
// prices and charges the opening, and the pack opening shows what it gave)
// or let go; letting go asks first and sends nothing. While the balance does
// not cover the price, the coins shop stands in the modal with its first
// three bundles.
#include "app/records/TimedPack.h"
#include "platform/Color.h"
#include "ui/modals/BaseModalUI.h"
#include "ui/modals/GenericModalOpts.h"

#include <cstdint>

namespace ui {
class Image;
}

namespace GVX {

class CoinsScreen;

// "Are you sure?" before the last-chance pack is let go: "back" returns to
// the last-chance modal, "discard" closes both.
class LastChancePackExitConfirmationModalOpts : public GenericModalOpts {
public:
    Color packColour;
    explicit LastChancePackExitConfirmationModalOpts(Color packSprite) : packColour(packSprite) {}
    void InitModalData() const override;
};

class MatchPacksFullModal : public BaseModalUI {
public:
    TimedPack pack;
    static constexpr int numberOfShopTilesDisplayed = 3;
    Handle<ui::Button> openNowButton, noThanksButton;
    Handle<ui::Text> openText, creditsText, packRewardText, contentText;
    Handle<ui::Image> packImage;
    Handle<CoinsScreen> coinsScreen;

    void InitModal(const EventBase* record) override;
    // The open cost shown (the backend's rules).
    std::int64_t OpenCost() const;
    void OpenNow();
    void NoThanks();
    bool ShopShown() const;

protected:
    void Awake() override;

private:
    void setShop();
    bool shopFilled_ = false;
};

}  // namespace GVX
