#include "app/core/Helpers.h"
#include "app/core/TestTranslations.h"
#include "me/setup/PlayerPosition.h"

#include <gtest/gtest.h>

namespace {

class HelpersTest : public PositionLabelsTest {};

int mask(std::initializer_list<PlayerPosition> positions) {
    int m = 0;
    for (PlayerPosition p : positions) m |= static_cast<int>(p);
    return m;
}

TEST_F(HelpersTest, CompactPositionLabels) {
    using P = PlayerPosition;
    struct Case {
        int mask;
        const char* label;
    };
    const Case cases[] = {
        {0, ""},
        {mask({P::GK}), "GK"},
        {mask({P::GK, P::DC, P::FC}), "GK"},
        {static_cast<int>(P::ANY), "GK"},
        {mask({P::DC}), "DC"},
        // Sides read right, left, centre.
        {mask({P::DL, P::DC, P::DR}), "DRLC"},
        // Lines on the same sides merge, also across a line that is not played.
        {mask({P::DL, P::DR, P::ML, P::MR}), "D,MRL"},
        {mask({P::DC, P::DMC}), "D,DMC"},
        {mask({P::DC, P::DMC, P::MC}), "D,DM,MC"},
        {mask({P::MC, P::AMR}), "MC,AMR"},
        {mask({P::DR, P::DMC, P::MC}), "DR,DM,MC"},
        {mask({P::FL, P::FC, P::FR}), "FRLC"},
        // Bits above the sixteen positions name nothing.
        {1 << 16, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helpers::GetPlayerPositionString(c.mask), c.label) << "mask " << c.mask;
        EXPECT_EQ(Helpers::GetPlayerPositionString(c.mask, true), c.label) << "mask " << c.mask;
    }
}

TEST_F(HelpersTest, LabelsDropParenthesesAndTrimMergedLines) {
    TestTranslations::writeResource(
        "Translation_File_en_EN",
        R"j({"gvx-pos-d": "D", "gvx-pos-dm": " DM ", "gvx-pos-r": "(R)", "gvx-pos-l": "(L)", "gvx-pos-c": "(C)"})j");
    Translation::LoadTranslationFromFile();
    EXPECT_EQ(Helpers::GetPlayerPositionString(static_cast<int>(PlayerPosition::DC) |
                                               static_cast<int>(PlayerPosition::DMC)),
              "D,DMC");
    EXPECT_EQ(Helpers::GetPlayerPositionString(static_cast<int>(PlayerPosition::DMR)), " DM R");
    TestTranslations::Load(TestTranslations::positionLabels());
}

TEST_F(HelpersTest, RoleDescriptions) {
    EXPECT_EQ(Helpers::GetPlayerDescriptionString(1), "Goalkeeper");
    EXPECT_EQ(Helpers::GetPlayerDescriptionString(44), "###playerdesc-generalFwd###");
    for (int code : {0, 3, 26, 45, -1}) EXPECT_EQ(Helpers::GetPlayerDescriptionString(code), "") << code;
}

}  // namespace
