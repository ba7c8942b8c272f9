#include "me/flow/cMatch.h"

namespace ME {

thread_local float cMatch::simTime = 0.0f;

}  // namespace ME
