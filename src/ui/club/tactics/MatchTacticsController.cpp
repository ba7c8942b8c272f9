/*
 * Tracks one side's tactics edits during a match as two pairs of records, committed and edited, in
 * a MatchTacticsState the caller owns. InitMatchTactics must come first, since swaps, commits and
 * cancels do nothing without a state. SwapPlayer changes only the edited pair and books
 * substitutions as pending; ConfirmedTactics copies the edit over the committed pair and turns
 * pending substitutions into used ones, while CancelTactics copies the other way. The cards are
 * shared with whoever added them, so changes made here show there too.
 */
#include "ui/club/tactics/MatchTacticsController.h"

#include "app/core/Translation.h"

#include <algorithm>

namespace GVX {
namespace {

// Builds a separate record so that later edits to one line-up don't reach the other. A part
// missing in the source leaves the new record's own default in place.
ME::Ref<ME::cTactics> copyOf(const ME::cTactics& source) {
    auto copy = ME::makeRef<ME::cTactics>(true);
    if (source.inst) copy->inst->copy(source.inst.get());
    if (source.lineUp) copy->lineUp->assign(source.lineUp->begin(), source.lineUp->end());
    return copy;
}

bool holds(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void removeFrom(std::vector<std::int32_t>& list, std::int32_t id) {
    const auto found = std::find(list.begin(), list.end(), id);
    if (found != list.end()) list.erase(found);
}

}  // namespace

MatchTacticsController& MatchTacticsController::GetInstance() {
    static MatchTacticsController controller;
    return controller;
}

// The services are kept by pointer, so they must outlive the controller.
MatchTacticsController::MatchTacticsController(const ClubServices& services) : services_(&services) {}

void MatchTacticsController::InitMatchTactics(const ME::cTactics& accountTactics,
                                              const ME::Ref<ME::cTactics>& matchTactics,
                                              std::vector<std::int32_t> playerStats, MatchTacticsState& state) {
    // Only the address is kept, so the state must stay alive for as long as the controller works
    // with it.
    state_ = &state;
    // The caller's record is shared here, not copied, so the account's instructions copied in
    // below also land in the caller's object. ConfirmedTactics later replaces it with a copy.
    state.MatchTactics = matchTactics ? matchTactics : ME::makeRef<ME::cTactics>(true);
    state.MatchPlayerStats = std::move(playerStats);
    state.MatchPlayerIdTactics = copyOf(accountTactics);
    state.ModifiedMatchPlayerIdTactics = ME::makeRef<ME::cTactics>(true);
    state.ModifiedMatchPlayerIdTactics->lineUp->assign(state.MatchPlayerIdTactics->lineUp->begin(),
                                                       state.MatchPlayerIdTactics->lineUp->end());
    if (!state.MatchTactics->inst) state.MatchTactics->inst = ME::makeRef<ME::cInstructions>();
    if (accountTactics.inst) state.MatchTactics->inst->copy(accountTactics.inst.get());
    // Taken after the account's instructions went in, so that the edited copy starts out with them
    // too.
    state.ModifiedMatchTactics = copyOf(*state.MatchTactics);
    state.TacticsPending = false;

    subPlayers.clear();
    const auto& ids = *state.MatchPlayerIdTactics->lineUp;
    // Slots 0 to 10 are the pitch and the bench is read from slots 11 to 18 at most, so a line-up
    // of 16 ids gives five substitutes.
    for (std::size_t i = 11; i < ids.size() && subPlayers.size() < 8; ++i) subPlayers.push_back(ids[i]);
    subsUsed = 0;
    pendingSubCount = 0;
    pendingSubs.clear();
    TacticsPlayers.clear();
    const ME::cInstructions* inst = accountTactics.inst.get();
    captainPlayerID = inst ? inst->captainid : 0;
    penaltyPlayerID = inst ? inst->penaltytakerid : 0;
    freeKickLeftPlayerID = inst ? inst->deadballtakerleftid : 0;
    freeKickRightPlayerID = inst ? inst->deadballtakerrightid : 0;
    cornerLeftPlayerID = inst ? inst->cornertakerleftid : 0;
    cornerRightPlayerID = inst ? inst->cornertakerrightid : 0;
}

void MatchTacticsController::AddCard(const std::shared_ptr<TacticsMatchPlayer>& card) {
    // Cards are compared by pointer, so two cards for one player would both be kept. Order counts,
    // as SetTacticsAreas looks only at the first 16.
    if (std::find(TacticsPlayers.begin(), TacticsPlayers.end(), card) == TacticsPlayers.end())
        TacticsPlayers.push_back(card);
}

MatchTacticsController::SwapType MatchTacticsController::GetSwapType(Area first, Area second) {
    if (first == Area::LINEUP) {
        if (second == Area::LINEUP) return SwapType::Lineup;
        if (second == Area::SUB) return SwapType::LineupSub;
        if (second == Area::SQUAD) return SwapType::LineupSquad;
    } else if (first == Area::SUB) {
        if (second == Area::LINEUP) return SwapType::SubLineup;
        if (second == Area::SUB) return SwapType::Sub;
        if (second == Area::SQUAD) return SwapType::SubSquad;
    } else if (first == Area::SQUAD) {
        if (second == Area::LINEUP) return SwapType::SquadLineup;
        if (second == Area::SUB) return SwapType::SquadSub;
    }
    return SwapType::Lineup;
}

// The bookkeeping of a pitch card exchanged with a bench card; false when
// the swap would be a substitution beyond the limit.
bool MatchTacticsController::bookSubstitution(TacticsMatchPlayer& onPitch, TacticsMatchPlayer& onBench) {
    // pendingSubs holds the players taken off in this edit, and subPlayers the bench players no
    // confirmed change has brought on. A pitch player found in subPlayers therefore came on in the
    // current edit.
    const bool benchWasTakenOff = holds(pendingSubs, onBench.PlayerID);
    const bool pitchIsSubstitute = holds(subPlayers, onPitch.PlayerID);
    const bool benchIsSubstitute = holds(subPlayers, onBench.PlayerID);
    // Undoes a substitution. With 5 off for substitute 12, pendingSubs is [5]; putting 5 back for
    // 12 empties it and the count falls from 1 to 0. Any substitute brought on in this edit may be
    // the one who makes way.
    if (benchWasTakenOff && pitchIsSubstitute) {
        --pendingSubCount;
        removeFrom(pendingSubs, onBench.PlayerID);
        return true;
    }
    // A player taken off returns for another starter, say 5 for 7: 7 takes over 5's entry and the
    // number of substitutions stays the same.
    if (benchWasTakenOff) {
        std::replace(pendingSubs.begin(), pendingSubs.end(), onBench.PlayerID, onPitch.PlayerID);
        return true;
    }
    // One substitute replaces another, say 13 for 12: the same starter stays off, so nothing more
    // is counted.
    if (pitchIsSubstitute && benchIsSubstitute) return true;
    // What is left is a new substitution. With one used and two pending, 1 + 2 reaches the limit
    // of 3 and it is refused before any counter changes.
    if (!SubsLeft()) return false;
    ++pendingSubCount;
    pendingSubs.push_back(onPitch.PlayerID);
    return true;
}

bool MatchTacticsController::SwapPlayer(TacticsMatchPlayer& a, TacticsMatchPlayer& b) {
    if (!state_) return false;
    const SwapType type = GetSwapType(a.TacticsArea, b.TacticsArea);
    bool allowed = false;
    switch (type) {
        case SwapType::Lineup:
        case SwapType::Sub: allowed = true; break;
        // bookSubstitution wants the pitch card first, hence the turned arguments in the next
        // case. It changes the counters when it succeeds, so no later check may refuse the swap;
        // the area checks below can't, as both areas are then line-up and bench.
        case SwapType::LineupSub: allowed = bookSubstitution(a, b); break;
        case SwapType::SubLineup: allowed = bookSubstitution(b, a); break;
        default: allowed = false;
    }
    // A squad-area card, or an unknown pair, is refused even where the pair
    // table would read it as a line-up swap.
    if (a.TacticsArea != Area::LINEUP && a.TacticsArea != Area::SUB) allowed = false;
    if (b.TacticsArea != Area::LINEUP && b.TacticsArea != Area::SUB) allowed = false;
    if (!allowed) {
        services_->Toast(Translation::GetText("swaperr-used-subs"));
        return false;
    }
    // The engine's line-up names, slot by slot, the player of the kick-off
    // slot who stands there (the identity until a change came on): the two
    // slots exchange their entries, which is the exchange of the two slot
    // numbers while the line-up is still the kick-off's.
    auto& engine = *state_->ModifiedMatchTactics->lineUp;
    const auto inEngine = [&engine](std::int32_t slot) {
        return slot >= 0 && slot < static_cast<std::int32_t>(engine.size());
    };
    if (inEngine(a.LineupIndex) && inEngine(b.LineupIndex))
        std::swap(engine[static_cast<std::size_t>(a.LineupIndex)], engine[static_cast<std::size_t>(b.LineupIndex)]);
    auto& ids = *state_->ModifiedMatchPlayerIdTactics->lineUp;
    // The ids go in by the cards' old slots, so this and the engine exchange must run before
    // LineupIndex is swapped. A slot outside the list is skipped without stopping the other.
    if (a.LineupIndex >= 0 && a.LineupIndex < static_cast<int>(ids.size())) ids[static_cast<std::size_t>(a.LineupIndex)] = b.PlayerID;
    if (b.LineupIndex >= 0 && b.LineupIndex < static_cast<int>(ids.size())) ids[static_cast<std::size_t>(b.LineupIndex)] = a.PlayerID;
    std::swap(a.LineupIndex, b.LineupIndex);
    // Needs the new slots, so it follows the index swap. If captain 5 in slot 3 makes way for 12
    // from slot 14, the captain becomes 12 with slot 3.
    if (type == SwapType::LineupSub || type == SwapType::SubLineup) SwapInstructionRoles(a, b);
    SwapTacticsArea(a, b);
    if (hooks.refreshCard) {
        hooks.refreshCard(a);
        hooks.refreshCard(b);
    }
    return true;
}

// Hands out the field's address so that one setter serves all six roles; NONE yields null.
std::int32_t* MatchTacticsController::holder(Role role) {
    switch (role) {
        case Role::CAPTAIN: return &captainPlayerID;
        case Role::PEN_TAKER: return &penaltyPlayerID;
        case Role::FK_LEFT: return &freeKickLeftPlayerID;
        case Role::FK_RIGHT: return &freeKickRightPlayerID;
        case Role::CORNER_LEFT: return &cornerLeftPlayerID;
        case Role::CORNER_RIGHT: return &cornerRightPlayerID;
        default: return nullptr;
    }
}

void MatchTacticsController::SwapInstructionRoles(TacticsMatchPlayer& a, TacticsMatchPlayer& b) {
    // The roles pass to the player who takes the other's place, in the
    // edited match instructions (what a confirmed change sends).
    ME::cInstructions* inst = state_ ? state_->ModifiedMatchTactics->inst.get() : nullptr;
    auto give = [&](Role role, std::int32_t id, int slot) {
        // The controller's own holder changes even when there are no instructions to edit.
        if (auto* h = holder(role)) *h = id;
        if (!inst) return;
        const auto value = static_cast<std::uint8_t>(slot);
        switch (role) {
            case Role::CAPTAIN: inst->captainid = id; inst->captain.value = value; break;
            case Role::PEN_TAKER: inst->penaltytakerid = id; inst->penaltytaker.value = value; break;
            case Role::FK_LEFT: inst->deadballtakerleftid = id; inst->deadballtakerleft.value = value; break;
            case Role::FK_RIGHT: inst->deadballtakerrightid = id; inst->deadballtakerright.value = value; break;
            case Role::CORNER_LEFT: inst->cornertakerleftid = id; inst->cornertakerleft.value = value; break;
            case Role::CORNER_RIGHT: inst->cornertakerrightid = id; inst->cornertakerright.value = value; break;
            default: break;
        }
    };
    // Both loops need the role lists as they stood before the swap, so the lists change hands only
    // afterwards.
    for (Role role : a.InstructionRoles) give(role, b.PlayerID, b.LineupIndex);
    for (Role role : b.InstructionRoles) give(role, a.PlayerID, a.LineupIndex);
    std::swap(a.InstructionRoles, b.InstructionRoles);
}

void MatchTacticsController::ConfirmedTactics() {
    if (!state_) return;
    if (!pendingSubs.empty()) {
        // The list has one entry for each substitution in the edit, so its size is added before it
        // is cleared.
        subsUsed += static_cast<std::int32_t>(pendingSubs.size());
        for (std::int32_t id : pendingSubs)
            if (auto* card = cardOf(id)) card->SubbedOff = true;
        pendingSubs.clear();
        pendingSubCount = 0;
    }
    state_->MatchPlayerIdTactics->lineUp->assign(state_->ModifiedMatchPlayerIdTactics->lineUp->begin(),
                                                 state_->ModifiedMatchPlayerIdTactics->lineUp->end());
    // The accepted edit is the committed state from now on.
    state_->MatchTactics = copyOf(*state_->ModifiedMatchTactics);
    const auto& ids = *state_->MatchPlayerIdTactics->lineUp;
    // Substitutes now on the pitch leave subPlayers, so taking one off later counts as a new
    // substitution, not as an exchange between substitutes.
    for (std::size_t i = 0; i < 11 && i < ids.size(); ++i) removeFrom(subPlayers, ids[i]);
    SetTacticsAreas();
    state_->TacticsPending = false;
}

void MatchTacticsController::CancelTactics() {
    if (!state_) return;
    // A copy, not a shared reference, keeps the next edit out of the committed record.
    state_->ModifiedMatchTactics = copyOf(*state_->MatchTactics);
    state_->ModifiedMatchPlayerIdTactics->lineUp->assign(state_->MatchPlayerIdTactics->lineUp->begin(),
                                                         state_->MatchPlayerIdTactics->lineUp->end());
    // subsUsed stays as it is because it counts confirmed substitutions only.
    pendingSubs.clear();
    pendingSubCount = 0;
    state_->TacticsPending = false;
}

// Makes the full limit of 3 available again, whatever was used before; subPlayers and the line-ups
// are not touched.
void MatchTacticsController::ResetSubValues() {
    subsUsed = 0;
    pendingSubCount = 0;
    pendingSubs.clear();
}

void MatchTacticsController::SetTacticsAreas() {
    for (std::size_t i = 0; i < 16 && i < TacticsPlayers.size(); ++i) {
        auto& card = *TacticsPlayers[i];
        card.TacticsArea = card.LineupIndex > 10 ? Area::SUB : Area::LINEUP;
    }
}

std::vector<MatchTacticsController::Role> MatchTacticsController::GetInstructionRoles(std::int32_t playerID) const {
    std::vector<Role> roles;
    // This order must match AllInstructionRoles, because the index of a match picks the role. One
    // player can hold several roles.
    const std::int32_t holders[] = {captainPlayerID, penaltyPlayerID, freeKickLeftPlayerID,
                                    freeKickRightPlayerID, cornerLeftPlayerID, cornerRightPlayerID};
    for (std::size_t i = 0; i < 6; ++i)
        if (holders[i] == playerID) roles.push_back(TacticsConstants::AllInstructionRoles[i]);
    return roles;
}

// Gives null for a player without a card, which callers must test. The card stays owned by its
// shared pointers, so don't keep the raw one.
TacticsMatchPlayer* MatchTacticsController::cardOf(std::int32_t playerID) const {
    for (const auto& card : TacticsPlayers)
        if (card->PlayerID == playerID) return card.get();
    return nullptr;
}

void MatchTacticsController::SetPlayerYellowCards(std::int32_t playerID) {
    if (auto* card = cardOf(playerID)) ++card->YellowCardCount;
    // The hook runs whether or not the player has a card, so what it records doesn't depend on the
    // cards being set up.
    if (hooks.recordYellowCard) hooks.recordYellowCard(playerID);
}

void MatchTacticsController::SetPlayerToSentOff(std::int32_t playerID) {
    // Runs before the card is marked, so the hook still sees SentOff as it was.
    if (hooks.recordSendingOff) hooks.recordSendingOff(playerID);
    if (auto* card = cardOf(playerID)) card->SentOff = true;
}

}  // namespace GVX
