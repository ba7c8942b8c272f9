#pragma once
// The developer reset: the backend deletes the (test) account and the
// record held here is dropped.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class ResetUsersAccount : public ServerCall {
public:
    ResetUsersAccount();

    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
