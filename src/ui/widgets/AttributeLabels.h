#pragma once
// The translated labels of the attribute groups the cards and the player
// comparison show: the six on an outfield card face (translated once), the
// seven goalkeeping ones (translated at each call) and, for any other group,
// the six default attributes (tackling, long passing, passing, dribbling,
// strength, pace).
#include "app/players/PlayerAttributes.h"

#include <string>
#include <vector>

namespace GVX::UIConstants {

const std::vector<std::string>& PlayerCardAttributes();
std::vector<std::string> GKPlayerAttributes();
std::vector<std::string> GetAttributeGroup(GroupedAttributes group);

}  // namespace GVX::UIConstants
