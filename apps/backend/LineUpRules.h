#pragma once
// The line-up rules of a saved tactics record, checked against the
// account's own cards: at most 16 places (the missing ones empty), each an owned card or -1 (empty); no card
// in two places and no footballer (PlayerDataID) on two cards; a formation
// the formation table has a row for; captain and set-piece takers on line-up
// places 0 to 15. Incomplete line-ups may be saved; the match entry refuses
// them. A record breaking a rule is refused (Refusal) and nothing is stored.
#include <nlohmann/json.hpp>

namespace backend {

void checkSavedTactics(nlohmann::json& record, const nlohmann::json& tactics);

} // namespace backend
