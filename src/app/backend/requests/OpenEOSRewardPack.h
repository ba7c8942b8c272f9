#pragma once
// Opens the end-of-season reward pack: the backend answers with the new
// user-data document and the updated players' records.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class OpenEOSRewardPack : public ServerCall {
public:
    OpenEOSRewardPack();

    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
