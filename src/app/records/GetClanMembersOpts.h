#pragma once
// The members of one clan fetched by clan ID, with the member ID the caller
// asked about handed through unchanged.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace GVX {

struct GetClanMembersOpts {
    std::vector<nlohmann::json> ClanMembers;
    std::string MemberUID;
};

}  // namespace GVX
