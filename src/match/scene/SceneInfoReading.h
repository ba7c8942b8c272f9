#pragma once
// Reading the information entries of a state on display for the scene's
// presentation: a missing key or a value of another kind reads as none,
// never as an error, since a picture is no reason to stop the match.
#include "me/flow/cPlayerID.h"
#include "me/flow/cStateInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace ME::sceneinfo {

// The side of an entry stored as a side or as its number.
std::optional<TeamID> Team(const cStateInfo* info, const std::string& key);
std::optional<std::int32_t> Int(const cStateInfo* info, const std::string& key);
// A list of numbers, in either of its two forms.
std::vector<std::int32_t> IntList(const cStateInfo* info, const std::string& key);
// The first player of a list of player references ("players").
std::optional<cPlayerID> FirstPlayer(const cStateInfo* info, const std::string& key);
std::optional<std::string> String(const cStateInfo* info, const std::string& key);
Ref<v3d> Position(const cStateInfo* info, const std::string& key);

}  // namespace ME::sceneinfo
