/*
 * Reads and edits the account's tactics in place: line-up, formation, player roles, captain and
 * set-piece takers. Methods reach the data through record(), which creates what is absent.
 * TacticsObject refers to the live record and TempTactics is a separate snapshot, so
 * TacticsChanged can tell whether they differ. Role holders are also kept in roleIDs, which
 * SetupInstructionRoles fills and SwapPlayer uses to move roles, so InitTactics belongs before the
 * first swap.
 */
#include "ui/club/tactics/TacticsController.h"

#include "me/setup/FormationData.h"
#include "ui/club/tactics/FormationHelper.h"
#include "ui/club/tactics/TacticsEvents.h"

#include <cmath>

namespace GVX {
namespace {

// The slots exist from the start and hold -1, the id of an empty card, so writing a slot needs no
// resizing.
ME::Ref<ME::cTactics> freshRecord() {
    auto tactics = ME::makeRef<ME::cTactics>(true);
    tactics->lineUp->assign(ME::cTactics::NUM_SLOTS, -1);
    return tactics;
}

}  // namespace

TacticsController& TacticsController::GetInstance() {
    static TacticsController controller;
    return controller;
}

// The two members start as separate records. TacticsChanged uses TempTactics without a null test,
// so it must not be left null.
TacticsController::TacticsController(const ClubServices& services)
    : TacticsObject(freshRecord()), TempTactics(freshRecord()), services_(&services) {}

// Although const, this can write to the account: an absent record, instruction set or line-up is
// created there. Callers may therefore dereference inst and lineUp directly, and what they change
// through the reference is the account's own tactics.
ME::cTactics& TacticsController::record() const {
    GVXAccount& account = services_->Account();
    auto tactics = account.Tactics();
    if (!tactics) {
        tactics = freshRecord();
        account.SetTactics(tactics);
    }
    if (!tactics->inst) tactics->inst = ME::makeRef<ME::cInstructions>();
    if (!tactics->lineUp) tactics->lineUp = ME::makeRef<ME::cTactics::LineUp>(ME::cTactics::NUM_SLOTS, -1);
    return *tactics;
}

void TacticsController::InitTactics() {
    // Called for its effect: it creates the record if needed, so the reference taken next is not
    // null.
    record();
    TacticsObject = services_->Account().Tactics();
    SetupInstructionRoles();
}

void TacticsController::SetupInstructionRoles() {
    const ME::cTactics& tactics = record();
    auto slotOf = [&](std::int32_t id) {
        // The first slot with the id wins; a holder who is not in the line-up gets -1.
        for (std::size_t i = 0; i < tactics.lineUp->size(); ++i)
            if ((*tactics.lineUp)[i] == id) return static_cast<std::int32_t>(i);
        return -1;
    };
    const ME::cInstructions& inst = *tactics.inst;
    captainPlayerID = inst.captainid;
    captainLineupIndex = slotOf(captainPlayerID);
    penaltyPlayerID = inst.penaltytakerid;
    penaltyLineupIndex = slotOf(penaltyPlayerID);
    freeKickLeftPlayerID = inst.deadballtakerleftid;
    freeKickLeftLineupIndex = slotOf(freeKickLeftPlayerID);
    freeKickRightPlayerID = inst.deadballtakerrightid;
    freeKickRightLineupIndex = slotOf(freeKickRightPlayerID);
    cornerLeftPlayerID = inst.cornertakerleftid;
    cornerLeftLineupIndex = slotOf(cornerLeftPlayerID);
    cornerRightPlayerID = inst.cornertakerrightid;
    cornerRightLineupIndex = slotOf(cornerRightPlayerID);
    // rolesHeldBy searches this map, not the record, so a swap made before it is filled moves no
    // roles.
    roleIDs.clear();
    roleIDs[Role::CAPTAIN] = captainPlayerID;
    roleIDs[Role::PEN_TAKER] = penaltyPlayerID;
    roleIDs[Role::FK_LEFT] = freeKickLeftPlayerID;
    roleIDs[Role::FK_RIGHT] = freeKickRightPlayerID;
    roleIDs[Role::CORNER_LEFT] = cornerLeftPlayerID;
    roleIDs[Role::CORNER_RIGHT] = cornerRightPlayerID;
}

void TacticsController::MakeTempTactics() {
    ME::cTactics& tactics = record();
    // Cuts the account's own line-up, not just the copy. The snapshot has exactly NUM_SLOTS
    // places, and a longer list would make the loop below write past its end.
    if (tactics.lineUp->size() > ME::cTactics::NUM_SLOTS)
        tactics.lineUp = ME::makeRef<ME::cTactics::LineUp>(tactics.lineUp->begin(),
                                                          tactics.lineUp->begin() + ME::cTactics::NUM_SLOTS);
    auto snapshot = ME::makeRef<ME::cTactics>(true);
    // Slots beyond the end of a shorter line-up stay at -1.
    snapshot->lineUp->assign(ME::cTactics::NUM_SLOTS, -1);
    for (std::size_t i = 0; i < tactics.lineUp->size(); ++i) (*snapshot->lineUp)[i] = (*tactics.lineUp)[i];
    snapshot->inst->copy(tactics.inst.get());
    TempTactics = snapshot;
}

void TacticsController::SaveTactics() {
    record();
    // Takes the account's current record again, in case it was replaced, and then snapshots it, so
    // that later edits are measured from here.
    TacticsObject = services_->Account().Tactics();
    MakeTempTactics();
}

bool TacticsController::TacticsChanged() const {
    // A record without its parts can't be compared and counts as changed.
    if (!TacticsObject || !TacticsObject->inst || !TacticsObject->lineUp) return true;
    if (!TempTactics->inst->equal(TacticsObject->inst.get())) return true;
    // Compared slot by slot, so two players changing places is a change even with the same eleven.
    // Until MakeTempTactics has run, the snapshot side holds only -1.
    return *TempTactics->lineUp != *TacticsObject->lineUp;
}

std::uint8_t TacticsController::GetFormationID() const { return record().inst->formationid; }

void TacticsController::SetFormationID(int formationID) {
    // An id without a table row maps to 0 and so differs from itself: 9 becomes 0 and is ignored,
    // leaving the stored formation as it was.
    if (formationID < 0 || PlayableFormationID(formationID) != formationID) return;
    record().inst->formationid = static_cast<std::uint8_t>(formationID);
}

std::vector<Tactics::PlayerRoles> TacticsController::GetPlayerRoles(int slot) const {
    if (slot < 0 || slot > 10) return {};
    const auto& cell = FormationCells(GetFormationID())[static_cast<std::size_t>(slot)].pos;
    const auto& roles = FormationData::AvailableRoles();
    const auto found = roles.find(FormationData::GetTacticalPosFromPosition(cell));
    // A position with no entry gives an empty list, the same answer as a slot off the pitch.
    return found == roles.end() ? std::vector<Tactics::PlayerRoles>{} : found->second;
}

std::int32_t TacticsController::GetPlayerRoleIndex(int slot) const {
    const auto& roles = record().inst->playerRoles;
    // A role not yet created reads as 0, just like one stored as 0. Reading doesn't create it;
    // SetPlayerRole does.
    if (slot < 0 || slot >= static_cast<int>(roles.size()) || !roles[static_cast<std::size_t>(slot)]) return 0;
    return roles[static_cast<std::size_t>(slot)]->value;
}

void TacticsController::SetPlayerRole(int slot, std::int32_t roleIndex) {
    auto& roles = record().inst->playerRoles;
    if (slot < 0 || slot >= static_cast<int>(roles.size())) return;
    auto& role = roles[static_cast<std::size_t>(slot)];
    if (!role) role = ME::makeRef<ME::cInstructions::TacticsRole>();
    role->value = roleIndex;
}

// Points into the live instructions, so a write takes effect at once. Don't keep the pointer, as
// the record can be replaced.
std::int32_t* TacticsController::holderMember(Role role) const {
    ME::cInstructions& inst = *record().inst;
    switch (role) {
        case Role::CAPTAIN: return &inst.captainid;
        case Role::PEN_TAKER: return &inst.penaltytakerid;
        case Role::FK_LEFT: return &inst.deadballtakerleftid;
        case Role::FK_RIGHT: return &inst.deadballtakerrightid;
        case Role::CORNER_LEFT: return &inst.cornertakerleftid;
        case Role::CORNER_RIGHT: return &inst.cornertakerrightid;
        default: return nullptr;
    }
}

// The slot side of holderMember. A role is stored twice, as player id and as slot, and the two
// have to mean the same player.
ME::cInstructions::TacticsOption* TacticsController::slotOption(Role role) const {
    ME::cInstructions& inst = *record().inst;
    switch (role) {
        case Role::CAPTAIN: return &inst.captain;
        case Role::PEN_TAKER: return &inst.penaltytaker;
        case Role::FK_LEFT: return &inst.deadballtakerleft;
        case Role::FK_RIGHT: return &inst.deadballtakerright;
        case Role::CORNER_LEFT: return &inst.cornertakerleft;
        case Role::CORNER_RIGHT: return &inst.cornertakerright;
        default: return nullptr;
    }
}

void TacticsController::SetPlayerInstructionID(Role role, std::int32_t playerID) {
    if (auto* member = holderMember(role)) *member = playerID;
}

void TacticsController::SetPlayerInstructionIndex(Role role, std::uint8_t slot) {
    if (auto* option = slotOption(role)) option->value = slot;
}

std::int32_t TacticsController::GetPlayerInstructionID(Role role) const {
    const auto* member = holderMember(role);
    // NONE has no field and answers 7 here and in GetPlayerInstructionIndex, where 7 is also a
    // real slot, so rule NONE out before calling.
    return member ? *member : 7;
}

std::uint8_t TacticsController::GetPlayerInstructionIndex(Role role) const {
    const auto* option = slotOption(role);
    return option ? option->value : 7;
}

void TacticsController::AssignInstructionRole(Role role, int slot) {
    const auto& lineUp = *record().lineUp;
    if (slot < 0 || slot >= static_cast<int>(lineUp.size())) return;
    // Id and slot come from the same line-up entry, which keeps them in step: slot 9 holding
    // player 501 stores 501 and 9.
    SetPlayerInstructionID(role, lineUp[static_cast<std::size_t>(slot)]);
    SetPlayerInstructionIndex(role, static_cast<std::uint8_t>(slot));
}

void TacticsController::AddPlayerToLineup(std::int32_t playerID, int slot) {
    auto& lineUp = *record().lineUp;
    if (slot < 0 || slot >= static_cast<int>(lineUp.size())) return;
    // Overwrites whoever stood there without moving them elsewhere and, unlike SwapPlayer, sends
    // no event.
    lineUp[static_cast<std::size_t>(slot)] = playerID;
}

TacticsController::SwapType TacticsController::GetSwapType(Area first, Area second) {
    if (first == Area::SUB && second == Area::LINEUP) return SwapType::SubLineup;
    if (first == Area::SUB && second == Area::SUB) return SwapType::Sub;
    if (first == Area::LINEUP && second == Area::SUB) return SwapType::LineupSub;
    // Other pairs, squad cards included, are treated as a line-up swap.
    return SwapType::Lineup;
}

std::vector<TacticsController::Role> TacticsController::rolesHeldBy(std::int32_t playerID) const {
    std::vector<Role> held;
    // The result is a separate list, so callers can change roleIDs while walking it.
    for (Role role : TacticsConstants::AllInstructionRoles) {
        const auto found = roleIDs.find(role);
        if (found != roleIDs.end() && found->second == playerID) held.push_back(role);
    }
    return held;
}

void TacticsController::SwapPlayer(TacticsCardState& card1, TacticsCardState& card2) {
    const SwapType type = GetSwapType(card1.TacticsArea, card2.TacticsArea);
    auto& lineUp = *record().lineUp;
    const auto fits = [&](int slot) { return slot >= 0 && slot < static_cast<int>(lineUp.size()); };
    // Both slots are checked before the first write, so a refused swap changes nothing and sends
    // no event.
    if (!fits(card1.LineupIndex) || !fits(card2.LineupIndex)) return;
    lineUp[static_cast<std::size_t>(card1.LineupIndex)] = card2.PlayerID;
    lineUp[static_cast<std::size_t>(card2.LineupIndex)] = card1.PlayerID;
    std::swap(card1.LineupIndex, card2.LineupIndex);
    if (type == SwapType::LineupSub || type == SwapType::SubLineup) {
        // The cards already carry their new slots. If captain 100 in slot 3 goes off for 200 from
        // slot 12, card2 now has slot 3 and 200 becomes captain with slot 3: in a bench swap the
        // role stays with the place.
        SwapPlayerInstRoles(card1.PlayerID, card2.PlayerID, card1.LineupIndex, card2.LineupIndex);
        SwapTacticsArea(card1, card2);
    } else if (type == SwapType::Lineup) {
        // Here the role stays with the player: captain 100 moving from slot 3 to 7 keeps the
        // captaincy and only the stored slot becomes 7. Two bench cards need neither step.
        SwapInstrRoleIndexs(card1.PlayerID, card2.PlayerID, card1.LineupIndex, card2.LineupIndex);
    }
    // Sent last, so that listeners find line-up, cards and roles already updated.
    services_->Events().Emit(TacticLineupChanged());
}

void TacticsController::SwapPlayerInstRoles(std::int32_t idA, std::int32_t idB, int slotA, int slotB) {
    // Both lists must be taken before either loop runs. After the first loop idB also holds idA's
    // roles, and a list taken then would hand them straight back.
    const auto rolesA = rolesHeldBy(idA), rolesB = rolesHeldBy(idB);
    for (Role role : rolesA) {
        roleIDs[role] = idB;
        SetPlayerInstructionID(role, idB);
        SetPlayerInstructionIndex(role, static_cast<std::uint8_t>(slotB));
    }
    for (Role role : rolesB) {
        roleIDs[role] = idA;
        SetPlayerInstructionID(role, idA);
        SetPlayerInstructionIndex(role, static_cast<std::uint8_t>(slotA));
    }
}

void TacticsController::SwapInstrRoleIndexs(std::int32_t idA, std::int32_t idB, int slotA, int slotB) {
    const auto rolesA = rolesHeldBy(idA), rolesB = rolesHeldBy(idB);
    // roleIDs and the stored ids are left alone because the holders don't change.
    for (Role role : rolesA) SetPlayerInstructionIndex(role, static_cast<std::uint8_t>(slotA));
    for (Role role : rolesB) SetPlayerInstructionIndex(role, static_cast<std::uint8_t>(slotB));
}

void TacticsController::SwapTacticsArea(TacticsCardState& card1, TacticsCardState& card2) {
    std::swap(card1.TacticsArea, card2.TacticsArea);
}

float TacticsController::GetTotalTeamCohesion() const {
    double sum = 0;
    // The divisor below is 11 however many scores are stored. Eleven scores of 9 give 990 / 11 =
    // 90; scores adding up to 50 give 500 / 11 = 45.45, rounded to 45.
    for (std::int32_t score : record().inst->ChemistryScores) sum += static_cast<float>(score * 10);
    // Halves go to the even neighbour.
    return static_cast<float>(std::nearbyint(sum / 11.0));
}

// Shifts columns 0 to 6 so that the middle one becomes 0: 0 gives -3, 3 gives 0 and 6 gives 3. A
// column out of range also gives 0 and can't be told from the middle.
int TacticsController::SwitchPosXFormationData(int column) { return column >= 0 && column <= 6 ? column - 3 : 0; }

}  // namespace GVX
