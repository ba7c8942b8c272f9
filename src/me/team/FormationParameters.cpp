/*
 * Keeps the first object started on a thread registered until it is destroyed.
 */
#include "me/team/FormationParameters.h"

namespace ME {

thread_local FormationParameters* FormationParameters::instance = nullptr;

FormationParameters::~FormationParameters() {
    // Destroying a refused duplicate must not unregister the first.
    if (instance == this) instance = nullptr;
}

bool FormationParameters::Start() {
    if (!instance) {
        instance = this;
        return true;
    }
    return instance == this;
}

}  // namespace ME
