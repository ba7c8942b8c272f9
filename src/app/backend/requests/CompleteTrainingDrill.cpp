/*
 * Completes the drill in one training slot, for free or for premium currency. The constructor
 * reads the slot for the player's name and, when paying, the price; the reply then replaces the
 * balance and training data and adds the returned players. A toast naming the player closes the
 * exchange.
 */
#include "app/backend/requests/CompleteTrainingDrill.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/Constants.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"

#include <cmath>

namespace GVX {

CompleteTrainingDrill::CompleteTrainingDrill(std::int32_t trainingSlotID, bool payToFinish, std::shared_ptr<EventBase> event) {
    dataTitle = AjaxRequest::DataTitles::CompleteTrainingDrill;
    this->trainingSlotID = trainingSlotID;
    this->payToFinish = payToFinish;
    PostCallbackEvent = std::move(event);
    const auto slots = GVXAccount().Training().TrainingSlots;
    std::int64_t end = 0;
    // The slot index is checked before use, and a slot must be an object. If either test fails,
    // the end time stays 0 and the name stays empty.
    if (trainingSlotID >= 0 && trainingSlotID < static_cast<std::int32_t>(slots.size()) && slots[trainingSlotID].is_object()) {
        const auto& slot = slots[trainingSlotID];
        end = slot.value("DrillCompleteTime", std::int64_t{0});
        // The name is taken now because the reply replaces the training slots before the toast is
        // built. It stays empty when no player record is found.
        if (auto record = GVXAccount().GetPlayerData(slot.value("PlayerID", -1))) playerName = record->Surname;
    }
    if (!payToFinish) {
        SetFireBaseEventParams("trainingCompleted", "creditsSpent", std::string("0"));
        return;
    }
    const TimeSpan remaining = Constants::UnixEpochTime().AddMilliseconds(end) - CustomerDataController::Instance().ServerTime;
    // Each started block of 15 minutes costs 10: 16 minutes left is 960 / 60 / 15 = 1.07, rounded
    // up to 2 blocks, so 20.
    const auto price = static_cast<std::int64_t>(std::ceil(remaining.TotalSeconds() / 60.0 / 15.0)) * 10;
    if (GVXAccount().PremiumCurrency() < price) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-insufficient-funds"));
        return;
    }
    SetFireBaseEventParams("trainingCompleted", "creditsSpent", std::to_string(price));
}

void CompleteTrainingDrill::SetupServerCall() {
    postData->Add("payToFinish", payToFinish);
    postData->Add("trainingSlotId", trainingSlotID);
    ServerCallBase::SetupServerCall();
}

void CompleteTrainingDrill::ServerCallBack(const json& reply) {
    GVXAccount account;
    account.UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(reply.at("updatedPremiumCurrency")));
    Events().Emit(CurrencyValueChanged());
    Training training;
    Json::Read(reply.at("GVX_Training"), training);
    account.SetTraining(training);
    std::map<std::int32_t, Player> players;
    Json::Read(reply.at("GVX_Players"), players);
    std::vector<Player> list;
    // The reply keys players by ID, whereas AddPlayers is given a list, so the map's values are
    // copied out in ascending ID order.
    for (auto& [id, player] : players) list.push_back(player);
    account.AddPlayers(list);
    std::string text = Translation::GetText("gvx-training-drill-completed-for");
    // 12 is the length of {PlayerName} with its braces. A translation without the placeholder is
    // shown as it stands, and just the first occurrence is replaced.
    if (auto at = text.find("{PlayerName}"); at != std::string::npos) text.replace(at, 12, playerName);
    ServerCallServices::ShowToast(text);
}

}  // namespace GVX
