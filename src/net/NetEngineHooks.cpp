/*
 * Fills three engine hooks with lambdas that capture nothing and look up the registry when called,
 * so a call reaches the registry of the thread it runs on, not that of the installing thread.
 */
#include "net/NetEngineHooks.h"

#include "net/ClientPlug.h"
#include "net/TZLSkip.h"

namespace QuillonSpace {

void InstallNetEngineHooks(ME::EngineHooks& hooks) {
    hooks.addSkip = [](float start, float end) { TZLSkip::Instance().AddSkip(start, end); };
    hooks.currentSkip = [](float time) -> std::optional<ME::EngineHooks::SkipPeriod> {
        const SkipPeriod* period = TZLSkip::Instance().GetCurrentSkip(time, false);
        if (!period) return std::nullopt;
        // Copied out by value, so the engine holds no pointer into the registry.
        return ME::EngineHooks::SkipPeriod{period->endTime, period->HasBeenSkipped()};
    };
    hooks.connectionWasReconnect = [] { return ClientPlug::WasConnectionAReconnect; };
}

}  // namespace QuillonSpace
