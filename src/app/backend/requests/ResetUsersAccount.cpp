/*
 * On success drops the held customer record; otherwise throws with the backend's reason.
 */
#include "app/backend/requests/ResetUsersAccount.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "platform/Debug.h"

namespace GVX {

ResetUsersAccount::ResetUsersAccount() {
    dataTitle = AjaxRequest::DataTitles::tempMethodResetUserAccount;
}

void ResetUsersAccount::ServerCallBack(const json& reply) {
    // A reply without "success" counts as a failure, and a missing "Reason" gives an empty
    // message.
    if (reply.value("success", false)) {
        CustomerDataController::Instance().CustomerDataHolder.reset();
        Debug::LogError("Account Reset.....Restart the game");
        return;
    }
    throw ServerCallException(reply.value("Reason", std::string()));
}

}  // namespace GVX
