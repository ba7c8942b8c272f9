#pragma once
// What each cosmetic kind is on the account: the ids the user may choose
// from (the owned list of the kind; pitch lines and nets are ids 1 to 9 for
// every club), the id the club has chosen, and the kind's member name as the
// shop's products and the log lines write it. Every cosmetic feature reads
// the account through these, so a kind's list and club field are named once.
#include "app/core/GVXConstants.h"
#include "app/records/ClubRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GVX::CosmeticKinds {

using Kind = GVXConstants::CosmeticType;

// "Kit", "Badge", ..., "Stadium_NetColour", "Compressed_Badge".
std::string Name(Kind kind);
// The ids of the kind the account owns now (a badge's for the small badge).
std::vector<std::int32_t> Owned(Kind kind);
// The club's chosen id of the kind (0 for the small badge's own field: none).
std::int32_t Chosen(const Club& club, Kind kind);
// Sets the club's chosen id of the kind; the kit only through its record's
// colours (`Kit::UpdateKit`), so that the shirt shows what the id is.
void Choose(Club& club, Kind kind, std::int32_t id);

}  // namespace GVX::CosmeticKinds
