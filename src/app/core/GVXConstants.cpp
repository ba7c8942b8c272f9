/*
 * Holds the selectable languages in one function-local list, built on the first call.
 */
#include "app/core/GVXConstants.h"

namespace GVX {

const std::vector<TranslationObject>& GVXConstants::AvailableLangs() {
    static const std::vector<TranslationObject> langs = {
        {61, "en_EN", "English"}, {65, "es_ES", "Español"}, {96, "id_ID", "Indonesian"}};
    return langs;
}

}  // namespace GVX
