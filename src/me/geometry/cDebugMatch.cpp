#include "me/geometry/cDebugMatch.h"

namespace ME {

thread_local bool cDebugMatch::breakFlag = false;

void cDebugMatch::breaky() { breakFlag = false; }
void cDebugMatch::tagBreaky() { breakFlag = false; }

}  // namespace ME
