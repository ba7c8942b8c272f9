/*
 * Fills a warning from finished values; only the text has a member of its own, the rest goes into
 * inherited fields.
 */
#include "match/assistant/AssistantManagerAction_Warning.h"

#include <utility>

AssistantManagerAction_Warning::AssistantManagerAction_Warning(int actionWeight, float time, std::string message,
                                                               ShoutContent content, Mood m)
    : Message(std::move(message)) {
    ActionWeight = actionWeight;
    TimeSuggested = time;
    warningContent = content;
    ShoutMood = m;
}
