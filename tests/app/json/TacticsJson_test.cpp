/*
 * Checks that a tactics record survives the trip to JSON and back, and that damaged instructions
 * are refused as a whole. NewRecord supplies the starting point, the converter writes it, and the
 * tests then compare or spoil the written form before reading it again.
 */
#include "app/json/TacticsJson.h"

#include <gtest/gtest.h>

namespace {

using GVX::TacticsJson;
using nlohmann::json;

TEST(TacticsJsonTest, ANewRecordHasEmptyPlacesAndDefaultInstructions) {
    // Three ways of having no data, all ending in a usable record: 16 line-up places holding -1,
    // the mark for an empty place.
    for (const json& form : {json(nullptr), json::object(), json{{"lineUp", nullptr}}}) {
        const auto tactics = TacticsJson{}.ReadJson(form);
        ASSERT_TRUE(tactics && tactics->lineUp && tactics->inst) << form;
        EXPECT_EQ(*tactics->lineUp, ME::cTactics::LineUp(16, -1)) << form;
        EXPECT_EQ(tactics->inst->formationid, 0) << form;
    }
}

TEST(TacticsJsonTest, EveryMemberTravelsUnderItsOwnName) {
    auto tactics = TacticsJson::NewRecord();
    tactics->lineUp->assign({31, 7, -1});
    tactics->pending = true;
    auto& inst = *tactics->inst;
    inst.formationid = 3;
    // ModifyValue keeps the earlier value, so mentality is written as 5, marked as modded, with 3
    // as the unmodded value.
    inst.mentality.ModifyValue(5);
    inst.counterattack = true;
    inst.captainid = 31;
    inst.playerRoles[2]->value = 1;
    inst.FormationGrid[4] = FormationPosData(2, 5);
    inst.FormationGrid[4]->defaultInstructions = {Tactics::PlayerRoles::PLAYMAKER};
    inst.ChemistryScores = {1, 2};

    const json written = json(TacticsJson{}.WriteJson(tactics));
    EXPECT_EQ(written["lineUp"], (json{31, 7, -1}));
    EXPECT_EQ(written["inst"]["formationid"], 3);
    EXPECT_EQ(written["inst"]["mentality"], (json{{"value", 5}, {"modded", true}, {"unmoddedValue", 3}}));
    EXPECT_EQ(written["inst"]["FormationGrid"][4], (json{{"pos", {2, 5}}, {"defaultInstructions", {24}}}));
    // Empty cells are written as null instead of being dropped, which keeps the filled cell at
    // index 4.
    EXPECT_TRUE(written["inst"]["FormationGrid"][0].is_null());

    const auto read = TacticsJson{}.ReadJson(written);
    // Writing the copy again and comparing the JSON also covers members that have no check of
    // their own here.
    EXPECT_EQ(json(TacticsJson{}.WriteJson(read)), written);
    EXPECT_TRUE(read->inst->PlayerRolesEqual(tactics->inst.get()));
    EXPECT_EQ(*read->inst->plyrinst, *inst.plyrinst);
    EXPECT_EQ(read->inst->mentality.unmoddedValue, 3);
    EXPECT_EQ(read->inst->FormationGrid[4], inst.FormationGrid[4]);
}

TEST(TacticsJsonTest, InstructionsThatFailTheChecksRefuseTheRecord) {
    // Each case spoils one member of this valid form, so a refusal can only come from that member.
    const json good = json(TacticsJson{}.WriteJson(TacticsJson::NewRecord()));
    struct Case {
        const char* what;
        json inst;
    };
    json badFormation = good["inst"];
    badFormation["formationid"] = 250;
    json byteOutOfRange = good["inst"];
    // One byte holds 0 to 255, so 300 must be refused rather than wrapped round to 44.
    byteOutOfRange["width"]["value"] = 300;
    json shortInstructions = good["inst"];
    shortInstructions["plyrinst"] = {1, 2};
    json badPlace = good["inst"];
    // A place needs two numbers, as in {2, 5} above; this one has only the first.
    badPlace["FormationGrid"][0] = {{"pos", {1}}};
    for (const Case& c : {Case{"formation", badFormation}, Case{"option range", byteOutOfRange},
                          Case{"player instructions", shortInstructions}, Case{"grid cell", badPlace}}) {
        json form = good;
        form["inst"] = c.inst;
        EXPECT_THROW(TacticsJson{}.ReadJson(form), GVX::Json::FormatError) << c.what;
    }
}

}  // namespace
