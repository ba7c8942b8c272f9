/*
 * Opens a pack the account holds. The pack ID travels in ServerCallData, which Validate looks up
 * among the owned packs and SetupServerCall sends; ServerCallBack applies the reply to the account
 * and then returns it whole.
 */
#include "app/backend/requests/OpenPack.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"

namespace GVX {

OpenPack::OpenPack(std::string packIdentifier, std::function<void(const std::any&, const std::string&)> callback, bool returnAllPlayerData) {
    dataTitle = AjaxRequest::DataTitles::openPack;
    ServerCallData = std::move(packIdentifier);
    UpdateUICallback = std::move(callback);
    this->returnAllPlayerData = returnAllPlayerData;
}

void OpenPack::Validate() {
    ServerCallBase::Validate();
    const auto packs = GVXAccount().Packs();
    auto it = packs.find(ServerCallData);
    // A pack may still be listed with a count of 0, so both a missing entry and a count below 1
    // are refused.
    if (it == packs.end() || it->second < 1)
        throw ServerCallException("User does not current own a pack with the following id ==> " + ServerCallData);
}

void OpenPack::SetupServerCall() {
    postData->Add("packID", ServerCallData);
    postData->Add("returnAllPlayerData", returnAllPlayerData);
    ServerCallBase::SetupServerCall();
}

std::any OpenPack::ServerCallBack(const json& reply) {
    ReplyApplication::UpdateAccountRewardPack(reply);
    ReplyApplication::ApplyPackResult(reply);
    return reply;
}

}  // namespace GVX
