#pragma once
// Asks for the day's objectives; a refusal in "data"."error" shows as a toast.
#include "app/backend/ServerCallFlavours.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class GetDailyObjectives : public ServerCall {
public:
    GetDailyObjectives();

    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
