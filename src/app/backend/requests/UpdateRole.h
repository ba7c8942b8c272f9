#pragma once
// Asks the backend to change a clan role. It has no endpoint, so the common
// check refuses it.
#include "app/backend/ServerCallFlavours.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class UpdateRole : public ServerCallDelegate {
public:
    explicit UpdateRole(std::function<void(const std::any&)> callback);
};

}  // namespace GVX
