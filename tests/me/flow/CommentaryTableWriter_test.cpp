/*
 * Checks how a family's commentary lines become grouped line tables, how both kinds of table are
 * written out as C++ source, and how a file is replaced on disk. The first two tests run on the
 * program's own tables: one groups the source table directly, the other writes it out as text and
 * parses that text again, and both compare with the compiled line tables. The remaining tests use
 * small tables of their own, so their results don't depend on the real commentary. Only the last
 * one touches the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "me/flow/CommentaryTableWriter.h"
#include "me/flow/cActionCommentary.h"
#include "me/flow/cMakeCommentary.h"
#include "support/FileText.h"
#include "support/LineTablesText.h"

using ME::cEditCommentary;
using ME::cNewComm;

namespace {

// Pairs each family name with a pointer to its table, so nothing is copied. The order must match
// kLineTables, because the tests pair the two lists by index; the name also becomes the array name
// in the written text.
std::vector<ME::CommentaryFamilyLines> SourceTable() {
    return {{"Save", &ME::cMakeCommentary::Save}, {"Goal", &ME::cMakeCommentary::Goal},
            {"Shot", &ME::cMakeCommentary::Shot}, {"Miss", &ME::cMakeCommentary::Miss},
            {"Pass", &ME::cMakeCommentary::Pass}, {"Foul", &ME::cMakeCommentary::Foul}};
}

// The expected result for each family, in the order of SourceTable. A family added to one list has
// to be added to the other at the same place.
const std::vector<std::pair<std::string, const std::vector<cNewComm>*>> kLineTables = {
    {"Save", &ME::cActionCommentary::Save}, {"Goal", &ME::cActionCommentary::Goal},
    {"Shot", &ME::cActionCommentary::Shot}, {"Miss", &ME::cActionCommentary::Miss},
    {"Pass", &ME::cActionCommentary::Pass}, {"Foul", &ME::cActionCommentary::Foul}};

}  // namespace

// The checked-in line tables are what grouping the source table gives: the
// same groups in the same order with the same keys.
TEST(CommentaryTableWriter, GroupingTheSourceTableGivesTheLineTables) {
    const auto source = SourceTable();
    for (std::size_t f = 0; f < source.size(); ++f)
        ExpectSameGroups(ME::groupCommentaryLines(*source[f].lines), *kLineTables[f].second, source[f].name);
}

// The written line tables file holds the checked-in tables, array by array.
TEST(CommentaryTableWriter, TheLineTablesFileReadsBackAsTheLineTables) {
    // The text is made in memory and parsed straight back, so a difference can come from the
    // grouping, from the layout or from the reading.
    const LineTablesFile file = ReadLineTablesText(ME::commentaryLineTablesText(SourceTable()));
    // Stops the test on a different array count, since the loop below indexes kLineTables by the
    // file's positions.
    ASSERT_EQ(file.size(), kLineTables.size());
    for (std::size_t f = 0; f < file.size(); ++f) {
        EXPECT_EQ(file[f].first, kLineTables[f].first);
        ExpectSameGroups(file[f].second, *kLineTables[f].second, kLineTables[f].first);
    }
}

// Lines belong together when both numbers, flags and mask, are equal. Each case gives the lines in
// table order and the groups expected from them.
TEST(CommentaryTableWriter, GroupsSkipSwitchedOffLinesAndStandWhereTheirFirstLineStood) {
    struct Case {
        const char* what;
        std::vector<cEditCommentary> lines;
        std::vector<cNewComm> groups;
    };
    // In the first case "a" opens group (0, 4) and "b" opens (2, 6); "c" then joins the first
    // group although "b" stands between them, "d" opens (0, 0), and "e" goes back to the second.
    // The result is {a, c}, {b, e}, {d}.
    const std::vector<Case> cases = {
        {"equal flags and mask share a group, wherever they stand",
         {{0, 4, "a", ""}, {2, 6, "b", ""}, {0, 4, "c", ""}, {0, 0, "d", ""}, {2, 6, "e", ""}},
         {{0, 4, {"a", "c"}}, {2, 6, {"b", "e"}}, {0, 0, {"d"}}}},
        {"equal mask, other flags: groups of their own",
         {{0, 2, "a", ""}, {2, 2, "b", ""}},
         {{0, 2, {"a"}}, {2, 2, {"b"}}}},
        {"mask bit 0x1 switches a line off",
         {{1, 1, "off", ""}, {0, 1, "off too", ""}, {0, 2, "on", ""}},
         {{0, 2, {"on"}}}},
        {"flags bit 0x1 alone does not", {{1, 0, "kept", ""}}, {{1, 0, {"kept"}}}},
        {"a family all switched off has no groups", {{1, 1, "a", ""}, {3, 3, "b", ""}}, {}},
    };
    for (const Case& c : cases) ExpectSameGroups(ME::groupCommentaryLines(c.lines), c.groups, c.what);
}

// Both files: CR LF line ends, arrays with four-blank heads and closing lines,
// eight-blank elements, decimal bits, three empty lines after each array.
TEST(CommentaryTableWriter, FilesHaveOneElementALineInTheTablesLayout) {
    // Four lines that the two files treat differently: the source table keeps all of them in
    // order, while the line tables drop the switched-off second line and pull "savec-C" forward
    // into the group of "savec-HSW-1", ahead of "savec-B".
    const std::vector<cEditCommentary> save = {{0, 4, "savec-HSW-1", "Great save!"},
                                               {1, 1, "savec-off", "Off"},
                                               {18, 22, "savec-B", "Ü"},
                                               {0, 4, "savec-C", "c"}};
    // A family whose only line is switched off: its array must still be written to the line
    // tables, with no elements.
    const std::vector<cEditCommentary> foul = {{1, 1, "foulc-0-0", "Off"}};
    const std::vector<ME::CommentaryFamilyLines> families = {{"Save", &save}, {"Foul", &foul}};

    // Switched-off lines stay in this file with their bits and text, so switching one off doesn't
    // lose it.
    EXPECT_EQ(ME::commentarySourceTableText(families),
              "// The English source table of commentary lines, as the commentary editor wrote it.\r\n"
              "#include \"me/flow/cMakeCommentary.h\"\r\n"
              "\r\n"
              "namespace ME {\r\n"
              "\r\n"
              "    std::vector<cEditCommentary> cMakeCommentary::Save = {\r\n"
              "        cEditCommentary(0, 4, \"savec-HSW-1\", \"Great save!\"),\r\n"
              "        cEditCommentary(1, 1, \"savec-off\", \"Off\"),\r\n"
              "        cEditCommentary(18, 22, \"savec-B\", \"Ü\"),\r\n"
              "        cEditCommentary(0, 4, \"savec-C\", \"c\"),\r\n"
              "    };\r\n"
              "\r\n\r\n\r\n"
              "    std::vector<cEditCommentary> cMakeCommentary::Foul = {\r\n"
              "        cEditCommentary(1, 1, \"foulc-0-0\", \"Off\"),\r\n"
              "    };\r\n"
              "\r\n\r\n\r\n"
              "}  // namespace ME\r\n");
    // Only the bits and keys are carried over here; the English texts appear in the source table
    // alone.
    EXPECT_EQ(ME::commentaryLineTablesText(families),
              "// The commentary's line tables, made by the commentary editor from the English source table.\r\n"
              "#include \"me/flow/cActionCommentary.h\"\r\n"
              "\r\n"
              "namespace ME {\r\n"
              "\r\n"
              "    const std::vector<cNewComm> cActionCommentary::Save = {\r\n"
              "        cNewComm(0, 4, {\"savec-HSW-1\", \"savec-C\"}),\r\n"
              "        cNewComm(18, 22, {\"savec-B\"}),\r\n"
              "    };\r\n"
              "\r\n\r\n\r\n"
              "    const std::vector<cNewComm> cActionCommentary::Foul = {\r\n"
              "    };\r\n"
              "\r\n\r\n\r\n"
              "}  // namespace ME\r\n");
}

// The message gives the family, the line's index and whether the key or the text is at fault.
// Braces, blanks and hyphens are accepted.
TEST(CommentaryTableWriter, TextsTheFilesCannotHoldAreNamed) {
    const std::vector<std::pair<cEditCommentary, const char*>> cases = {
        {{0, 0, "fine-key", "A fine {Player Name} text."}, ""},
        {{0, 0, "bad\"key", "t"}, "Miss line 1 holds a double quote, a backslash or a line break in its key"},
        {{0, 0, "k", "back\\slash"}, "Miss line 1 holds a double quote, a backslash or a line break in its text"},
        {{0, 0, "k", "two\nlines"}, "Miss line 1 holds a double quote, a backslash or a line break in its text"},
        {{0, 0, "k", "cr\r"}, "Miss line 1 holds a double quote, a backslash or a line break in its text"},
    };
    for (const auto& [line, expected] : cases) {
        // A harmless line stands first, so the tested one has index 1, which shows that the
        // message counts from zero.
        const std::vector<cEditCommentary> miss = {{0, 0, "first", "first"}, line};
        EXPECT_EQ(ME::unwritableCommentaryText({{"Miss", &miss}}), expected) << line.key << " / " << line.text;
    }
}

TEST(CommentaryTableWriter, ReplacingAFileWritesItWholeOrNotAtAll) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("comm_writer_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string error;

    const fs::path file = folder / "newComm.cpp";
    ASSERT_TRUE(ME::replaceFileText(file, "a much longer old text\r\n", error)) << error;
    // The second text is shorter than the first, so any tail of the old content left behind would
    // show in the comparison below.
    ASSERT_TRUE(ME::replaceFileText(file, "new\r\n", error)) << error;
    EXPECT_EQ(FileText(file), "new\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file is left";

    // The parent folder is absent: the call must fail with a reason in error, and must not create
    // the folder itself.
    const fs::path missing = folder / "missing" / "newComm.cpp";
    EXPECT_FALSE(ME::replaceFileText(missing, "text", error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(missing.parent_path()));
    fs::remove_all(folder);
}
