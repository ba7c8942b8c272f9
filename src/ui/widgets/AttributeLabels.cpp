/*
 * Turns fixed lists of translation keys into lists of labels, keeping the order of the keys.
 */
#include "ui/widgets/AttributeLabels.h"

#include "app/core/Translation.h"

namespace GVX::UIConstants {

namespace {

std::vector<std::string> Translated(std::initializer_list<const char*> keys) {
    std::vector<std::string> out;
    for (const char* key : keys) out.push_back(Translation::GetText(key));
    return out;
}

}  // namespace

// The static list is filled on the first call, so later calls return the same texts without
// another lookup, and the reference stays valid between calls.
const std::vector<std::string>& PlayerCardAttributes() {
    static const std::vector<std::string> labels = Translated(
        {"attr-tackling", "attr-passing", "attr-strength", "attr-finishing", "attr-pace", "attr-dribbling"});
    return labels;
}

std::vector<std::string> GKPlayerAttributes() {
    return Translated({"attr-commandOfArea", "attr-distribution", "attr-handling", "attr-oneOnOnes",
                       "attr-shotStopping", "attr-positioning", "attr-savingPenalties"});
}

// Only GK has a list of its own. The fallback is not the card's six: it has long passing where the
// card has finishing, and its order differs.
std::vector<std::string> GetAttributeGroup(GroupedAttributes group) {
    if (group == GroupedAttributes::GK) return GKPlayerAttributes();
    return Translated(
        {"attr-tackling", "attr-longPassing", "attr-passing", "attr-dribbling", "attr-strength", "attr-pace"});
}

}  // namespace GVX::UIConstants
