/*
 * Renders one measured value twice: exactly, for the panel, and coarsely, for a key that stays the
 * same while the value moves a little. Both look the player's name up afresh through the base
 * class.
 */
#include "match/assistant/AssistantManagerAction_ValueWarning.h"

#include <cmath>
#include <cstdio>
#include <utility>

AssistantManagerAction_ValueWarning::AssistantManagerAction_ValueWarning(float value_, std::string message_,
                                                                         int player_, int weight,
                                                                         ShoutContent content, bool isPercentage_,
                                                                         std::string postNumberMessage)
    : value(value_),
      message(std::move(message_)),
      player(player_),
      isPercentage(isPercentage_),
      postNumberText(std::move(postNumberMessage)) {
    ActionWeight = weight;
    warningContent = content;
}

std::string AssistantManagerAction_ValueWarning::GetMessageToDisplay() const {
    std::string text;
    if (player != -1) text += FullNameOfPlayer(player);
    // No separators are added, so the texts must bring their own blanks: "A B", " passes at " and
    // 42.5 as a percentage give "A B passes at 42.50%".
    text += message;
    char number[64];
    std::snprintf(number, sizeof number, "%.2f", static_cast<double>(value));
    text += number;
    if (isPercentage) text += "%";
    text += postNumberText;
    return text;
}

// Joins the content's name, the player's name and the step: 50 / 15 is 3.33 and gives 45, while 53
// / 15 is 3.53 and gives 60.
std::string AssistantManagerAction_ValueWarning::GetMessageKey() const {
    std::string key = ShoutContentName(warningContent);
    if (player != -1) key += FullNameOfPlayer(player);
    // Steps of 15, an exact half going to the even step (the default
    // rounding mode); adding 0 turns a negative zero into "0".
    const double step = std::nearbyint(static_cast<double>(value / 15.0f)) * 15.0 + 0.0;
    char number[64];
    std::snprintf(number, sizeof number, "%.0f", step);
    key += number;
    return key;
}
