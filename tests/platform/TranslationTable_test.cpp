// The translation file format, read in one place for the app and the
// headless runner: a flat JSON object from key to text.
#include "platform/TranslationTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(TranslationTable, ReadsAFlatObjectOfTexts) {
    struct Case {
        const char* json;
        bool valid;
        const char* key;
        const char* text;
    };
    for (const Case& c : {Case{R"({"a-key": "A text"})", true, "a-key", "A text"},
                          Case{R"({"a-key": "A text"})", true, "string-a-key", "A text"},
                          Case{R"({"n": 3})", true, "n", "3"},
                          Case{R"({"a-key": "A text"})", true, "other", "###other###"},
                          Case{R"(["a-key"])", false, "", ""}, Case{"not json", false, "", ""}}) {
        SCOPED_TRACE(c.json);
        std::string why;
        const std::optional<TranslationTable> t = TranslationTable::Parse(c.json, &why);
        ASSERT_EQ(t.has_value(), c.valid);
        if (c.valid) EXPECT_EQ(t->Text(c.key), c.text);
        else EXPECT_FALSE(why.empty());
    }
    std::string why;
    EXPECT_FALSE(TranslationTable::Load(TEST_DATA_DIR, "../en_EN", &why));
    EXPECT_FALSE(TranslationTable::Load(TEST_DATA_DIR, "xx_XX", &why));
}
