#pragma once
// Asks for the best joinable clans of a country. It has no endpoint, so the
// common check refuses it.
#include "app/backend/ServerCallFlavours.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class GetTopAvailableClans : public ServerCall {
public:
    explicit GetTopAvailableClans(std::int32_t countryID);
    std::int32_t CountryID;
    void Validate() override;
    void SetupServerCall() override;
};

}  // namespace GVX
