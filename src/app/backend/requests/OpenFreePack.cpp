/*
 * Checks the free pack's timer, opens the pack and books its contents to the account. A reply with
 * "OutOfSync" corrects the timer and does nothing more; otherwise the timer, the pack contents and
 * the currencies are updated in that order, and then the next free pack is scheduled and the
 * currency change announced.
 */
#include "app/backend/requests/OpenFreePack.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/Constants.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"

namespace GVX {

OpenFreePack::OpenFreePack() {
    dataTitle = AjaxRequest::DataTitles::giveFreepack;
}

void OpenFreePack::Validate() {
    ServerCallBase::Validate();
    // The stored time is in milliseconds since the Unix epoch: 60000 is one minute past it. The
    // call is refused while that lies after ServerTime; an equal time passes.
    const auto available = Constants::UnixEpochTime().AddMilliseconds(GVXAccount().FreePackNextAvailable());
    if (available > CustomerDataController::Instance().ServerTime) throw ServerCallException("Free pack not yet available");
}

void OpenFreePack::SetupServerCall() {
    
    ServerCallBase::SetupServerCall();
}

void OpenFreePack::ServerCallBack(const json& reply) {
    GVXAccount account;
    if (auto sync = reply.find("OutOfSync"); sync != reply.end() && sync->is_object()) {
        account.SetFreePackNextAvailable(Json::ReadInteger<std::int64_t>(sync->at("updatedTimer")));
        return;
    }
    account.SetFreePackNextAvailable(Json::ReadInteger<std::int64_t>(reply.at("updatedData").at("FreePackNextAvailable")));
    // Keeps the untouched reply, while the currency keys are erased from the copy below.
    PackResult = reply;
    // The cards and packs the reveal shows are the account's too; the
    // currencies follow below as the amounts added.
    json cards = reply;
    cards["updatedData"].erase("GVX_Cash");
    cards["updatedData"].erase("Credits");
    ReplyApplication::ApplyPackResult(cards);
    if (auto added = reply.find("addedItems"); added != reply.end() && added->is_object()) {
        // These are amounts gained, not balances: 500 cash and a "FreeCurrency" of 200 give 700. A
        // missing amount counts as zero and leaves the balance alone.
        const auto cash = added->value("FreeCurrency", std::int64_t{0});
        const auto credits = added->value("PremiumCurrency", std::int64_t{0});
        if (cash > 0) account.UpdateFreeCurrency(account.GVXCash() + cash);
        if (credits > 0) account.UpdatePremiumCurrency(account.PremiumCurrency() + credits);
    }
    ServerCallServices::ScheduleFreePack();
    Events().Emit(CurrencyValueChanged());
}

}  // namespace GVX
