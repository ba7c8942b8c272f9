/*
 * Runs a validator over hand-made property lists. Validate collects the properties, reads each
 * value through its getter, applies the attached rules and reports through the OnValid and
 * OnInvalid callbacks. Its return value and the error text come from state kept in the validator,
 * so what an earlier run left there can still show in a later one.
 */
#include "app/util/ValidationAttributes.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace ValidationAttributes;

// Only the rule type is named by the caller. The argument types are deduced, and the result is
// shared as a pointer to the common base, which is what a property holds.
template <class A, class... Args>
std::shared_ptr<const ValidationAttribute> rule(Args... args) {
    return std::make_shared<const A>(args...);
}

// A record of checked properties given by the test, optional texts and lists
// standing for values that may be missing.
class Record : public Validator {
public:
    std::vector<Property> list;
    std::vector<std::string> invalids;
    int valids = 0;

    // Both callbacks capture this, so a copied Record would go on reporting into the one it was
    // copied from.
    Record() {
        OnInvalid = [this](const std::string& e) { invalids.push_back(e); };
        OnValid = [this] { ++valids; };
    }

protected:
    // The list is handed over afresh whenever properties are collected, which lets a test change
    // it between two runs.
    std::vector<Property> CollectProperties() const override { return list; }
};

// The getter holds its own copy of the value and can be called after this function has returned. A
// missing text is read as monostate, the form that stands for null.
Property text(const char* name, std::optional<std::string> value, std::shared_ptr<const ValidationAttribute> r) {
    return {name, true,
            [value]() -> PropertyValue {
                if (!value) return std::monostate{};
                return *value;
            },
            {std::move(r)}};
}

// Only the number of items matters to the rules, so a list is represented by its count alone. No
// count means the list itself is missing, which is different from a count of 0.
Property list(const char* name, std::optional<std::size_t> count, std::shared_ptr<const ValidationAttribute> r) {
    return {name, true,
            [count]() -> PropertyValue {
                if (!count) return std::monostate{};
                return SequenceValue{*count};
            },
            {std::move(r)}};
}

// The return value follows the last property checked. Earlier failures do not stop the run and are
// seen only through the callbacks.
TEST(ValidationAttributesTest, TheLastCheckDecides) {
    Record failFirst;
    failFirst.list = {text("Name", std::nullopt, rule<NotNull>()), text("ShortName", "FC", rule<NotNull>())};
    // The missing Name fails and ShortName passes, so the result is true although one failure was
    // reported.
    EXPECT_EQ(failFirst.Validate(), std::optional<bool>(true));
    EXPECT_EQ(failFirst.invalids.size(), 1u);
    EXPECT_EQ(failFirst.valids, 1);

    Record failLast;
    failLast.list = {list("players", 3, rule<ContainsAtLeast>(2)), list("kit", 1, rule<ContainsAtLeast>(2))};
    EXPECT_EQ(failLast.Validate(), std::optional<bool>(false));
    // The message names the property that failed and the count its rule asked for. The callback
    // receives the same text.
    EXPECT_EQ(failLast.ErrorMessage(), "Object: kit\nMust contain AT LEAST (2) item(s)");
    ASSERT_EQ(failLast.invalids.size(), 1u);
    EXPECT_EQ(failLast.invalids[0], failLast.ErrorMessage());
    EXPECT_EQ(failLast.properties.size(), 2u);

    // A plain value as the last property always passes, so a record marked
    // like the match-day team validates whatever it holds before.
    Record teamLike;
    teamLike.list = {text("Name", std::nullopt, rule<NotNull>()), list("players", std::nullopt, rule<NotNull>()),
                     {"teamID", false, [] { return PropertyValue(PlainValue{}); }, {rule<NotNull>()}}};
    EXPECT_EQ(teamLike.Validate(), std::optional<bool>(true));
    // Both missing values are reported even though the overall answer is true.
    EXPECT_EQ(teamLike.invalids.size(), 2u);
    EXPECT_EQ(teamLike.invalids[0], "") << "the not-null rule has no error text";
}

TEST(ValidationAttributesTest, NothingCheckedIsNoResultAndResultsAreKept) {
    Record empty;
    // An empty optional means that no check has run, which is not the same as a failed one.
    EXPECT_EQ(empty.Validate(), std::nullopt);
    Record once;
    once.list = {text("Name", std::nullopt, rule<NotNull>())};
    EXPECT_EQ(once.Validate(), std::optional<bool>(false));
    once.list.clear();
    // With the list emptied no check sets a new result, so the false of the run before remains.
    EXPECT_EQ(once.Validate(), std::optional<bool>(false)) << "not reset between runs";
}

TEST(ValidationAttributesTest, Rules) {
    struct Case {
        const char* what;
        Property property;
        bool valid;
        std::string error;
    };
    // Shared by the cases where the value cannot be counted at all, because it is a plain value or
    // because reading it threw.
    const std::string noSequence = "Item: rating\nMust be Array, List, or String to use attribute properly";
    // Each row pairs one property with the verdict and the exact error text. Note that
    // ContainsAtLeast rejects an empty list even with a minimum of 0, that the limit of
    // StringLength is inclusive, so "Rovers" passes at 6, and that a getter which throws is caught
    // and treated as a null by NotNull.
    const Case cases[] = {
        {"three items, at least two", list("players", 3, rule<ContainsAtLeast>(2)), true, ""},
        {"one item, at least two", list("players", 1, rule<ContainsAtLeast>(2)), false,
         "Object: players\nMust contain AT LEAST (2) item(s)"},
        {"empty fails even for zero", list("players", 0, rule<ContainsAtLeast>(0)), false,
         "Object: players\nMust contain AT LEAST (0) item(s)"},
        {"a text counts its characters", text("code", "ENG", rule<ContainsAtLeast>(3)), true, ""},
        {"a missing list keeps the count text", list("players", std::nullopt, rule<ContainsAtLeast>(1)), false,
         "Object: players\nMust contain AT LEAST (1) item(s)"},
        {"a plain value is no sequence",
         {"rating", false, [] { return PropertyValue(PlainValue{}); }, {rule<ContainsAtLeast>(1)}}, false, noSequence},
        {"a read that fails",
         {"rating", false, []() -> PropertyValue { throw std::runtime_error("gone"); }, {rule<ContainsAtLeast>(1)}},
         false, noSequence},
        {"a failed read is null", {"kit", false, []() -> PropertyValue { throw std::runtime_error("gone"); },
                                   {rule<NotNull>()}}, false, ""},
        {"text within its length", text("Name", "Rovers", rule<StringLength>(6)), true, ""},
        {"text over its length", text("Name", "Rovers!", rule<StringLength>(6)), false, ""},
        {"range is the same rule", text("Name", "Rovers!", rule<Range>(7)), true, ""},
        {"no text for the length rule", text("Name", std::nullopt, rule<StringLength>(6)), false, ""},
    };
    for (const Case& c : cases) {
        // Results and messages persist in a validator, so each case gets a new one.
        Record r;
        r.list = {c.property};
        EXPECT_EQ(r.Validate(), std::optional<bool>(c.valid)) << c.what;
        EXPECT_EQ(r.ErrorMessage(), c.error) << c.what;
    }
}

}  // namespace
