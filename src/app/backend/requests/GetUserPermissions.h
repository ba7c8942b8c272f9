#pragma once
// Asks for the user's clan rights. It has no endpoint, so the common check
// refuses it.
#include "app/backend/ServerCallFlavours.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class GetUserPermissions : public ServerCallDelegate {
public:
    explicit GetUserPermissions(std::function<void(const std::any&)> callback);
};

}  // namespace GVX
