#pragma once
// The pack-contents modal (RewardPackContents, 28): the summary of what a
// pack gave once its opening has been shown. Above it the currency bar with
// the account's cash and coins as the backend left them; in it the players
// the pack brought, best first (name and rating), under the pack's title,
// then a card for each currency it added (cash, coins, and the draft points
// when it gave players already owned), the squad-cap warning when the pack
// moved the squad over one of its thresholds, and the collect button. It
// closes only by collecting (not by a tap beside it). It comes in animated
// (PackContentsAnimation.h): the counters of the bar roll up to the new
// balances while the panel settles, then the rows and cards pop into their
// slots and the collect button slides up.
//
// Opened, a pack other than a first-time one is logged ("packOpen" and the
// pack's own event, "packOpen_animationSkipped" when its opening was
// skipped; the free pack's "freePackFirst" once a device, "freePack" after).
// Collecting tells the squad's screens of the new players and, when the
// squad is past its first cap and the pack gave players, opens the
// squad-cap warning. Collecting after a first-time opening (pack type
// "Initial": the new user's first pack, or the new season's pack) finishes
// the launch flow's step: for a new user it logs "newUser" and cancels the
// first pack's reminder, in the new season it logs the season's end and
// the pack's type and rating.
#include "app/account/GVXAccount.h"
#include "app/events/EventBase.h"
#include "app/records/UIConstants.h"
#include "ui/modals/BaseModalUI.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class RewardPackContentsModalOpts : public EventBase {
public:
    UIConstants::Modal ModalID = UIConstants::Modal::RewardPackContents;
    // The pack result: "updatedData" ("GVX_Players": every player it gave),
    // "addedItems" (the currencies it added) and "newPlayerData" (the
    // records of the players new to the account).
    nlohmann::json pack;
    std::string packType;
    bool animationSkipped = true;
    // Players given by ID (the new season's pack), read from the static data.
    std::vector<std::int32_t> playerIds;

    RewardPackContentsModalOpts(nlohmann::json pack_, std::string packType_, bool skipped)
        : pack(std::move(pack_)), packType(std::move(packType_)), animationSkipped(skipped) {}

protected:
    void DescribeFields(FieldList& f) const override {
        f("ModalID", static_cast<std::int32_t>(ModalID));
        f("packType", packType);
        f("animationSkipped", animationSkipped);
    }
};

class PackContentsModal : public BaseModalUI {
public:
    struct Row {
        std::int32_t id = 0;
        std::string name;
        std::int32_t rating = 0;
    };
    // The players of a record, highest rating first (equal ratings by ID).
    static std::vector<Row> RowsOf(const RewardPackContentsModalOpts& record);
    // The players a pack gave that the account already owned: those of
    // "updatedData"."GVX_Players" without a record in "newPlayerData" (none
    // unless the result holds both).
    static std::int32_t DuplicatesOf(const nlohmann::json& pack);
    // Whether a squad that went from `before` to `after` owned players
    // passed one of the squad-cap thresholds (300, 400, 450, 500, 550): the
    // first threshold not below or above both decides; past all of them,
    // whether the squad is over 500.
    static bool PassedSquadCapThreshold(std::int32_t before, std::int32_t after);

    void InitModal(const EventBase* record) override;
    // Closing the modal in any way collects.
    void CloseModalSafely() override { Continue(); }
    // Collects the pack (the collect button).
    void Continue();
    const std::vector<Row>& rows() const { return rows_; }
    std::int64_t cashGiven() const { return cashGiven_; }
    std::int64_t creditsGiven() const { return creditsGiven_; }
    bool warningShown() const { return passedThreshold_; }

protected:
    void Awake() override;

private:
    void logOpening(bool skipped) const;
    void showCurrencyBar();
    // The currency cards shown, in their order.
    std::vector<GameObject*> showCurrencyCards(std::int32_t duplicates);
    void rollCounters();
    void showSquadCapWarning(std::int32_t duplicates);

    std::vector<Row> rows_;
    std::string packType_;
    bool firstTime_ = false;
    std::int64_t cashGiven_ = 0, creditsGiven_ = 0, draftPointsGiven_ = 0;
    GVXAccount::AccountPlayerCapState capState_ = GVXAccount::AccountPlayerCapState::Undercap;
    bool passedThreshold_ = false;
    bool done_ = false;
};

}  // namespace GVX
