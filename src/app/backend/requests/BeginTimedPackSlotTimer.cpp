/*
 * Asks the backend to start a slot's timer and copies the slot it returns into the account.
 */
#include "app/backend/requests/BeginTimedPackSlotTimer.h"

#include "app/account/GVXAccount.h"
#include "app/json/JsonFields.h"

namespace GVX {

BeginTimedPackSlotTimer::BeginTimedPackSlotTimer(std::int32_t slotID, std::shared_ptr<EventBase> event) {
    dataTitle = AjaxRequest::DataTitles::timedPackBeginTimer;
    SlotID = slotID;
    PostCallbackEvent = std::move(event);
}

void BeginTimedPackSlotTimer::SetupServerCall() {
    postData->Add("slotID", SlotID);
    ServerCallBase::SetupServerCall();
}

void BeginTimedPackSlotTimer::ServerCallBack(const json& reply) {
    const auto& slotValue = reply.at("updatedSlotID");
    // The slot may arrive as text or as a number: "2" and 2 both give 2.
    const std::int32_t slot = slotValue.is_string() ? std::stoi(slotValue.get<std::string>()) : Json::ReadInteger<std::int32_t>(slotValue);
    TimedPack pack;
    Json::Read(reply.at("updatedSlotData"), pack);
    GVXAccount account;
    auto slots = account.TimedPacks();
    // The reply's slot picks the entry, and the others are stored back as they were.
    slots[slot] = pack;
    account.SetTimedPacks(slots);
}

}  // namespace GVX
