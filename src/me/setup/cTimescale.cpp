#include "me/setup/cTimescale.h"

#include "platform/Debug.h"

#include <cmath>
#include <string>

namespace ME {

thread_local float cTimescale::MATCH_DURATION = 3.0f;

bool cTimescale::SetMatchDuration(float minutes) {
    if (!std::isfinite(minutes) || minutes <= 0.0f || minutes > MATCH_DURATION_LIMIT) {
        Debug::LogError("cTimescale.SetMatchDuration(): refused match duration " + std::to_string(minutes) +
                        ", keeping " + std::to_string(MATCH_DURATION));
        return false;
    }
    MATCH_DURATION = minutes;
    return true;
}

}  // namespace ME
