/*
 * Judges the account's line-up in two separate ways. The Check methods reduce it to one verdict,
 * which TacticsAreValid hands out as a number, and the GetInvalid methods build a list of slots
 * with reasons. Both read the line-up IDs from the account afresh on each call, keep no state, and
 * take -1 as an empty slot.
 */
#include "ui/club/tactics/TacticsValidation.h"

#include "app/account/GVXAccount.h"

#include <algorithm>
#include <optional>

namespace GVX {

// Duplicates are looked for before gaps, so a line-up that has both reports
// InvalidDuplicatePlayer.
TacticsValidation::Validation TacticsValidation::CheckStandardRules(const GVXAccount& account) {
    const auto lineUp = account.TacticsLineUpIDs();
    std::vector<std::optional<Player>> cards;
    for (std::int32_t id : lineUp) cards.push_back(id == -1 ? std::nullopt : account.GetPlayer(id));
    for (const auto& card : cards) {
        if (!card) continue;
        int same = 0;
        // The count includes the card itself, so 1 is normal and 2 means another slot holds the
        // same footballer. Slots without a card take no part.
        for (const auto& other : cards) same += other && other->PlayerDataID == card->PlayerDataID;
        if (same > 1) return Validation::InvalidDuplicatePlayer;
    }
    // A record with fewer than 16 places is incomplete too.
    if (lineUp.size() < 16) return Validation::Invalid;
    for (std::int32_t id : lineUp)
        if (id == -1) return Validation::Invalid;
    return Validation::Valid;
}

// A duplicate player loses its own code here: what is 2 for a division match becomes 1 for a
// tournament.
TacticsValidation::Validation TacticsValidation::CheckTournamentRules(const GVXAccount& account) {
    return CheckStandardRules(account) == Validation::Valid ? Validation::Valid : Validation::Invalid;
}

std::int32_t TacticsValidation::TacticsAreValid(MatchType type, const GVXAccount& account) {
    switch (type) {
        case MatchType::Division: return static_cast<std::int32_t>(CheckStandardRules(account));
        case MatchType::Tournament: return static_cast<std::int32_t>(CheckTournamentRules(account));
        // The same number as Validation::Valid, so other match types pass without a look at the
        // line-up.
        default: return 0;
    }
}

std::vector<std::int32_t> TacticsValidation::GetEmptyLineupSlots(const GVXAccount& account) {
    const auto lineUp = account.TacticsLineUpIDs();
    std::vector<std::int32_t> slots;
    // Places beyond the end of a short record count as empty: 14 IDs with -1 at index 3 give 3, 14
    // and 15.
    for (std::size_t i = 0; i < 16; ++i)
        if (i >= lineUp.size() || lineUp[i] == -1) slots.push_back(static_cast<std::int32_t>(i));
    return slots;
}

std::vector<TacticsValidation::InvalidReason> TacticsValidation::GetInvalidStandardReasons(const GVXAccount& account) {
    if (GetEmptyLineupSlots(account).empty()) return {};
    return {InvalidReason::EmptyLineup};
}

// Makes one entry per slot, in the order slots are first met; a further reason for a known slot
// joins that entry. Reasons other than EmptyLineup contribute no slots.
std::vector<InvalidLineupSlot> TacticsValidation::GetInvalidLineupSlots(const std::vector<InvalidReason>& reasons,
                                                                        const GVXAccount& account) {
    std::vector<InvalidLineupSlot> entries;
    for (InvalidReason reason : reasons) {
        const auto slots = reason == InvalidReason::EmptyLineup ? GetEmptyLineupSlots(account) : std::vector<std::int32_t>{};
        for (std::int32_t slot : slots) {
            auto found = std::find_if(entries.begin(), entries.end(),
                                      [&](const InvalidLineupSlot& e) { return e.LineupIndex == slot; });
            if (found != entries.end())
                found->Reasons.push_back(reason);
            else
                entries.emplace_back(slot, std::vector<InvalidReason>{reason});
        }
    }
    return entries;
}

std::vector<InvalidLineupSlot> TacticsValidation::GetInvalidDivisionTactics(const GVXAccount& account) {
    return GetInvalidLineupSlots(GetInvalidStandardReasons(account), account);
}

TacticsValidation::InvalidTournamentReasons TacticsValidation::GetInvalidTournamentTactics(const GVXAccount& account) {
    return {GetInvalidTournamentReasons(), GetInvalidDivisionTactics(account)};
}

}  // namespace GVX
