#pragma once
// Whether the account's 16-slot line-up may play a match of a type: it must
// be complete and must not field the same footballer twice (two cards with
// the same PlayerDataID). Also lists the offending slots with their
// reasons, for the validation dialog.
#include "app/core/GVXConstants.h"

#include <cstdint>
#include <vector>

namespace GVX {

class GVXAccount;

struct InvalidLineupSlot;

class TacticsValidation {
public:
    enum class Validation : std::int32_t { Valid = 0, Invalid = 1, InvalidDuplicatePlayer = 2 };
    enum class InvalidReason : std::int32_t { EmptyLineup = 0, Injured = 1, Suspended = 2 };
    enum class InvalidTournamentReason : std::int32_t {
        TournamentLeague = 0, TournamentCountry = 1, TournamentRating = 2, TournamentChem = 3,
    };
    using MatchType = GVXConstants::MatchType;

    static std::int32_t TacticsAreValid(MatchType type, const GVXAccount& account);
    static Validation CheckStandardRules(const GVXAccount& account);
    static Validation CheckDivisionRules(const GVXAccount& account) { return CheckStandardRules(account); }
    static Validation CheckTournamentRules(const GVXAccount& account);
    static bool TournamentChemistryRequirementMet() { return true; }
    static std::vector<std::int32_t> GetEmptyLineupSlots(const GVXAccount& account);
    static std::vector<InvalidReason> GetInvalidStandardReasons(const GVXAccount& account);
    static std::vector<InvalidLineupSlot> GetInvalidLineupSlots(const std::vector<InvalidReason>& reasons,
                                                                const GVXAccount& account);
    static std::vector<InvalidLineupSlot> GetInvalidDivisionTactics(const GVXAccount& account);
    static std::vector<InvalidTournamentReason> GetInvalidTournamentReasons() { return {}; }
    struct InvalidTournamentReasons;
    static InvalidTournamentReasons GetInvalidTournamentTactics(const GVXAccount& account);
};

struct InvalidLineupSlot {
    std::int32_t LineupIndex = -1;
    std::vector<TacticsValidation::InvalidReason> Reasons;
    InvalidLineupSlot() = default;
    InvalidLineupSlot(std::int32_t index, std::vector<TacticsValidation::InvalidReason> reasons)
        : LineupIndex(index), Reasons(std::move(reasons)) {}
};

struct TacticsValidation::InvalidTournamentReasons {
    std::vector<InvalidTournamentReason> invalidations;
    std::vector<InvalidLineupSlot> InvalidLineupSlots;
};

}  // namespace GVX
