/*
 * Pulls the profiler's text on each update, so the box empties without a profiler.
 */
#include "devtools/MemoryProfilerUI.h"

#include "devtools/MemoryProfiler.h"

namespace game::dev {

void MemoryProfilerUI::Update() { memoryDisp = MemoryProfiler::GetStatsText(); }

void MemoryProfilerUI::ToggleDisplay() { boxShown = !boxShown; }

}  // namespace game::dev
