#pragma once
// A side's tactical instruction set: formation, side-wide options, tactical
// switches, per-player instructions and roles, captain and set-piece takers,
// and the formation grid and chemistry values of the tactics screens.
#include "me/geometry/Ref.h"
#include "me/setup/FormationPosData.h"
#include "me/setup/RecordWire.h"
#include "me/setup/SeFixtureInfo.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ME {

class cInstructions : public RefCounted {
public:
    using TacticsOption = SeFixtureInfo::TacticsOption;
    using TacticsRole = SeFixtureInfo::TacticsRole;

    // An int array shared by reference: a set and its copies hold the very
    // same player-instruction array.
    struct IntArray : RefCounted, std::vector<std::int32_t> {
        using std::vector<std::int32_t>::vector;
    };

    static constexpr int NUM_PLAYER_ROLES = 11;
    // Line-up slots 0 to 15 (0 to 10 on the pitch, 11 to 15 on the bench).
    static constexpr int LINEUP_SIZE = 16;
    // The tackling-style tables have six entries.
    static constexpr int NUM_TACKLING_STYLES = 6;

    // Fields in declaration order, which is also their order on the wire.
    std::uint8_t formationid = 0;
    TacticsOption attackingstyle{1};
    bool counterattack = false;
    bool menbehindball = false;
    TacticsOption width{2};
    TacticsOption mentality{3};
    TacticsOption passingstyleid{2};
    bool playoffside = false;
    TacticsOption pressingid{2};
    TacticsOption tacklingstyle{3};
    TacticsOption tempoid{2};
    bool tightmarking = false;
    bool useplaymaker = false;
    bool usetargetman = false;
    Ref<IntArray> plyrinst;
    std::vector<Ref<TacticsRole>> playerRoles;
    TacticsOption attforwards{1};
    TacticsOption attmidfielders{1};
    TacticsOption attwingers{1};
    TacticsOption backline{2};
    TacticsOption creativity{2};
    TacticsOption captain{7};
    TacticsOption penaltytaker{7};
    TacticsOption deadballtakerleft{7};
    TacticsOption deadballtakerright{7};
    TacticsOption cornertakerleft{7};
    TacticsOption cornertakerright{7};
    std::int32_t captainid = 0;
    std::int32_t penaltytakerid = 0;
    std::int32_t deadballtakerleftid = 0;
    std::int32_t deadballtakerrightid = 0;
    std::int32_t cornertakerleftid = 0;
    std::int32_t cornertakerrightid = 0;
    std::vector<std::optional<FormationPosData>> FormationGrid;  // 11 empty entries
    std::vector<std::int32_t> ChemistryScores;

    cInstructions();
    // A set to be filled at once by copyOptions() and a role list of the
    // caller's: no player-instruction array and no roles of its own yet; the
    // other fields hold the defaults of cInstructions().
    struct Unfilled {};
    explicit cInstructions(Unfilled);
    // Copies go through copy() so that what is shared and what is fresh stays
    // explicit.
    cInstructions(const cInstructions&) = delete;
    cInstructions& operator=(const cInstructions&) = delete;

    // Makes this set a value copy of inst: option values only, the very same
    // plyrinst array, fresh roles with inst's role values; FormationGrid and
    // ChemistryScores stay as they are.
    void copy(const cInstructions* inst);
    // copy() without the roles: the option values and the very same plyrinst
    // array; the roles stay as they are.
    void copyOptions(const cInstructions* inst);

    bool equal(const cInstructions* inst) const;
    bool equalWithoutFormationCheck(const cInstructions* inst) const;
    bool PlayerRolesEqual(const cInstructions* inst) const;

    // Undoes every temporary option and role change.
    void RevertTacticsMods();
    // Replaces the roles with 11 new roles of value 0.
    void ClearPlayerRoles();

    // One text per compared field, "value|other value", for developers.
    std::vector<std::string> OutputComparisons(const cInstructions* inst) const;
    void OutputDifference(const cInstructions* inst) const;

    // A set that came from outside (a peer or a stored record) is made safe
    // before use: missing roles become the default role, and a formation id,
    // tackling style, role index, taker slot, grid cell or player-instruction
    // array that later lookups would read out of bounds is refused with
    // std::invalid_argument.
    void checkReceived();

    // Match-connection form: a presence flag, then every field in declaration
    // order (see me/setup/RecordWire.h for the writer and reader it needs).
    template <class Writer>
    static void write(Writer& w, const cInstructions* inst);
    // None for a set written as absent; a set that fails checkReceived() is
    // refused as a whole.
    template <class Reader>
    static Ref<cInstructions> read(Reader& r);

private:
    bool equalOptions(const cInstructions& inst) const;
    template <class Reader>
    static void readOption(Reader& r, TacticsOption& option, const char* name);
};

template <class Writer>
void cInstructions::write(Writer& w, const cInstructions* inst) {
    w.writeBool(inst != nullptr);
    if (!inst) return;
    w.writeByte(inst->formationid);
    inst->attackingstyle.write(w);
    w.writeBool(inst->counterattack);
    w.writeBool(inst->menbehindball);
    inst->width.write(w);
    inst->mentality.write(w);
    inst->passingstyleid.write(w);
    w.writeBool(inst->playoffside);
    inst->pressingid.write(w);
    inst->tacklingstyle.write(w);
    inst->tempoid.write(w);
    w.writeBool(inst->tightmarking);
    w.writeBool(inst->useplaymaker);
    w.writeBool(inst->usetargetman);
    RecordWire::writeIntArray(w, inst->plyrinst.get());
    w.writeInt(static_cast<std::int32_t>(inst->playerRoles.size()));
    for (const Ref<TacticsRole>& role : inst->playerRoles) TacticsRole::write(w, role.get());
    inst->attforwards.write(w);
    inst->attmidfielders.write(w);
    inst->attwingers.write(w);
    inst->backline.write(w);
    inst->creativity.write(w);
    inst->captain.write(w);
    inst->penaltytaker.write(w);
    inst->deadballtakerleft.write(w);
    inst->deadballtakerright.write(w);
    inst->cornertakerleft.write(w);
    inst->cornertakerright.write(w);
    w.writeInt(inst->captainid);
    w.writeInt(inst->penaltytakerid);
    w.writeInt(inst->deadballtakerleftid);
    w.writeInt(inst->deadballtakerrightid);
    w.writeInt(inst->cornertakerleftid);
    w.writeInt(inst->cornertakerrightid);
    w.writeInt(static_cast<std::int32_t>(inst->FormationGrid.size()));
    for (const std::optional<FormationPosData>& place : inst->FormationGrid)
        FormationPosData::write(w, place ? &*place : nullptr);
    RecordWire::writeIntArray(w, &inst->ChemistryScores);
}

template <class Reader>
void cInstructions::readOption(Reader& r, TacticsOption& option, const char* name) {
    // Every set builds all of its options, so an absent one is a broken record.
    if (!option.read(r)) throw std::invalid_argument(std::string("instructions without the option ") + name);
}

template <class Reader>
Ref<cInstructions> cInstructions::read(Reader& r) {
    if (!r.readBool()) return nullptr;
    Ref<cInstructions> inst = makeRef<cInstructions>();
    inst->formationid = r.readByte();
    readOption(r, inst->attackingstyle, "attackingstyle");
    inst->counterattack = r.readBool();
    inst->menbehindball = r.readBool();
    readOption(r, inst->width, "width");
    readOption(r, inst->mentality, "mentality");
    readOption(r, inst->passingstyleid, "passingstyleid");
    inst->playoffside = r.readBool();
    readOption(r, inst->pressingid, "pressingid");
    readOption(r, inst->tacklingstyle, "tacklingstyle");
    readOption(r, inst->tempoid, "tempoid");
    inst->tightmarking = r.readBool();
    inst->useplaymaker = r.readBool();
    inst->usetargetman = r.readBool();
    {
        Ref<IntArray> values = makeRef<IntArray>();
        inst->plyrinst = RecordWire::readIntArray(r, *values) ? values : nullptr;
    }
    inst->playerRoles.clear();
    {
        std::int32_t count = RecordWire::readArrayCount(r);
        for (std::int32_t i = 0; i < count; ++i) inst->playerRoles.push_back(TacticsRole::read(r));
    }
    readOption(r, inst->attforwards, "attforwards");
    readOption(r, inst->attmidfielders, "attmidfielders");
    readOption(r, inst->attwingers, "attwingers");
    readOption(r, inst->backline, "backline");
    readOption(r, inst->creativity, "creativity");
    readOption(r, inst->captain, "captain");
    readOption(r, inst->penaltytaker, "penaltytaker");
    readOption(r, inst->deadballtakerleft, "deadballtakerleft");
    readOption(r, inst->deadballtakerright, "deadballtakerright");
    readOption(r, inst->cornertakerleft, "cornertakerleft");
    readOption(r, inst->cornertakerright, "cornertakerright");
    inst->captainid = r.readInt();
    inst->penaltytakerid = r.readInt();
    inst->deadballtakerleftid = r.readInt();
    inst->deadballtakerrightid = r.readInt();
    inst->cornertakerleftid = r.readInt();
    inst->cornertakerrightid = r.readInt();
    inst->FormationGrid.clear();
    {
        std::int32_t count = RecordWire::readArrayCount(r);
        for (std::int32_t i = 0; i < count; ++i) inst->FormationGrid.push_back(FormationPosData::read(r));
    }
    RecordWire::readIntArray(r, inst->ChemistryScores);
    inst->checkReceived();
    return inst;
}

}  // namespace ME
