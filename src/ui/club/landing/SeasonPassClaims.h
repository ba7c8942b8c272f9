#pragma once
// How many season-pass packs wait to be opened: the levels reached from the
// second entry on, each free pack and (with the premium pass) each premium
// pack that the account still holds under its season-pass key. A free
// reward that is no pack does not stop the premium pack from counting.
#include "app/records/BattlePassLevel.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace GVX {

// The account's key of a season-pass pack: the pack id with its first letter
// upper-cased, "#SeasonPass#" and the pack type in decimal.
std::string SeasonPassPackKey(const PackReward& reward);

int SeasonPassClaimCount(const std::vector<BattlePassLevel>& levels, std::int32_t level, bool premium,
                         const std::map<std::string, std::int32_t>& packs);

}  // namespace GVX
