// The commentary's lines in the project's English data: every key the line
// tables can draw and every fixed key the commentary names has a sentence
// (no key shows as itself), with no placeholder beyond those it fills.
#include "me/flow/cActionCommentary.h"
#include "platform/TranslationTable.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Each check here is an EXPECT, so one bad key is reported and the caller's loops still go on to
// the remaining keys.
void ExpectSentence(const TranslationTable& texts, const std::string& key) {
    const std::string text = texts.Text(key);
    // The callers loop over hundreds of keys from a few lines, so the trace is what tells a
    // failure's key and its text.
    SCOPED_TRACE(key + ": \"" + text + "\"");
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text, key);
    EXPECT_EQ(text.find("###"), std::string::npos);
    // The names are compared exactly, capitals and spaces included, and are listed without their
    // braces. Both statics are built once and reused for each key.
    static const std::set<std::string> filled{"Player Name", "Player Name 1", "Player Name 2", "Player Name 3",
                                              "Goalkeeper Name", "Club Name"};
    // The group captures what stands between the braces: "{Club Name}" yields "Club Name", while
    // "{}" yields an empty name, which is not in the set and fails.
    static const std::regex brace(R"(\{([^}]*)\})");
    // The iterator points into text, so text has to stay a named local that outlives the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), brace); it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(filled.count((*it)[1])) << (*it)[1];
}

TEST(CommentaryTexts, EveryLineTheCommentaryCanSayHasASentence) {
    // A failed load ends the test here, before the optional is dereferenced below.
    const std::optional<TranslationTable> texts = TranslationTable::Load(TEST_DATA_DIR, "en_EN");
    ASSERT_TRUE(texts);
    int keys = 0;
    for (const auto* table : {&ME::cActionCommentary::Save, &ME::cActionCommentary::Goal, &ME::cActionCommentary::Shot,
                              &ME::cActionCommentary::Miss, &ME::cActionCommentary::Pass, &ME::cActionCommentary::Foul})
        for (const ME::cNewComm& group : *table)
            for (const std::string& key : group.keys) {
                // The key is looked up exactly as the table spells it, so a mistyped key fails
                // like a missing sentence.
                ExpectSentence(*texts, key);
                ++keys;
            }
    // The loops would pass without checking anything if a table were empty, so the exact total
    // guards them. It counts repeated keys too, and has to change whenever a key is added to or
    // removed from these six tables.
    EXPECT_EQ(keys, 837);
    // The lines the commentary names by state rather than by drawing.
    std::vector<std::string> fixed{
        "comm-g-a-1", "comm-ko-a-1", "comm-ft-a-1", "comm-ht-a-1", "comm-et-ht-a-1", "comm-et-ft-a-1",
        "comm-kop-a-1", "comm-kop-half", "comm-kop-et", "comm-kop-ethalf", "comm-kop-restart", "comm-throw-a-1",
        "comm-throwp-a-1", "comm-goalkick-a-1", "comm-goalkickp-a-1", "comm-corner-a-1", "comm-cornerp-a-1",
        "comm-fkp-a-1", "comm-save-a-1", "comm-savetop-a-1", "comm-savetopside-a-1", "comm-saveside-a-1",
        "comm-misstop-a-1", "comm-misstopside-a-1", "comm-post-a-1", "comm-bar-a-1", "comm-savepost-a-1",
        "comm-savebar-a-1", "comm-postmiss-a-1", "comm-barmiss-a-1", "comm-runout-a-1", "comm-runout-t-1",
        "comm-runout-g-1", "comm-runout-c-1", "comm-wide-g-1", "comm-wide-c-1", "comm-wide-t-1", "missc-LSP-8",
        "comm-carddecision-a-1", "comm-cardwarning-a-1", "comm-inj-assess", "comm-inj-assess-physio",
        "comm-inj-no-withdrawal", "comm-inj-withdrawal", "comm-sub-intro-1", "comm-swap", "comm-inst", "comm-f",
        "comm-col-a-1", "comm-d-a-1", "comm-on-a-1", "comm-int-a-1", "comm-p-s-1", "comm-p-f-1", "comm-p-b-1",
        "mrbar-offside", "offsidec-1", "offsidec-4", "offsidec-6", "comm-20-0", "comm-20-1", "comm-20-2",
        "comm-20-3", "comm-20-4", "comm-20-5", "comm-20-6"};
    // Kinds 4 and 5 have four lines each and kind 6 has six, so this adds 14 keys, from
    // "foulc-4-0" to "foulc-6-5".
    for (const char* kind : {"4", "5", "6"})
        for (int i = 0; i < (std::string(kind) == "6" ? 6 : 4); ++i) fixed.push_back("foulc-" + std::string(kind) + "-" + std::to_string(i));
    // Two ways, two sides and one to three players give 12 keys, from "comm-sub-on-1-1" to
    // "comm-sub-off-2-3".
    for (const char* way : {"on", "off"})
        for (int side = 1; side <= 2; ++side)
            for (int count = 1; count <= 3; ++count)
                fixed.push_back(std::string("comm-sub-") + way + "-" + std::to_string(side) + "-" + std::to_string(count));
    for (const std::string& key : fixed) ExpectSentence(*texts, key);
}

}  // namespace
