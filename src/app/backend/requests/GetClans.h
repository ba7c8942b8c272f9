/*
 * Holds the filters of a clan search as optional values, so that "not asked for" stays distinct
 * from zero or empty text. A caller constructs the request, calls the setters it needs and then
 * sends it, since the filters are read when the call is validated and set up.
 */
#pragma once
// Searches clans (GET); the found clans go to the callback.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <optional>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class GetClans : public ServerCallTask {
public:
    explicit GetClans(std::function<void(const std::any&)> callback);

    bool ShowSpinner = true;
    std::optional<std::int32_t> ClanID, Level, LevelReq, CountryID, Limit;
    std::optional<std::string> ClanName, ClanUID;
    // Plain flags rather than optionals: both are sent with every search, as "false" unless
    // switched on.
    bool GetMembers = false;
    bool IsAvailable = false;
    void SetClanID(std::int32_t v) { ClanID = v; }
    void SetClanName(std::string v) { ClanName = std::move(v); }
    void SetClanUID(std::string v) { ClanUID = std::move(v); }
    void SetClanLevel(std::int32_t v) { Level = v; }
    void SetClanLevelReq(std::int32_t v) { LevelReq = v; }
    void SetClanCountryID(std::int32_t v) { CountryID = v; }
    void SetClanLimit(std::int32_t v) { Limit = v; }
    void SetGetClanMambers(bool v) { GetMembers = v; }
    void SetClanIsAvailable(bool v) { IsAvailable = v; }

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
