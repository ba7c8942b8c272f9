#include "me/setup/cTimescale.h"

namespace ME {

thread_local float cTimescale::MATCH_DURATION = 3.0f;

}  // namespace ME
