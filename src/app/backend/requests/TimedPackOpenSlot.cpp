/*
 * Posts the slot and whether the user pays, then applies the reply's rewards to the account. If
 * the reply also carries slot data, the account's slot and premium balance are updated and the
 * result is empty; otherwise the whole reply is the result.
 */
#include "app/backend/requests/TimedPackOpenSlot.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"
#include "app/json/JsonFields.h"

namespace GVX {

TimedPackOpenSlot::TimedPackOpenSlot(std::int32_t slotID, bool payToOpen, std::string packIdentifier, std::function<void(const std::any&, const std::string&)> callback) {
    dataTitle = AjaxRequest::DataTitles::timedPackOpen;
    SlotID = slotID;
    PayToOpen = payToOpen;
    // The pack identifier is kept in the inherited ServerCallData and is not among the fields
    // posted below.
    ServerCallData = std::move(packIdentifier);
    UpdateUICallback = std::move(callback);
}

void TimedPackOpenSlot::Validate() {
    ServerCallBase::Validate();
    if (SlotID < 0) throw ServerCallException("Slot ID cannot be less than 0");
}

void TimedPackOpenSlot::SetupServerCall() {
    postData->Add("slotID", SlotID);
    postData->Add("payedToOpen", PayToOpen);
    ServerCallBase::SetupServerCall();
}

std::any TimedPackOpenSlot::ServerCallBack(const json& reply) {
    ReplyApplication::UpdateAccountRewardPack(reply);
    if (auto slot = reply.find("updatedSlotData"); slot != reply.end() && slot->is_object()) {
        GVXAccount account;
        TimedPack pack;
        Json::Read(slot->at("slotData"), pack);
        // Works on a copy of the slots and replaces one entry, so the other slots keep their packs
        // when it is stored.
        auto slots = account.TimedPacks();
        slots[Json::ReadInteger<std::int32_t>(slot->at("slotID"))] = pack;
        account.SetTimedPacks(slots);
        account.UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(slot->at("updatedCredits")));
        return {};
    }
    return reply;
}

}  // namespace GVX
