/*
 * Checks the requested stadium level against the account, posts it with the purchase type, and
 * copies the backend's balances and build time into the account. The cash test here only decides
 * whether to send; the balances stored afterwards come from the reply. A successful start also
 * schedules a reminder and announces the currency change.
 */
#include "app/backend/requests/StartFacilityLevelUpgrade.h"

#include "app/account/GVXAccount.h"
#include "app/backend/RequestModalOptions.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"

namespace GVX {

StartFacilityLevelUpgrade::StartFacilityLevelUpgrade(std::int32_t purchaseType, std::int32_t upgradeLevel, std::shared_ptr<EventBase> event) {
    dataTitle = AjaxRequest::DataTitles::gvx_StartFacilitiesUpgrade;
    PurchaseType = purchaseType;
    UpgradeLevel = upgradeLevel;
    PostCallbackEvent = std::move(event);
    // UpgradeLevel must be set before this, because the event text reads it. Level 4 in division 2
    // gives "4" and "Div_2".
    SetFireBaseEventParams("facilitiesUpgradeStarted",
                           std::map<std::string, std::string>{{"stadiumUpgrade", std::to_string(UpgradeLevel)},
                                                              {"currentDivision", "Div_" + std::to_string(GVXAccount().Division().DivisionID)}});
}

void StartFacilityLevelUpgrade::Validate() {
    ServerCallBase::Validate();
    GVXAccount account;
    const auto stadium = account.Stadium();
    if (UpgradeLevel < 1) throw ServerCallException("Invalid stadium upgrade level");
    if (UpgradeLevel > ClubStadium::TopLevel) throw ServerCallException("Stadium already max level!");
    // A stadium at level 3 stops requests for levels 1 to 3 here.
    if (stadium.Level >= UpgradeLevel) throw ServerCallException("Trying to level up stadium to a level you are already or lesser");
    // A build counts as running only when both values are at least 1; if either is 0, the request
    // passes this check.
    if (stadium.BuildTime >= 1 && stadium.UpgradeTargetLevel >= 1) throw ServerCallException("Stadium upgrade already in progress");
    if (PurchaseType != 1) throw ServerCallException("Incorrect purchase Type");
    // Spending the exact balance is allowed: 500 cash for a cost of 500 leaves 0 and passes, while
    // 499 leaves -1. The event goes out before the throw, which ends the method.
    if (account.GVXCash() - StartStadiumUpgradeCost(UpgradeLevel) < 0) {
        Events().Emit(InsufficentFundsModalOpts(InsufficentFundsModalOpts::Currency::Cash));
        throw ServerCallException("User does not have enough cash for this purchase");
    }
}

void StartFacilityLevelUpgrade::SetupServerCall() {
    postData->Add("paymenttype", PurchaseType);
    postData->Add("upgradelevel", UpgradeLevel);
    ServerCallBase::SetupServerCall();
}

void StartFacilityLevelUpgrade::ServerCallBack(const json& reply) {
    GVXAccount account;
    account.UpdateFreeCurrency(Json::ReadInteger<std::int64_t>(reply.at("updatedFreeCurrency")));
    account.UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(reply.at("updatedPremiumCurrency")));
    auto stadium = account.Stadium();
    stadium.BuildTime = Json::ReadInteger<std::int64_t>(reply.at("facilityUpgradeEndTime"));
    stadium.UpgradeTargetLevel = Json::ReadInteger<std::int32_t>(reply.at("facilityUpgradeTargetLevel"));
    // The stadium is stored before the reminder is scheduled, since the remaining time is then
    // asked of the account.
    account.SetStadium(stadium);
    // The reminder that the build is done, in the whole seconds it has left.
    ServerCallServices::ScheduleNotification(
        static_cast<int>(account.RemainingStadiumTimeSpan().TotalSeconds()), Translation::GetText("gvx-pn-title-stadium"),
        Translation::GetText("gvx-pn-stadium-upgraded"), 102, UIConstants::Screen::Facilities);
    // Sent last, so that listeners find the new balances and stadium already in the account.
    Events().Emit(CurrencyValueChanged());
}

}  // namespace GVX
