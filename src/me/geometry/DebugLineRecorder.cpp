/*
 * Constructs a thread's recorder on its first call; threads share no lines.
 */
#include "me/geometry/DebugLineRecorder.h"

namespace ME {

DebugLineRecorder& DebugLineRecorder::current() {
    static thread_local DebugLineRecorder recorder;
    return recorder;
}

}  // namespace ME
