/*
 * Checks how data packs are read, in both a delimited text form and a JSON form, and which club
 * IDs count as licensed. In the text form the Find functions return delimiter positions, and the
 * Parse functions then read the characters between two of them, so the positions of one are the
 * arguments of the other. In the JSON form ProcessNamePackData sets static state on
 * DataPackParser, which the fixture resets after each test.
 */
#include "app/data/DataPackClasses.h"
#include "app/json/JsonFields.h"
#include "app/names/ClubIDData.h"
#include "app/names/DataPackHelpers.h"
#include "app/names/DataPackParser.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Ints = std::vector<std::int32_t>;

// A minus sign negates the whole number wherever it stands, and an empty range reads as 0. The
// range runs from start up to, but not including, end.
TEST(DataPackHelpers, NumbersReadWithTheSignAnywhereAndAnySeparator) {
    struct Case {
        std::string text;
        std::int32_t whole;
    };
    for (const Case& c : {Case{"-42", -42}, Case{"4-2", -42}, Case{"42-", -42}, Case{"907", 907}, Case{"", 0}})
        EXPECT_EQ(DataPackHelpers::ParseSectionAsInt(0, static_cast<std::int32_t>(c.text.size()), c.text), c.whole)
            << c.text;
    struct RealCase {
        std::string text;
        float real;
    };
    // Both the point and the comma start the decimals, and a minus after the point still negates:
    // "0.-5" is -0.5.
    for (const RealCase& c : {RealCase{"3.25", 3.25f}, RealCase{"3,25", 3.25f}, RealCase{"-0.5", -0.5f},
                              RealCase{"12", 12.0f}, RealCase{"0.-5", -0.5f}, RealCase{"", 0.0f}})
        EXPECT_FLOAT_EQ(DataPackHelpers::ParseSectionAsFloat(0, static_cast<std::int32_t>(c.text.size()), c.text),
                        c.real)
            << c.text;
    // The whole reader takes every other character as a digit: "." is -2.
    EXPECT_EQ(DataPackHelpers::ParseSectionAsInt(0, 4, "3.25"), 3 * 1000 + ('.' - '0') * 100 + 25);
    // Start 1 reads from the text's first character; other starts as given,
    // and the float and string readers do not move start 1.
    EXPECT_EQ(DataPackHelpers::ParseSectionAsInt(1, 2, "75x"), 75);
    // Characters 2 and 3 of "7512", counted from 0, are "12".
    EXPECT_EQ(DataPackHelpers::ParseSectionAsInt(2, 4, "7512"), 12);
    // Characters from 1 up to 2 of "75x" are just "5", where the whole-number reader gave 75 for
    // the same range.
    EXPECT_FLOAT_EQ(DataPackHelpers::ParseSectionAsFloat(1, 2, "75x"), 5.0f);
    EXPECT_EQ(DataPackHelpers::ParseSectionAsString(1, 2, "75x"), "5");
    // Past 32 bits the whole reader wraps instead of failing.
    EXPECT_EQ(DataPackHelpers::ParseSectionAsInt(0, 10, "4294967297"), 1);
}

TEST(DataPackHelpers, APackTextSplitsIntoSectionsRowsAndFields) {
    // Two sections; the first has two rows of two fields.
    const std::string text = std::string("12\x03") + "Ann\x02" + "13\x03" + "Bo\x01" + "7\x03" + "Cup";
    // The section mark is \x01, the row mark \x02 and the field mark \x03. The first entry is the
    // start of the text, not a mark; 12 is the position of the \x01 after "Bo".
    const Ints sections = DataPackHelpers::FindSectionDelimitersInFile(text);
    ASSERT_EQ(sections, (Ints{0, 12}));
    const auto end = static_cast<std::int32_t>(text.size());

    const Ints rows = DataPackHelpers::FindRowDelimitersInSection(text, 0, sections[1]);
    // The first entry is the start minus one, here -1, as if a mark stood before the section.
    // Adding 1 to any entry therefore gives the first character after it.
    EXPECT_EQ(rows, (Ints{-1, 6}));
    const Ints fields = DataPackHelpers::FindFieldDelimitersInSection(text, 0, sections[1]);
    // A row mark ends a field too, so position 6 is listed along with the field marks at 2 and 9.
    EXPECT_EQ(fields, (Ints{-1, 2, 6, 9}));
    // The opening field runs from 0 (asked for as start 1) to the first delimiter.
    EXPECT_EQ(DataPackHelpers::ParseSectionAsInt(sections[0] + 1, fields[1], text), 12);
    // From 2 + 1 = 3 up to 6, which are the three characters of "Ann".
    EXPECT_EQ(DataPackHelpers::ParseSectionAsString(fields[1] + 1, fields[2], text), "Ann");
    EXPECT_EQ(DataPackHelpers::ParseSectionAsInt(fields[2] + 1, fields[3], text), 13);
    // The last field of a section has no mark of its own; the section's end closes it.
    EXPECT_EQ(DataPackHelpers::ParseSectionAsString(fields[3] + 1, sections[1], text), "Bo");

    const Ints second = DataPackHelpers::FindFieldDelimitersInSection(text, sections[1] + 1, end);
    // The section starts at 13, so the entry before it is 12, which this time is a real mark. The
    // positions count from the start of the text, not of the section.
    EXPECT_EQ(second, (Ints{12, 14}));
    EXPECT_EQ(DataPackHelpers::ParseSectionAsInt(second[0] + 1, second[1], text), 7);
    EXPECT_EQ(DataPackHelpers::ParseSectionAsString(second[1] + 1, end, text), "Cup");

    // No section delimiter: one section from 0; one at position 0 is not counted.
    EXPECT_EQ(DataPackHelpers::FindSectionDelimitersInFile("abc"), (Ints{0}));
    // The literal is split because "\x01a" would be read as one hex escape. The marks stand at 0
    // and 2, and the 0 in the result is the usual first entry.
    EXPECT_EQ(DataPackHelpers::FindSectionDelimitersInFile("\x01" "a\x01"), (Ints{0, 2}));
    EXPECT_EQ(DataPackHelpers::FindSectionDelimitersInFile(""), (Ints{0}));
}

TEST(DataPackHelpers, ARangeOutsideTheTextIsRefused) {
    EXPECT_THROW(DataPackHelpers::ParseSectionAsInt(0, 5, "123"), std::out_of_range);
    // A negative start throws, although the end is within the text.
    EXPECT_THROW(DataPackHelpers::ParseSectionAsString(-2, 1, "123"), std::out_of_range);
    EXPECT_THROW(DataPackHelpers::FindRowDelimitersInSection("ab", 0, 3), std::out_of_range);
    // A start past the end is an empty range, not an error, as long as both lie within the text.
    EXPECT_EQ(DataPackHelpers::ParseSectionAsString(2, 1, "123"), "");
}

TEST(ClubIDData, TheLicensedLeaguesClubs) {
    for (std::int32_t id = 29; id <= 46; ++id) EXPECT_TRUE(ClubIDData::IsBundesligaTeam(id)) << id;
    for (std::int32_t id = 814; id <= 826; ++id) EXPECT_TRUE(ClubIDData::IsBundesligaTeam(id)) << id;
    for (std::int32_t id : {48, 50, 51, 52, 53}) EXPECT_TRUE(ClubIDData::IsBundesligaTeam(id)) << id;
    // Holds the neighbours just outside each range, such as 28 and 47, the gap at 49, and a
    // negative ID.
    for (std::int32_t id : {0, 28, 47, 49, 54, 134, 608, 813, 827, -29})
        EXPECT_FALSE(ClubIDData::IsBundesligaTeam(id)) << id;
    // Two names for one club ID, so code that tells clubs apart by ID cannot separate them.
    EXPECT_EQ(ClubIDData::NETHERWOOD_FC, ClubIDData::NETHERWOOD_COUNTY);
}

// The pack kind and the two maxima are static, so without this reset one test would leak into the
// next.
class DataPackParserTest : public ::testing::Test {
protected:
    void TearDown() override {
        DataPackParser::dataPackType = DataPackType::Normal;
        DataPackParser::MaxNamePackClubDataID = 0;
        DataPackParser::MaxNamePackPlayerDataID = 0;
    }
    static void process(const std::string& text, DataPackType type) {
        std::istringstream stream(text);
        DataPackParser::ProcessNamePackData(stream, type);
    }
};

TEST_F(DataPackParserTest, TheKindIsTakenAndOnlyANormalPackClearsTheMaxima) {
    const std::string pack = R"({"PlayerData": [{"PlayerDataID": 5001, "Forename": "Tom"}],
                                 "ClubData": [{"ClubDataID": 29, "Name": "Ashmere United"}],
                                 "CupData": [{"ID": 3, "Name": "Shield", "ImageURL": "cup.png"}],
                                 "StadiumData": [], "ManagerData": [{"ID": 1, "Surname": "Reed"}]})";
    // Values that neither kind of pack would set by itself, so a change to them is visible.
    DataPackParser::MaxNamePackClubDataID = 40;
    DataPackParser::MaxNamePackPlayerDataID = 900;
    process(pack, DataPackType::Dfl);
    EXPECT_TRUE(DataPackParser::IsLicensedPack());
    // A Dfl pack leaves both maxima alone, even though it lists a club and a player.
    EXPECT_EQ(DataPackParser::MaxNamePackClubDataID, 40);
    EXPECT_EQ(DataPackParser::MaxNamePackPlayerDataID, 900);

    process(pack, DataPackType::Normal);
    EXPECT_FALSE(DataPackParser::IsLicensedPack());
    EXPECT_EQ(DataPackParser::MaxNamePackClubDataID, 0);
    // A normal pack sets them to 0; player 5001 in the pack does not raise the maximum.
    EXPECT_EQ(DataPackParser::MaxNamePackPlayerDataID, 0);
}

TEST_F(DataPackParserTest, ABrokenPackReachesTheCallerAfterTheKindIsTaken) {
    DataPackParser::MaxNamePackPlayerDataID = 7;
    // The JSON breaks off inside the list. The kind is set before the text is parsed, so it stays
    // changed after the exception.
    EXPECT_THROW(process("{\"PlayerData\": [", DataPackType::Dfl), std::exception);
    EXPECT_TRUE(DataPackParser::IsLicensedPack());
    EXPECT_EQ(DataPackParser::MaxNamePackPlayerDataID, 7);
    // Here the JSON is well formed but the club ID is a value the field does not take, which gives
    // a FormatError instead of a parse error.
    EXPECT_THROW(process(R"({"ClubData": [{"ClubDataID": 70000}]})", DataPackType::Normal),
                 GVX::Json::FormatError);
    EXPECT_FALSE(DataPackParser::IsLicensedPack());
}

TEST(DataPackClasses, TheFullPackReadsEverySixLists) {
    DataPackClasses::Rootobject pack;
    GVX::Json::Read(nlohmann::json::parse(R"({
        "PlayerData": [{"PlayerDataID": 5001, "Forename": "Tom", "Surname": "Hartley", "PhotoFilename": "p.png"}],
        "ClubData": [{"ClubDataID": 101, "Name": "Riverside Rovers", "LogoPhotoFilename": "c.png"}],
        "LeagueData": [{"RealLeagueID": 1, "Name": "Premier Division", "LogoPhotoFilename": "l.png"}],
        "CupData": [{"ID": 4, "Name": "Shield", "ImageURL": "cup.png"}],
        "StadiumData": [{"ID": 9, "Name": "Quay Park"}],
        "ManagerData": [{"ID": 2, "Forename": "Jo", "Surname": "Reed", "ImageURL": "m.png"}]})"),
                    pack);
    EXPECT_EQ(pack.PlayerData.at(0).Surname, "Hartley");
    EXPECT_EQ(pack.ClubData.at(0).ClubDataID, 101);
    EXPECT_EQ(pack.LeagueData.at(0).RealLeagueID, 1);
    EXPECT_EQ(pack.CupData.at(0).ImageURL, "cup.png");
    EXPECT_EQ(pack.StadiumData.at(0).Name, "Quay Park");
    EXPECT_EQ(pack.ManagerData.at(0).Surname, "Reed");
    // The members come out in this fixed order, not sorted by name, which would put Forename
    // before ID.
    EXPECT_EQ(GVX::Json::Write(pack.ManagerData.at(0)).dump(),
              R"({"ID":2,"Forename":"Jo","Surname":"Reed","ImageURL":"m.png"})");
}

}  // namespace
