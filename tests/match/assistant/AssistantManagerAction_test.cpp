// The assistant's actions: what each kind shows and how it is keyed, and
// the buttons the panel lays out for an action's primary and secondary
// settings.
#include "match/assistant/AssistantManagerAction_SwapPlayerFautige.h"
#include "match/assistant/AssistantManagerAction_ValueWarning.h"
#include "match/assistant/AssistantManagerAction_Warning.h"
#include "match/assistant/AssistantManager_UI2.h"
#include "platform/Debug.h"
#include "support/AssistantFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using assistanttest::NamedPlayers;

TEST(AssistantManagerAction, AWarningIsAdviceKeyedByItsContent) {
    AssistantManagerAction_Warning warning(5, 12.5f, "Pass it better", ShoutContent::PassAccuracy, Mood::Neutral);
    // The text is shown as given, while the key below is the content's name alone, so rewording a
    // warning leaves its key unchanged.
    EXPECT_EQ(warning.GetMessageToDisplay(), "Pass it better");
    EXPECT_EQ(warning.GetMessageKey(), "PassAccuracy");
    EXPECT_EQ(warning.GetActionType(), ActionType::Warning);
    EXPECT_EQ(warning.GetConfirmButtonText(), "Dismiss");
    EXPECT_TRUE(warning.IsAdvice());
    EXPECT_EQ(warning.ActionWeight, 5);
    EXPECT_EQ(warning.TimeSuggested, 12.5f);
    EXPECT_EQ(warning.ShoutMood, Mood::Neutral);
    // Neither action exists until SetPrimaryAction or SetSecondaryAction is called.
    EXPECT_FALSE(warning.HasPrimaryAction());
    EXPECT_FALSE(warning.HasSecondaryAction());
}

TEST(AssistantManagerAction, TheBaseKindHasItsDefaults) {
    AssistantManagerAction action;
    EXPECT_EQ(action.ActionWeight, -1);
    EXPECT_EQ(action.GetConfirmButtonText(), "Make Change");
    EXPECT_EQ(action.GetActionType(), ActionType::None);
    EXPECT_FALSE(action.IsAdvice());
    EXPECT_EQ(action.GetMessageKey(), "");
    // Fitness is also the content of a swap action, so content alone does not tell the kinds
    // apart; GetActionType does.
    EXPECT_EQ(action.warningContent, ShoutContent::Fitness);
    EXPECT_EQ(action.ShoutMood, Mood::None);
}

TEST(AssistantManagerAction, ContentNamesAreTheMemberNames) {
    EXPECT_EQ(ShoutContentName(ShoutContent::Fitness), "Fitness");
    EXPECT_EQ(ShoutContentName(ShoutContent::AttackersDefenders), "AttackersDefenders");
    EXPECT_EQ(ShoutContentName(ShoutContent::PreMatchFormationCheck), "PreMatchFormationCheck");
    // A value without a name falls back to its decimal digits instead of failing.
    EXPECT_EQ(ShoutContentName(static_cast<ShoutContent>(25)), "25");
}

TEST(AssistantManagerAction, ATeamValueWarningReadsItsPartsWithoutSeparators) {
    // The -1 in the player's place makes this a team value, and the true asks for a percent sign
    // after the number.
    AssistantManagerAction_ValueWarning warning(37.5f, "Possession is only ", -1, 3, ShoutContent::Possession, true,
                                                " so far");
    // The parts are joined as they are, with the value at two decimals. Spaces must therefore be
    // in the texts passed in.
    EXPECT_EQ(warning.GetMessageToDisplay(), "Possession is only 37.50% so far");
    // 37.5 / 15 = 2.5, which rounds to the even 2, and 2 * 15 gives the 30 in the key.
    EXPECT_EQ(warning.GetMessageKey(), "Possession30");
    EXPECT_EQ(warning.GetActionType(), ActionType::Warning);
    EXPECT_EQ(warning.GetConfirmButtonText(), "Dismiss");
    // The action type is Warning here too, yet this kind is not advice, so IsAdvice cannot be
    // derived from the type.
    EXPECT_FALSE(warning.IsAdvice());
    EXPECT_EQ(warning.TimeSuggested, 0.0f);
    EXPECT_EQ(warning.ShoutMood, Mood::None);
    AssistantManagerAction_ValueWarning plain(2.0f, "Shots: ", -1, 3, ShoutContent::NumberOfShots, false, "");
    EXPECT_EQ(plain.GetMessageToDisplay(), "Shots: 2.00");
}

TEST(AssistantManagerAction, ValueKeysFallIntoStepsOf15HalvesToEven) {
    // Halfway values show the rounding: 22.5 / 15 = 1.5 goes up to 2 and gives 30, 7.5 / 15 = 0.5
    // goes down to 0, and 52.5 / 15 = 3.5 goes up to 4 and gives 60. For -7.5 the result must
    // print as 0, without a minus sign. Values that share a step share a key, so 22.5 and 37.5
    // count as the same message.
    struct Case {
        float value;
        std::string key;
    } cases[] = {{37.5f, "Rating30"}, {22.5f, "Rating30"}, {7.5f, "Rating0"},  {-7.5f, "Rating0"},
                 {8.0f, "Rating15"},  {52.5f, "Rating60"}, {-22.5f, "Rating-30"}};
    for (const Case& c : cases) {
        AssistantManagerAction_ValueWarning warning(c.value, "", -1, 1, ShoutContent::Rating, false, "");
        EXPECT_EQ(warning.GetMessageKey(), c.key) << c.value;
    }
}

TEST(AssistantManagerAction, APlayerValueWarningNamesThePlayerFirst) {
    NamedPlayers players;
    players.Add(42, "Ann", "Smith");
    // Only the id 42 is passed in; the name is looked up from the entry added above.
    AssistantManagerAction_ValueWarning warning(61.0f, " has a rating of ", 42, 2, ShoutContent::Rating, false, "");
    EXPECT_EQ(warning.GetMessageToDisplay(), "Ann Smith has a rating of 61.00");
    // The name stands between content and step, which keeps the keys of differently named players
    // apart. 61 / 15 is about 4.07, so the step is 4 * 15 = 60.
    EXPECT_EQ(warning.GetMessageKey(), "RatingAnn Smith60");
}

TEST(AssistantManagerAction, AnUnknownPlayerIsLoggedAndLeftUnnamed) {
    NamedPlayers players;
    // The error count is a running total that earlier tests may have raised, so only differences
    // from this start are compared.
    const long errors = Debug::ErrorCount();
    AssistantManagerAction_ValueWarning team(10.0f, "Shots: ", -1, 1, ShoutContent::NumberOfShots, false, "");
    // The results are dropped on purpose: these two calls matter only for the errors they must not
    // log.
    team.GetMessageToDisplay();
    team.GetMessageKey();
    EXPECT_EQ(Debug::ErrorCount(), errors);  // a team value looks nobody up
    AssistantManagerAction_ValueWarning unknown(10.0f, " rates ", 404, 1, ShoutContent::Rating, false, "");
    // A failed lookup drops the name but keeps the rest of the message, and this single call logs
    // exactly one error.
    EXPECT_EQ(unknown.GetMessageToDisplay(), " rates 10.00");
    EXPECT_EQ(Debug::ErrorCount(), errors + 1);
}

TEST(AssistantManagerAction, ASwapWithoutReplacementOpensTheTactics) {
    NamedPlayers players;
    players.Add(7, "Bo", "Tired");
    auto ids = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    // The replacement id of -1 means nobody is suggested. An id list is passed all the same, to
    // show that the action does not keep it.
    AssistantManagerAction_SwapPlayerFautige swap(4, 300.0f, 7, -1, ids);
    EXPECT_EQ(swap.PlayerToSwapWith, -1);
    EXPECT_FALSE(swap.suggestedPlayerToSwapWith);
    EXPECT_EQ(swap.swapIds, nullptr);
    EXPECT_EQ(swap.GetConfirmButtonText(), "Open Tactics");
    EXPECT_EQ(swap.GetMessageToDisplay(), "Bo Tired is tired, you might want to swap them out.");
    // The key starts with the replacement's id, -1 here and 12 in the next test; the tired
    // player's id 7 is not part of it.
    EXPECT_EQ(swap.GetMessageKey(), "-1 SwapPlayerFautige");
    EXPECT_EQ(swap.GetActionType(), ActionType::SwapPlayerFautige);
    EXPECT_EQ(swap.warningContent, ShoutContent::Fitness);
    EXPECT_EQ(swap.TimeSuggested, 300.0f);
    EXPECT_EQ(swap.ActionWeight, 4);
}

TEST(AssistantManagerAction, ASwapWithAReplacementSharesItsIdList) {
    NamedPlayers players;
    players.Add(7, "Bo", "Tired");
    players.Add(12, "Cy", "Fresh");
    auto ids = std::make_shared<std::vector<int>>(std::vector<int>{7, 12});
    AssistantManagerAction_SwapPlayerFautige swap(4, 300.0f, 7, 12, ids);
    EXPECT_TRUE(swap.suggestedPlayerToSwapWith);
    // This compares pointers, not contents: the action holds the caller's own list, so later
    // changes to it are seen on both sides.
    EXPECT_EQ(swap.swapIds, ids);
    EXPECT_EQ(swap.GetConfirmButtonText(), "Swap Players");
    EXPECT_EQ(swap.GetMessageToDisplay(), "Bo Tired is tired, you might want to swap them out with Cy Fresh.");
    EXPECT_EQ(swap.GetMessageKey(), "12 SwapPlayerFautige");
}

// ---- the panel's buttons ----

struct Presses {
    int primary = 0;
    int secondary = 0;
};

// The callbacks capture presses by reference, so the counter must outlive the action and any panel
// that can still run its buttons.
std::shared_ptr<AssistantManagerAction_Warning> warningWith(Presses& presses, bool primary, bool secondary) {
    auto action = std::make_shared<AssistantManagerAction_Warning>(1, 0.0f, "m", ShoutContent::Card, Mood::Angry);
    if (primary) action->SetPrimaryAction("Sub him", [&presses] { ++presses.primary; });
    if (secondary) action->SetSecondaryAction("Keep going", [&presses] { ++presses.secondary; });
    return action;
}

TEST(AssistantPanelButtons, TheLayoutFollowsTheActionsFlags) {
    using Field = AssistantManager_UI2::MessageField;
    struct Case {
        bool primary, secondary;
        Field field;
        std::vector<std::string> labels;
        Presses afterPressingAll;
    } cases[] = {
        {false, false, Field::NoAction, {}, {0, 0}},
        {true, false, Field::OneAction, {"SUB HIM"}, {1, 0}},
        {false, true, Field::OneAction, {"KEEP GOING"}, {0, 1}},
        {true, true, Field::TwoActions, {"SUB HIM", "KEEP GOING"}, {1, 1}},
    };
    for (const Case& c : cases) {
        // Each case gets fresh counters and a fresh panel, so presses do not carry over. The
        // counters are declared before the panel and so are destroyed after it.
        Presses presses;
        AssistantManager_UI2 panel;
        panel.SetupUIComponents(warningWith(presses, c.primary, c.secondary));
        EXPECT_EQ(panel.messageField, c.field);
        std::vector<std::string> labels;
        // Labels are collected in panel order, which puts the primary button first, and they come
        // out in capitals: "Sub him" becomes "SUB HIM". Pressing each button once shows that it is
        // tied to its own callback; a lone secondary action still gives OneAction.
        for (const auto& button : panel.buttons) {
            labels.push_back(button.label);
            button.onPress();
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(presses.primary, c.afterPressingAll.primary);
        EXPECT_EQ(presses.secondary, c.afterPressingAll.secondary);
    }
}

TEST(AssistantPanelButtons, AButtonWithoutCallbackShowsAndDoesNothing) {
    auto action = std::make_shared<AssistantManagerAction_Warning>(1, 0.0f, "m", ShoutContent::Card, Mood::Angry);
    // Setting an action with a null callback still counts as having one, so the button appears and
    // its press has to cope with nothing to call.
    action->SetPrimaryAction("Look", nullptr);
    EXPECT_TRUE(action->HasPrimaryAction());
    AssistantManager_UI2 panel;
    panel.SetupUIComponents(action);
    ASSERT_EQ(panel.buttons.size(), 1u);
    EXPECT_EQ(panel.buttons[0].label, "LOOK");
    panel.buttons[0].onPress();  // nothing to run
    // No secondary action was ever set, and performing it must do nothing as well.
    action->PerformSecondaryAction();
}

TEST(AssistantPanelButtons, ButtonsActOnTheActionOnDisplay) {
    Presses first, second;
    AssistantManager_UI2 panel;
    panel.SetupUIComponents(warningWith(first, true, false));
    // The second setup replaces the first one's button. Were buttons appended, index 0 would still
    // belong to the first action and its counter would rise instead.
    panel.SetupUIComponents(warningWith(second, true, false));
    panel.buttons.at(0).onPress();
    EXPECT_EQ(first.primary, 0);
    EXPECT_EQ(second.primary, 1);
}

}  // namespace
