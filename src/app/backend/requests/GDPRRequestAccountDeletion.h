#pragma once
// Asks for the deletion of the account, or cancels that request.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class GDPRRequestAccountDeletion : public ServerCallDelegate {
public:
    GDPRRequestAccountDeletion(std::string emailAddress, bool cancelRequest, std::function<void(const std::any&)> callback);

    std::string EmailAddress;
    bool CancelRequest;

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
    // A bare mail address ("name@domain"), surrounding blanks ignored: no
    // display name, no angle brackets, not ending with ".".
    static bool EmailValidation(const std::string& address);
};

}  // namespace GVX
