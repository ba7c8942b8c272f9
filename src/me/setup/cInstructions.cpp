/*
 * Builds, copies, compares, prints and checks a side's instruction sets. Option values and roles
 * are copied by value, while the player-instruction array is shared, and the comparison relies on
 * that by testing for the same array object. The two public equality methods differ only in the
 * formation id and share equalOptions(). A set read from the wire passes through checkReceived()
 * last, which throws on bad indices before it fills in missing roles. A new option field has to be
 * added by hand to the copy, comparison, revert and print methods here, and to write() and read().
 */
#include "me/setup/cInstructions.h"

#include "me/setup/FormationData.h"
#include "me/setup/MatchdayTacticsData.h"
#include "platform/Debug.h"

#include <algorithm>

namespace ME {

namespace {

// Each slot gets an object of its own. Filling the vector with one Ref would make all slots share
// a role, and changing one would change them all.
std::vector<Ref<SeFixtureInfo::TacticsRole>> newRoles() {
    std::vector<Ref<SeFixtureInfo::TacticsRole>> roles;
    roles.reserve(cInstructions::NUM_PLAYER_ROLES);
    for (int i = 0; i < cInstructions::NUM_PLAYER_ROLES; ++i) roles.push_back(makeRef<SeFixtureInfo::TacticsRole>(0));
    return roles;
}

// Role values index the role list of a slot's tactical position; the longest
// list of either table bounds every index a tactics screen can choose.
int roleListLimit() {
    // Takes the longest list over both tables: if the longest were 5 in one and 7 in the other,
    // the limit would be 7 and the indices 0 to 6 would pass. Two empty tables would give 0, which
    // refuses every role.
    std::size_t limit = 0;
    for (const auto& [pos, roles] : FormationData::AvailableRoles()) limit = std::max(limit, roles.size());
    for (const auto& [pos, roles] : MatchdayTacticsData::AvailableRoles()) limit = std::max(limit, roles.size());
    return static_cast<int>(limit);
}

// The value an option can hold now and after its change is undone.
void checkOptionBelow(const SeFixtureInfo::TacticsOption& option, int limit, const char* name) {
    // The limit itself is already refused: with a limit of 16, the value 15 passes and 16 throws.
    // The name goes into the message so that the refused field can be told from the text.
    auto check = [&](int v) {
        if (v >= limit)
            throw std::invalid_argument(std::string("instructions refused: ") + name + " " + std::to_string(v) +
                                        " is outside 0 to " + std::to_string(limit - 1));
    };
    check(option.value);
    // The earlier value matters only while a change is in force, because RevertTacticsMods() can
    // bring it back. A captain slot changed from 20 to 3 passes the first check but is refused
    // here.
    if (option.modded) check(option.unmoddedValue);
}

std::string text(bool b) { return b ? "True" : "False"; }

// A pointer argument picks this overload, since conversion to bool ranks lower. A null array gives
// "null" and an empty one gives an empty text, so the two can be told apart; the values 1, 0, 2
// give "1,0,2".
std::string text(const cInstructions::IntArray* values) {
    if (!values) return "null";
    std::string s;
    // Appended piece by piece: g++ 12 at -O3 reports a false overlap (-Wrestrict) in "," + a temporary string.
    for (std::size_t i = 0; i < values->size(); ++i) {
        if (i) s += ',';
        s += std::to_string((*values)[i]);
    }
    return s;
}

}  // namespace

// The round brackets matter for ChemistryScores: they ask for eleven zeros, while braces would
// make a list of the two numbers 11 and 0.
cInstructions::cInstructions()
    : plyrinst(makeRef<IntArray>(NUM_PLAYER_ROLES, 0)),
      playerRoles(newRoles()),
      FormationGrid(NUM_PLAYER_ROLES),
      ChemistryScores(NUM_PLAYER_ROLES, 0) {}

// plyrinst stays null and playerRoles empty, which saves allocating objects that the caller
// replaces at once. Until the array is set, checkReceived() would refuse this set.
cInstructions::cInstructions(Unfilled) : FormationGrid(NUM_PLAYER_ROLES), ChemistryScores(NUM_PLAYER_ROLES, 0) {}

// The source must not be null, as copyOptions() reads it without a test. The result has exactly
// eleven roles: further roles in the source are dropped.
void cInstructions::copy(const cInstructions* inst) {
    copyOptions(inst);
    // A missing role is logged and replaced by the default role, so that
    // every slot of the copy has one.
    std::vector<Ref<TacticsRole>> roles;
    roles.reserve(NUM_PLAYER_ROLES);
    for (int i = 0; i < NUM_PLAYER_ROLES; ++i) {
        // The size test comes before the access, so a short list is treated like a null entry.
        // With nine roles in the source, slots 9 and 10 are logged and get role 0.
        const TacticsRole* role = i < static_cast<int>(inst->playerRoles.size())
                                      ? inst->playerRoles[static_cast<std::size_t>(i)].get()
                                      : nullptr;
        if (!role) Debug::LogError("Player roles was null in inst " + std::to_string(i));
        roles.push_back(makeRef<TacticsRole>(role ? role->value : 0));
    }
    // The new list replaces the old one only after the loop, so the source's roles are still
    // intact while they are read, even if a set is copied onto itself.
    playerRoles = std::move(roles);
}

// Only an option's current value is carried over, not its modded flag or unmoddedValue. Copying a
// temporarily changed option therefore brings the changed value without the means to undo it.
void cInstructions::copyOptions(const cInstructions* inst) {
    formationid = inst->formationid;
    attackingstyle.value = inst->attackingstyle.value;
    counterattack = inst->counterattack;
    menbehindball = inst->menbehindball;
    mentality.value = inst->mentality.value;
    passingstyleid.value = inst->passingstyleid.value;
    playoffside = inst->playoffside;
    pressingid.value = inst->pressingid.value;
    tacklingstyle.value = inst->tacklingstyle.value;
    tempoid.value = inst->tempoid.value;
    tightmarking = inst->tightmarking;
    useplaymaker = inst->useplaymaker;
    usetargetman = inst->usetargetman;
    // Copies the reference, not the numbers: a later write to the array through either set shows
    // in both. It also keeps the identity test in equalOptions() true for a copy.
    plyrinst = inst->plyrinst;

    width.value = inst->width.value;
    attforwards.value = inst->attforwards.value;
    attmidfielders.value = inst->attmidfielders.value;
    attwingers.value = inst->attwingers.value;
    backline.value = inst->backline.value;
    creativity.value = inst->creativity.value;
    // The captain and each taker are held twice, as a line-up slot and as a separate id. Copy
    // both, or the two would disagree in the new set.
    captain.value = inst->captain.value;
    captainid = inst->captainid;
    penaltytaker.value = inst->penaltytaker.value;
    penaltytakerid = inst->penaltytakerid;
    deadballtakerleft.value = inst->deadballtakerleft.value;
    deadballtakerleftid = inst->deadballtakerleftid;
    deadballtakerright.value = inst->deadballtakerright.value;
    deadballtakerrightid = inst->deadballtakerrightid;
    cornertakerleft.value = inst->cornertakerleft.value;
    cornertakerleftid = inst->cornertakerleftid;
    cornertakerright.value = inst->cornertakerright.value;
    cornertakerrightid = inst->cornertakerrightid;
}

// The array is compared by identity, so a set read from the wire, which gets an array of its own,
// differs from its source even when all numbers match. The captain and taker ids, the formation
// grid and the chemistry scores take no part. The role loop comes last and runs only if everything
// before it matches.
bool cInstructions::equalOptions(const cInstructions& inst) const {
    return attackingstyle.value == inst.attackingstyle.value && mentality.value == inst.mentality.value &&
           passingstyleid.value == inst.passingstyleid.value && pressingid.value == inst.pressingid.value &&
           tacklingstyle.value == inst.tacklingstyle.value && tempoid.value == inst.tempoid.value &&
           width.value == inst.width.value && attforwards.value == inst.attforwards.value &&
           attmidfielders.value == inst.attmidfielders.value && attwingers.value == inst.attwingers.value &&
           backline.value == inst.backline.value && creativity.value == inst.creativity.value &&
           captain.value == inst.captain.value && penaltytaker.value == inst.penaltytaker.value &&
           deadballtakerleft.value == inst.deadballtakerleft.value &&
           deadballtakerright.value == inst.deadballtakerright.value &&
           cornertakerleft.value == inst.cornertakerleft.value &&
           cornertakerright.value == inst.cornertakerright.value && counterattack == inst.counterattack &&
           menbehindball == inst.menbehindball && playoffside == inst.playoffside &&
           tightmarking == inst.tightmarking && useplaymaker == inst.useplaymaker &&
           usetargetman == inst.usetargetman && plyrinst.get() == inst.plyrinst.get() && PlayerRolesEqual(&inst);
}

// A null argument is unequal, not an error.
bool cInstructions::equal(const cInstructions* inst) const {
    return inst && formationid == inst->formationid && equalOptions(*inst);
}

// Two sets that differ only in formation id, say 3 and 5, are equal here but not in equal().
bool cInstructions::equalWithoutFormationCheck(const cInstructions* inst) const {
    return inst && equalOptions(*inst);
}

// Compares slot by slot and by role value, not by object, so the fresh roles made by copy() still
// count as equal to their source.
bool cInstructions::PlayerRolesEqual(const cInstructions* inst) const {
    if (!inst) return false;
    for (std::size_t i = 0; i < playerRoles.size(); ++i) {
        // A set with fewer roles, or a missing role on one side only, differs.
        if (i >= inst->playerRoles.size()) return false;
        const TacticsRole* mine = playerRoles[i].get();
        const TacticsRole* theirs = inst->playerRoles[i].get();
        // Handles null before either value is read. Two missing roles match, and the loop goes on
        // to the next slot.
        if (!mine || !theirs) {
            if (mine != theirs) return false;
            continue;
        }
        if (mine->value != theirs->value) return false;
    }
    return true;
}

// Covers the options and roles, which are the fields that keep an earlier value. Formation id,
// switches, player ids and the player-instruction array have none and keep what they hold.
void cInstructions::RevertTacticsMods() {
    attackingstyle.RevertValue();
    width.RevertValue();
    mentality.RevertValue();
    passingstyleid.RevertValue();
    pressingid.RevertValue();
    tacklingstyle.RevertValue();
    tempoid.RevertValue();
    // Reverts the role objects in place, so other holders of the same Ref see the change. Entries
    // can be null before checkReceived() has filled them.
    for (const Ref<TacticsRole>& role : playerRoles)
        if (role) role->RevertValue();
    attforwards.RevertValue();
    attmidfielders.RevertValue();
    attwingers.RevertValue();
    backline.RevertValue();
    creativity.RevertValue();
    captain.RevertValue();
    penaltytaker.RevertValue();
    deadballtakerleft.RevertValue();
    deadballtakerright.RevertValue();
    cornertakerleft.RevertValue();
    cornertakerright.RevertValue();
}

// Installs new objects instead of resetting the old ones, so a Ref taken earlier keeps its old
// role and no longer belongs to this set.
void cInstructions::ClearPlayerRoles() { playerRoles = newRoles(); }

// Lists equal fields as well as differing ones, so the position of a line does not depend on the
// values. Without a second set the list is empty. Roles, grid and chemistry scores are not
// printed.
std::vector<std::string> cInstructions::OutputComparisons(const cInstructions* inst) const {
    std::vector<std::string> lines;
    if (!inst) return lines;
    // The name runs straight into this set's value: mentality 3 against 4 prints as
    // "mentality3|4".
    auto option = [&](const char* name, const TacticsOption& a, const TacticsOption& b) {
        lines.push_back(std::string(name) + std::to_string(a.value) + "|" + std::to_string(b.value));
    };
    auto flag = [&](const char* name, bool a, bool b) { lines.push_back(std::string(name) + text(a) + "|" + text(b)); };
    auto id = [&](const char* name, std::int32_t a, std::int32_t b) {
        lines.push_back(std::string(name) + std::to_string(a) + "|" + std::to_string(b));
    };
    lines.push_back(std::to_string(formationid) + "|" + std::to_string(inst->formationid));
    option("attackingstyle", attackingstyle, inst->attackingstyle);
    flag("counterattack", counterattack, inst->counterattack);
    flag("menbehindball", menbehindball, inst->menbehindball);
    option("width", width, inst->width);
    option("mentality", mentality, inst->mentality);
    option("passingstyleid", passingstyleid, inst->passingstyleid);
    flag("playoffside", playoffside, inst->playoffside);
    option("pressingid", pressingid, inst->pressingid);
    option("tacklingstyle", tacklingstyle, inst->tacklingstyle);
    option("tempoid", tempoid, inst->tempoid);
    flag("tightmarking", tightmarking, inst->tightmarking);
    flag("useplaymaker", useplaymaker, inst->useplaymaker);
    flag("usetargetman", usetargetman, inst->usetargetman);
    // Prints the contents, so two separate arrays with the same numbers look alike here although
    // equalOptions() tells them apart.
    lines.push_back("plyrinst" + text(plyrinst.get()) + "|" + text(inst->plyrinst.get()));
    option("attforwards", attforwards, inst->attforwards);
    option("attmidfielders", attmidfielders, inst->attmidfielders);
    option("attwingers", attwingers, inst->attwingers);
    option("backline", backline, inst->backline);
    option("creativity", creativity, inst->creativity);
    option("captain", captain, inst->captain);
    option("penaltytaker", penaltytaker, inst->penaltytaker);
    option("deadballtakerlef", deadballtakerleft, inst->deadballtakerleft);
    option("deadballtakerright", deadballtakerright, inst->deadballtakerright);
    option("cornertakerleft", cornertakerleft, inst->cornertakerleft);
    option("cornertakerright", cornertakerright, inst->cornertakerright);
    // These ids are printed even though the equality methods ignore them, so a line can show a
    // difference between sets that compare equal.
    id("captainid", captainid, inst->captainid);
    id("penaltytakerid", penaltytakerid, inst->penaltytakerid);
    id("deadballtakerleftid", deadballtakerleftid, inst->deadballtakerleftid);
    id("deadballtakerrightid", deadballtakerrightid, inst->deadballtakerrightid);
    id("cornertakerleftid", cornertakerleftid, inst->cornertakerleftid);
    id("cornertakerrightid", cornertakerrightid, inst->cornertakerrightid);
    return lines;
}

void cInstructions::OutputDifference(const cInstructions*) const {}

// Everything that can be refused is tested before the first change to the set. Keep new checks
// above the filling of roles at the end.
void cInstructions::checkReceived() {
    // The id is an unsigned byte, so only the upper bound needs a test. With five formations, 4
    // passes and 5 throws.
    const int formations = static_cast<int>(FormationData::g_formations().size());
    if (formationid >= formations)
        throw std::invalid_argument("instructions refused: formation id " + std::to_string(formationid) +
                                    " is outside 0 to " + std::to_string(formations - 1));

    checkOptionBelow(tacklingstyle, NUM_TACKLING_STYLES, "tackling style");

    // Captain and set-piece takers name line-up slots.
    checkOptionBelow(captain, LINEUP_SIZE, "captain slot");
    checkOptionBelow(penaltytaker, LINEUP_SIZE, "penalty taker slot");
    checkOptionBelow(deadballtakerleft, LINEUP_SIZE, "left free-kick taker slot");
    checkOptionBelow(deadballtakerright, LINEUP_SIZE, "right free-kick taker slot");
    checkOptionBelow(cornertakerleft, LINEUP_SIZE, "left corner taker slot");
    checkOptionBelow(cornertakerright, LINEUP_SIZE, "right corner taker slot");

    // A missing array is reported as 0 of 11 slots. One longer than eleven passes, since every
    // slot still has an entry.
    if (!plyrinst || static_cast<int>(plyrinst->size()) < NUM_PLAYER_ROLES)
        throw std::invalid_argument("instructions refused: player instructions for " +
                                    std::to_string(plyrinst ? plyrinst->size() : 0) + " of " +
                                    std::to_string(NUM_PLAYER_ROLES) + " slots");

    // Validate the roles before changing any, so a refused set is left as read.
    const int roleLimit = roleListLimit();
    // Missing roles are skipped here, because they become role 0 further down.
    for (std::size_t i = 0; i < playerRoles.size(); ++i) {
        const TacticsRole* role = playerRoles[i].get();
        if (!role) continue;
        auto check = [&](std::int32_t v) {
            if (v < 0 || v >= roleLimit)
                throw std::invalid_argument("instructions refused: role index " + std::to_string(v) + " of slot " +
                                            std::to_string(i) + " is outside 0 to " + std::to_string(roleLimit - 1));
        };
        check(role->value);
        // As with the options, the value a revert would restore must also be a valid index.
        if (role->modded) check(role->unmoddedValue);
    }

    // Empty entries are allowed and skipped. In the others the first number is the column, 0 to 6,
    // and the second the row, 0 to 9: (6, 9) passes and (7, 0) is refused.
    for (std::size_t i = 0; i < FormationGrid.size(); ++i) {
        if (!FormationGrid[i]) continue;
        const auto& cell = FormationGrid[i]->pos;
        if (cell[0] < 0 || cell[0] > 6 || cell[1] < 0 || cell[1] > 9)
            throw std::invalid_argument("instructions refused: grid cell (" + std::to_string(cell[0]) + ", " +
                                        std::to_string(cell[1]) + ") of slot " + std::to_string(i) +
                                        " is outside the 7 x 10 grid");
    }

    // Every slot has a role: a missing one is the slot's default role.
    if (playerRoles.size() < static_cast<std::size_t>(NUM_PLAYER_ROLES)) playerRoles.resize(NUM_PLAYER_ROLES);
    // The resize adds null entries, which this loop then fills along with gaps already in the
    // list. Nine roles with one missing become eleven, three of them new. The loop variable is a
    // reference so that the assignment reaches the list.
    for (Ref<TacticsRole>& role : playerRoles)
        if (!role) role = makeRef<TacticsRole>(0);
}

}  // namespace ME
