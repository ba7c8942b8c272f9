/*
 * Handles both answers to the extra-slot offer, told apart by AmOpening. Validate checks the funds
 * for an opening, or empties the slot for a refusal; ServerCallBack then updates the account and
 * shows the pack opening if the reply lists added items.
 */
#include "app/backend/requests/OpenLastChancePack.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/AppControllerServices.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"

#include <stdexcept>

namespace GVX {

OpenLastChancePack::OpenLastChancePack(std::int32_t cost, bool amOpening, std::string packType) {
    dataTitle = AjaxRequest::DataTitles::lastChancePackOpen;
    Cost = cost;
    AmOpening = amOpening;
    PackType = std::move(packType);
}

void OpenLastChancePack::Validate() {
    ServerCallBase::Validate();
    GVXAccount account;
    if (AmOpening) {
        // Spending the whole balance is allowed: 50 credits cover a cost of 50, while 40 leave -10
        // and are refused with a toast.
        if (account.PremiumCurrency() - Cost < 0) {
            ServerCallServices::ShowToast(Translation::GetText("insufficient-funds"));
            throw std::logic_error("Not Enough coins");
        }
    } else {
        // A declined pack leaves the slot during validation, before any reply has come.
        account.SetExtraSlotPack(TimedPackFullSlot{});
    }
}

void OpenLastChancePack::SetupServerCall() {
    postData->Add("isOpening", AmOpening);
    ServerCallBase::SetupServerCall();
}

void OpenLastChancePack::ServerCallBack(const json& reply) {
    GVXAccount account;
    if (!reply.at("wasOpened").get<bool>()) {
        auto extra = account.ExtraSlotPack();
        // Clears just the pack ID; the slot's other fields are kept because the record is read,
        // changed and written back.
        extra.PackID = 0;
        account.SetExtraSlotPack(extra);
    }
    ReplyApplication::UpdateAccountRewardPack(reply);
    if (reply.contains("addedItems")) {
        // The pack opening shows what the pack gave.
        AppControllerServices::LoadPackOpeningScene(reply, PackType);
        Events().Emit(CurrencyValueChanged());
    }
}

}  // namespace GVX
