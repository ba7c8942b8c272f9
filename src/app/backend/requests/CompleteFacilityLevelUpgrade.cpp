/*
 * Finishes a stadium upgrade, either once its time has come or early for premium currency. The
 * constructor works out a price for its balance toast and analytics event, and Validate compares
 * the build time with the server's. SetupServerCall posts the payToFinish flag but not the price,
 * and the reply supplies the new balance, stadium and level.
 */
#include "app/backend/requests/CompleteFacilityLevelUpgrade.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/Constants.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"

#include <cmath>

namespace GVX {

CompleteFacilityLevelUpgrade::CompleteFacilityLevelUpgrade(bool payToFinish, std::shared_ptr<EventBase> event) {
    dataTitle = AjaxRequest::DataTitles::gvx_CompleteFacilityLevelUpgrade;
    PayToFinish = payToFinish;
    PostCallbackEvent = std::move(event);
    if (!PayToFinish) {
        SetFireBaseEventParams("facilityUpgradeCompleted");
        return;
    }
    const TimeSpan remaining = GVXAccount().RemainingStadiumTimeSpan();
    // Each started block of 15 minutes costs 10. With 40 minutes left, 2400 / 60 / 15 is 2.67,
    // which rounds up to 3 blocks and a price of 30.
    const auto price = static_cast<std::int64_t>(std::ceil(remaining.TotalSeconds() / 60.0 / 15.0)) * 10;
    if (GVXAccount().PremiumCurrency() < price) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-insufficient-funds"));
        return;
    }
    SetFireBaseEventParams("facilityUpgradeCompleted", "creditsSpent", std::to_string(price));
}

void CompleteFacilityLevelUpgrade::Validate() {
    ServerCallBase::Validate();
    const auto stadium = GVXAccount().Stadium();
    // A build time below 1 means that no upgrade is running, whether or not the user pays.
    if (stadium.BuildTime < 1) throw ServerCallException("User has not started a stadium upgrade yet");
    // BuildTime is the finishing moment in milliseconds since the Unix epoch, measured against the
    // stored server time and not the device clock. Paying skips this test.
    if (!PayToFinish && Constants::UnixEpochTime().AddMilliseconds(stadium.BuildTime) > CustomerDataController::Instance().ServerTime)
        throw ServerCallException("Stadium upgrade not finished yet");
}

void CompleteFacilityLevelUpgrade::SetupServerCall() {
    postData->Add("payToFinish", PayToFinish);
    ServerCallBase::SetupServerCall();
}

void CompleteFacilityLevelUpgrade::ServerCallBack(const json& reply) {
    GVXAccount account;
    account.UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(reply.at("updatedPremiumCurrency")));
    ClubStadium stadium = account.Stadium();
    Json::Read(reply.at("updatedFacilityObj"), stadium);
    account.SetFacilityLevel(Json::ReadInteger<std::int32_t>(reply.at("updatedFacilityLevel")));
    auto training = account.Training();
    // A finished upgrade brings one more training slot, added as an empty object at the end so
    // that existing slots keep their indexes.
    training.TrainingSlots.push_back(nlohmann::json::object());
    account.SetTraining(training);
    account.SetStadium(stadium);
    ServerCallServices::CancelNotification(102);
    // Emitted after the new balance is stored, so listeners that read the account find the updated
    // amount.
    Events().Emit(CurrencyValueChanged());
    ReplyApplication::ApplyObjectiveUpdates(reply, Events());
}

}  // namespace GVX
