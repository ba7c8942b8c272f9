/*
 * Keeps one tutorial gate per thread and decides whether a dribble tap counts, with a default gate
 * standing in while none is installed.
 */
#include "match/touch/KickTutorialGate.h"

#include "match/touch/SwipeKickUtil.h"
#include "me/interaction/InteractionPause.h"

namespace GVX {

namespace {
thread_local std::shared_ptr<KickTutorialGate> installed;
}

bool KickTutorialGate::IsDribbleAllowed(const ME::InteractionPause& pause) const {
    if (SwipeKickUtil::IsSpecialEngineState(pause.engineState)) return false;
    const eStage stage = CurrentStage();
    return stage == eStage::None || stage == eStage::Dribble;
}

KickTutorialGate& KickTutorialGate::Current() {
    // Built on a thread's first call and kept, so callers always get a usable reference.
    static thread_local KickTutorialGate headless;
    return installed ? *installed : headless;
}

void KickTutorialGate::Install(std::shared_ptr<KickTutorialGate> gate) { installed = std::move(gate); }

}  // namespace GVX
