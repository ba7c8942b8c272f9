/*
 * Checks a team's set of tactical instructions: defaults, temporary changes and their reversal,
 * copying, comparison, and the byte form sent over the match connection. Most tests start from one
 * sample set that differs widely from the defaults, then copy it, change it or send it through a
 * small in-memory writer and reader. Two distinctions run through the tests: which parts a copy
 * shares with its source, and which parts take part in equality. The last tests damage a set or
 * its bytes and expect the reader to refuse them.
 */
#include "me/setup/cInstructions.h"
#include "me/setup/cSquad.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ME::cInstructions;
using ME::makeRef;
using ME::Ref;
using Role = ME::SeFixtureInfo::TacticsRole;

// Little-endian bytes as the match connection writes them.
struct ByteWriter {
    std::vector<std::uint8_t> bytes;
    void writeBool(bool b) { bytes.push_back(b ? 1 : 0); }
    void writeByte(std::uint8_t b) { bytes.push_back(b); }
    void writeInt(std::int32_t v) {
        // Shifting an unsigned value keeps the byte order well defined for negative numbers: -2 is
        // written as FE FF FF FF.
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
};

struct ByteReader {
    // The reader only refers to the bytes, so the vector must outlive it.
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;
    std::size_t remaining() const { return bytes.size() - at; }
    std::uint8_t readByte() {
        // Running out of input throws out_of_range, while refused values throw invalid_argument.
        // The malformed-input tests tell the two cases apart by this type.
        if (!remaining()) throw std::out_of_range("read past the end");
        return bytes[at++];
    }
    bool readBool() { return readByte() != 0; }
    std::int32_t readInt() {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(readByte()) << (8 * i);
        return static_cast<std::int32_t>(u);
    }
};

std::vector<std::uint8_t> bytesOf(const cInstructions* inst) {
    ByteWriter w;
    cInstructions::write(w, inst);
    return w.bytes;
}

Ref<cInstructions> readBack(const std::vector<std::uint8_t>& bytes) {
    ByteReader r{bytes};
    return cInstructions::read(r);
}

// A set that differs from the defaults everywhere it can.
Ref<cInstructions> sampleSet() {
    // The sample mixes options set directly with options changed through ModifyValue, because only
    // the latter remember an earlier value.
    Ref<cInstructions> inst = makeRef<cInstructions>();
    inst->formationid = 5;
    inst->attackingstyle.value = 4;
    inst->counterattack = true;
    inst->playoffside = true;
    // The mentality now holds 5 and remembers its default 3.
    inst->mentality.ModifyValue(5);
    inst->tacklingstyle.value = 5;
    inst->usetargetman = true;
    *inst->plyrinst = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // The roles become 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0. The next line changes slot 4 from 4 to 2,
    // so reverting it must give 4 and not the default 0.
    for (int i = 0; i < 11; ++i) inst->playerRoles[i]->value = i % 5;
    inst->playerRoles[4]->ModifyValue(2);
    inst->creativity.value = 3;
    inst->captain.value = 10;
    inst->cornertakerright.value = 15;
    inst->captainid = 123456;
    // A negative id shows that the sign survives copying and the byte form.
    inst->cornertakerrightid = -2;
    inst->FormationGrid[0] = FormationPosData(3, 0);
    inst->FormationGrid[7] = FormationPosData(6, 9);
    // Place 7 is the only one with roles of its own; the byte offsets in MalformedBytesAreRefused
    // depend on there being exactly two.
    inst->FormationGrid[7]->defaultInstructions = {Tactics::PlayerRoles::WINGER, Tactics::PlayerRoles::FINISHER};
    inst->ChemistryScores = {9, 9, 4, 4, 10, 0, 0, 0, 1, 2, 3};
    return inst;
}

TEST(cInstructionsTest, Defaults) {
    cInstructions inst;
    EXPECT_EQ(inst.formationid, 0);
    const std::pair<const cInstructions::TacticsOption*, int> options[] = {
        {&inst.attackingstyle, 1}, {&inst.width, 2},        {&inst.mentality, 3},      {&inst.passingstyleid, 2},
        {&inst.pressingid, 2},     {&inst.tacklingstyle, 3}, {&inst.tempoid, 2},       {&inst.attforwards, 1},
        {&inst.attmidfielders, 1}, {&inst.attwingers, 1},   {&inst.backline, 2},       {&inst.creativity, 2},
        {&inst.captain, 7},        {&inst.penaltytaker, 7}, {&inst.deadballtakerleft, 7}, {&inst.deadballtakerright, 7},
        {&inst.cornertakerleft, 7}, {&inst.cornertakerright, 7},
    };
    for (const auto& [option, value] : options) {
        EXPECT_EQ(option->value, value);
        EXPECT_FALSE(option->modded);
    }
    EXPECT_EQ(*inst.plyrinst, std::vector<std::int32_t>(11, 0));
    ASSERT_EQ(inst.playerRoles.size(), 11u);
    for (const auto& role : inst.playerRoles) EXPECT_EQ(role->value, 0);
    // Each slot needs its own role object, otherwise changing one player's role would change
    // another's.
    EXPECT_NE(inst.playerRoles[0].get(), inst.playerRoles[1].get());
    EXPECT_EQ(inst.FormationGrid.size(), 11u);
    EXPECT_FALSE(inst.FormationGrid[0].has_value());
    EXPECT_EQ(inst.ChemistryScores, std::vector<std::int32_t>(11, 0));
    // Every set builds its own options and roles.
    cInstructions other;
    EXPECT_NE(inst.plyrinst.get(), other.plyrinst.get());
    EXPECT_NE(inst.playerRoles[0].get(), other.playerRoles[0].get());
}

// The second change must not overwrite the remembered value: 3 goes to 5 and then to 1, and
// reverting still gives 3. Reverting an option that was never changed does nothing.
TEST(cInstructionsTest, OptionsRememberTheirValueBeforeTheFirstChange) {
    cInstructions::TacticsOption option(3);
    option.RevertValue();
    EXPECT_EQ(option.value, 3);
    option.ModifyValue(5);
    option.ModifyValue(1);
    EXPECT_EQ(option.value, 1);
    EXPECT_EQ(option.unmoddedValue, 3);
    option.RevertValue();
    EXPECT_EQ(option.value, 3);
    EXPECT_FALSE(option.modded);
    EXPECT_EQ(option.unmoddedValue, 0);
}

TEST(cInstructionsTest, CopyTakesValuesSharesInstructionsAndMakesFreshRoles) {
    Ref<cInstructions> source = sampleSet();
    Ref<cInstructions> copy = makeRef<cInstructions>();
    copy->copy(source);

    EXPECT_TRUE(copy->equal(source));
    EXPECT_TRUE(source->equal(copy));
    EXPECT_EQ(copy->mentality.value, 5);
    // The copy takes the changed value 5 as its plain value, without the memory of 3.
    EXPECT_FALSE(copy->mentality.modded);
    EXPECT_EQ(copy->plyrinst.get(), source->plyrinst.get());
    EXPECT_EQ(copy->captainid, 123456);
    EXPECT_EQ(copy->cornertakerrightid, -2);
    // Roles are fresh and unmodded; grid and chemistry stay the copy's own.
    ASSERT_EQ(copy->playerRoles.size(), 11u);
    EXPECT_NE(copy->playerRoles[4].get(), source->playerRoles[4].get());
    EXPECT_EQ(copy->playerRoles[4]->value, 2);
    EXPECT_FALSE(copy->playerRoles[4]->modded);
    EXPECT_FALSE(copy->FormationGrid[0].has_value());
    EXPECT_EQ(copy->ChemistryScores, std::vector<std::int32_t>(11, 0));

    // The copy has nothing to revert and keeps 5 and 2, while the same call on the source brings
    // back 3 and 4.
    copy->RevertTacticsMods();
    EXPECT_EQ(copy->mentality.value, 5);
    EXPECT_EQ(copy->playerRoles[4]->value, 2);
    source->RevertTacticsMods();
    EXPECT_EQ(source->mentality.value, 3);
    EXPECT_EQ(source->playerRoles[4]->value, 4);

    // A change to the copy's role does not reach the source; one made in place
    // to the shared instructions does.
    copy->playerRoles[0]->value = 3;
    EXPECT_EQ(source->playerRoles[0]->value, 0);
    (*copy->plyrinst)[0] = 99;
    EXPECT_EQ((*source->plyrinst)[0], 99);
}

TEST(cInstructionsTest, CopyReplacesMissingRolesByTheDefaultRole) {
    ErrorLog log;
    Ref<cInstructions> source = sampleSet();
    // An empty slot inside the list and slots missing from its end are two different cases, and
    // both must end up as default roles.
    source->playerRoles[3] = nullptr;
    source->playerRoles.resize(9);  // slots 9 and 10 missing too
    cInstructions copy;
    copy.copy(source);

    ASSERT_EQ(copy.playerRoles.size(), 11u);
    for (int i : {3, 9, 10}) {
        ASSERT_TRUE(copy.playerRoles[i]) << i;
        EXPECT_EQ(copy.playerRoles[i]->value, 0);
    }
    EXPECT_EQ(copy.playerRoles[2]->value, 2);
    ASSERT_FALSE(log.lines.empty());
    // The log names the slot, and the empty slot 3 is reported first.
    EXPECT_EQ(log.lines[0], "Player roles was null in inst 3");
}

// The squad's string-key copy is built without the default array and roles
// that its copy would replace: it must still be exactly a fresh set given
// copy() and then the source's own roles, a missing role logged once and made
// the default role, for sets with and without player instructions.
TEST(cInstructionsTest, TheStringKeyCopyIsACopyHoldingTheSourcesOwnRoles) {
    for (bool withInstructions : {true, false}) {
        SCOPED_TRACE(withInstructions ? "with player instructions" : "without");
        Ref<cInstructions> source = sampleSet();
        source->width.ModifyValue(3);  // a change's memory is not carried over
        if (!withInstructions) source->plyrinst = nullptr;
        source->playerRoles[3] = nullptr;
        source->playerRoles.resize(9);

        std::vector<std::string> expectedLog;
        // The expected set is built the long way, with copy() first and the source's roles put in
        // afterwards, so that both its bytes and its log can be compared with the shortcut's.
        Ref<cInstructions> expected = makeRef<cInstructions>();
        {
            ErrorLog log;
            expected->copy(source.get());
            expectedLog = log.lines;
        }
        // Only the nine slots the source still has can be taken over; slots 3, 9 and 10 keep the
        // default roles that copy() made.
        for (std::size_t i = 0; i < 9; ++i)
            if (source->playerRoles[i]) expected->playerRoles[i] = source->playerRoles[i];

        ErrorLog log;
        Ref<cInstructions> got = ME::cSquad::instructionDataToStringKeys(source.get());
        EXPECT_EQ(log.lines, expectedLog);
        // Comparing bytes covers all values that are written, but not identity, so shared objects
        // are checked by pointer below.
        EXPECT_EQ(bytesOf(got), bytesOf(expected));
        EXPECT_EQ(got->plyrinst.get(), source->plyrinst.get());
        EXPECT_FALSE(got->width.modded);
        ASSERT_EQ(got->playerRoles.size(), 11u);
        for (std::size_t i = 0; i < 11; ++i) {
            ASSERT_TRUE(got->playerRoles[i]) << i;
            const bool missing = i == 3 || i >= 9;
            if (!missing) {
                EXPECT_EQ(got->playerRoles[i].get(), source->playerRoles[i].get()) << i;
                continue;
            }
            EXPECT_EQ(got->playerRoles[i]->value, 0) << i;
            EXPECT_FALSE(got->playerRoles[i]->modded) << i;
            // The default roles must be separate objects too, since a single shared one would let
            // a change in slot 3 show up in slots 9 and 10.
            for (std::size_t k = 0; k < i; ++k) EXPECT_NE(got->playerRoles[i].get(), got->playerRoles[k].get());
        }
        // The grid and chemistry values are the fresh set's, not the source's.
        EXPECT_EQ(got->FormationGrid, cInstructions().FormationGrid);
        EXPECT_EQ(got->ChemistryScores, cInstructions().ChemistryScores);
    }
}

TEST(cInstructionsTest, Comparisons) {
    Ref<cInstructions> a = sampleSet();
    // Each call gives a fresh copy with one change, so a failing comparison can only come from
    // that change.
    auto copyOf = [&](const std::function<void(cInstructions&)>& change) {
        Ref<cInstructions> b = makeRef<cInstructions>();
        b->copy(a);
        change(*b);
        return b;
    };
    // Taker ids, the grid and chemistry take no part.
    EXPECT_TRUE(a->equal(copyOf([](cInstructions& b) { b.captainid = 1; })));
    EXPECT_TRUE(a->equal(copyOf([](cInstructions& b) { b.ChemistryScores[0] = 5; })));
    EXPECT_TRUE(a->equal(copyOf([](cInstructions& b) { b.FormationGrid[1] = FormationPosData(1, 1); })));

    // Player instructions compare by identity, not contents.
    auto sameContents = copyOf([&](cInstructions& b) { b.plyrinst = makeRef<cInstructions::IntArray>(*a->plyrinst); });
    EXPECT_FALSE(a->equal(sameContents));

    const std::function<void(cInstructions&)> changes[] = {
        [](cInstructions& b) { b.tacklingstyle.value = 4; },
        [](cInstructions& b) { b.cornertakerleft.value = 1; },
        [](cInstructions& b) { b.menbehindball = true; },
        [](cInstructions& b) { b.playerRoles[10]->value = 1; },
    };
    // The variant that ignores the formation must still notice these changes; the formation id is
    // all it leaves out.
    for (const auto& change : changes) {
        auto b = copyOf(change);
        EXPECT_FALSE(a->equal(b));
        EXPECT_FALSE(a->equalWithoutFormationCheck(b));
    }
    auto otherFormation = copyOf([](cInstructions& b) { b.formationid = 2; });
    EXPECT_FALSE(a->equal(otherFormation));
    EXPECT_TRUE(a->equalWithoutFormationCheck(otherFormation));
    EXPECT_FALSE(a->equal(nullptr));

    auto fewerRoles = copyOf([](cInstructions& b) { b.playerRoles.resize(5); });
    // The order of the two sets matters here. Eleven roles against five are unequal, but five
    // against eleven are equal, because surplus roles in the argument do not count.
    EXPECT_FALSE(a->PlayerRolesEqual(fewerRoles));
    EXPECT_TRUE(fewerRoles->PlayerRolesEqual(a));
}

TEST(cInstructionsTest, RevertAndClearRoles) {
    cInstructions inst;
    inst.width.ModifyValue(3);
    inst.captain.ModifyValue(2);
    inst.playerRoles[6]->ModifyValue(1);
    inst.RevertTacticsMods();
    EXPECT_EQ(inst.width.value, 2);
    EXPECT_EQ(inst.captain.value, 7);
    EXPECT_EQ(inst.playerRoles[6]->value, 0);

    // Holding the old role keeps it alive, so the new one cannot happen to get the same address
    // and spoil the pointer check below.
    Ref<Role> before = inst.playerRoles[0];
    inst.playerRoles[0]->value = 2;
    inst.ClearPlayerRoles();
    ASSERT_EQ(inst.playerRoles.size(), 11u);
    EXPECT_NE(inst.playerRoles[0].get(), before.get());
    EXPECT_EQ(inst.playerRoles[0]->value, 0);
}

TEST(cInstructionsTest, ComparisonTexts) {
    Ref<cInstructions> a = sampleSet();
    cInstructions b;
    std::vector<std::string> lines = a->OutputComparisons(&b);
    // The checks below pick lines by index, so the number and order of lines are fixed as well as
    // their text. Each line is a label followed by this set's value, a bar and the other set's
    // value; the formation line has no label.
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], "5|0");
    EXPECT_EQ(lines[1], "attackingstyle4|1");
    EXPECT_EQ(lines[2], "counterattackTrue|False");
    EXPECT_EQ(lines[14], "plyrinst1,2,3,4,5,6,7,8,9,10,11|0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(lines[22], "deadballtakerlef7|7");
    EXPECT_EQ(lines[26], "captainid123456|0");
    // This only shows that the call completes; its output is not checked.
    a->OutputDifference(&b);
}

TEST(cInstructionsTest, WireFormRoundTrips) {
    // An absent set is a single zero byte and reads back as null.
    EXPECT_EQ(bytesOf(nullptr), std::vector<std::uint8_t>{0});
    EXPECT_FALSE(readBack({0}));

    cInstructions defaults;
    // Presence, formation, 18 options of 4 bytes, 6 switches, 11 instructions,
    // 11 roles of 10 bytes, 6 ids, 11 absent grid places and 11 chemistry values.
    EXPECT_EQ(bytesOf(&defaults).size(), 1u + 1 + 72 + 6 + 48 + 114 + 24 + 15 + 48);

    Ref<cInstructions> sent = sampleSet();
    std::vector<std::uint8_t> bytes = bytesOf(sent);
    Ref<cInstructions> got = readBack(bytes);
    ASSERT_TRUE(got);
    // Writing the received set again must give the same bytes, which catches a field that is read
    // in the wrong order or dropped.
    EXPECT_EQ(bytesOf(got), bytes);
    EXPECT_EQ(got->mentality.value, 5);
    // Unlike copy(), the byte form carries the changed flag and the remembered value, so the
    // receiver can still revert the mentality to 3.
    EXPECT_TRUE(got->mentality.modded);
    EXPECT_EQ(got->mentality.unmoddedValue, 3);
    EXPECT_EQ(*got->plyrinst, *sent->plyrinst);
    EXPECT_TRUE(got->playerRoles[4]->modded);
    EXPECT_EQ(got->captainid, 123456);
    EXPECT_EQ(got->cornertakerrightid, -2);
    EXPECT_EQ(got->FormationGrid, sent->FormationGrid);
    EXPECT_EQ(got->ChemistryScores, sent->ChemistryScores);
    // Bytes keep no identity: the received set has its own instructions.
    EXPECT_NE(got->plyrinst.get(), sent->plyrinst.get());
    // The sets hold the same values but are not equal, because equal() compares the player
    // instructions by pointer.
    EXPECT_FALSE(got->equal(sent));
    EXPECT_TRUE(got->equal(got));
}

TEST(cInstructionsTest, ReceivedSetsGetADefaultRoleForEveryMissingOne) {
    Ref<cInstructions> sent = sampleSet();
    sent->playerRoles[2] = nullptr;
    // Slots 8 to 10 are cut off in addition to the empty slot 2, so the list arrives with a count
    // of 8 and must be filled up to 11.
    sent->playerRoles.resize(8);
    Ref<cInstructions> got = readBack(bytesOf(sent));
    ASSERT_TRUE(got);
    ASSERT_EQ(got->playerRoles.size(), 11u);
    for (int i : {2, 8, 9, 10}) {
        ASSERT_TRUE(got->playerRoles[i]) << i;
        EXPECT_EQ(got->playerRoles[i]->value, 0) << i;
    }
    EXPECT_EQ(got->playerRoles[3]->value, 3);

    // Even a list with no roles at all must come back with eleven.
    sent->playerRoles.clear();
    got = readBack(bytesOf(sent));
    ASSERT_EQ(got->playerRoles.size(), 11u);
}

// Values that later lookups would read out of bounds are refused when read.
TEST(cInstructionsTest, OutOfRangeSetsAreRefused) {
    // Each entry breaks one rule in an otherwise valid set, so a refusal can only come from that
    // rule.
    const std::pair<const char*, std::function<void(cInstructions&)>> refused[] = {
        {"formation 8 has a name but no places", [](cInstructions& i) { i.formationid = 8; }},
        {"formation 255", [](cInstructions& i) { i.formationid = 255; }},
        {"tackling style 6", [](cInstructions& i) { i.tacklingstyle.value = 6; }},
        {"tackling style restored to 9", [](cInstructions& i) {
             // The current value 4 is valid, but the remembered 9 would come back on a revert, so
             // the reader has to check both.
             i.tacklingstyle.value = 9;
             i.tacklingstyle.ModifyValue(4);
         }},
        {"negative role index", [](cInstructions& i) { i.playerRoles[3]->value = -1; }},
        {"role index past every role list", [](cInstructions& i) { i.playerRoles[10]->value = 7; }},
        {"role restored to a bad index", [](cInstructions& i) {
             // The same applies to roles: 0 is in use, while 100 waits to be restored.
             i.playerRoles[1]->value = 100;
             i.playerRoles[1]->ModifyValue(0);
         }},
        {"captain slot 16", [](cInstructions& i) { i.captain.value = 16; }},
        {"penalty taker slot 255", [](cInstructions& i) { i.penaltytaker.value = 255; }},
        {"corner taker slot 20", [](cInstructions& i) { i.cornertakerleft.value = 20; }},
        {"grid column 7", [](cInstructions& i) { i.FormationGrid[2] = FormationPosData(7, 3); }},
        {"grid row 10", [](cInstructions& i) { i.FormationGrid[2] = FormationPosData(0, 10); }},
        {"negative grid column", [](cInstructions& i) { i.FormationGrid[5] = FormationPosData(-1, 3); }},
        {"no player instructions", [](cInstructions& i) { i.plyrinst = nullptr; }},
        {"instructions for ten slots", [](cInstructions& i) { i.plyrinst->resize(10); }},
    };
    for (const auto& [what, change] : refused) {
        Ref<cInstructions> inst = sampleSet();
        change(*inst);
        EXPECT_THROW(readBack(bytesOf(inst)), std::invalid_argument) << what;
    }

    // The edges of each table are accepted.
    Ref<cInstructions> edges = sampleSet();
    // These are the highest accepted values: formation 7, tackling style 5, role index 6, taker
    // slot 15 and grid cell 6, 9. Player instructions may have more than eleven entries but not
    // fewer, so 18 pass where 10 are refused.
    edges->formationid = 7;
    edges->tacklingstyle.value = 5;
    edges->playerRoles[0]->value = 6;
    edges->penaltytaker.value = 15;
    edges->FormationGrid[10] = FormationPosData(6, 9);
    edges->plyrinst->resize(18);
    EXPECT_NO_THROW(readBack(bytesOf(edges)));
}

TEST(cInstructionsTest, MalformedBytesAreRefused) {
    std::vector<std::uint8_t> good = bytesOf(sampleSet());

    std::vector<std::uint8_t> noOption = good;
    // Byte 0 is the set's presence and byte 1 the formation, so byte 2 is the presence of the
    // first option. Options are required, unlike roles, which are replaced when absent.
    noOption[2] = 0;  // attackingstyle written as absent
    EXPECT_THROW(readBack(noOption), std::invalid_argument);

    // The player-instruction count follows presence, formation, four options
    // of 4 bytes, three switches, three options and three switches.
    const std::size_t countAt = 1 + 1 + 4 + 2 + 12 + 1 + 12 + 3;
    // The offset adds up to 36. Checking for the count here makes a change of layout fail at this
    // point and not quietly damage some other field.
    ASSERT_EQ(good[countAt], 11);
    std::vector<std::uint8_t> hugeCount = good;
    // The last byte of a little-endian count is its highest, so 11 becomes 2130706443. The
    // expected invalid_argument shows that the count is refused before any entry is read, as
    // reading on would end in out_of_range.
    hugeCount[countAt + 3] = 0x7F;
    EXPECT_THROW(readBack(hugeCount), std::invalid_argument);

    // Dropping three bytes leaves the last chemistry value with only one of its four.
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 3);
    EXPECT_THROW(readBack(truncated), std::out_of_range);

    // A grid place whose cell is not two coordinates.
    Ref<cInstructions> inst = sampleSet();
    std::vector<std::uint8_t> bytes = bytesOf(inst);
    // The grid comes before the 48 chemistry bytes: its count, place 0 (presence,
    // cell count, x, y, role count), places 1 to 6 absent, place 7 with two
    // roles, places 8 to 10 absent.
    const std::size_t gridAt = bytes.size() - 48 - (4 + 17 + 6 + 25 + 3);
    ASSERT_EQ(bytes[gridAt], 11);
    std::vector<std::uint8_t> badCell = bytes;
    // The 4-byte grid count and the presence byte of place 0 come before its cell count, hence the
    // 5.
    badCell[gridAt + 5] = 3;  // cell count of place 0
    EXPECT_THROW(readBack(badCell), std::invalid_argument);
}

}  // namespace
