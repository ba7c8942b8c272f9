#pragma once
// What the swipe input asks of the kick tutorial: which stage a pause
// shows, whether a dribble tap counts now, and being told when a stage is
// done or the input shows and hides. The kick tutorial installs itself here
// for the match scene; the headless default stands for a user who has
// finished every stage (the app marks the tutorial complete at every
// start): no stage is ever shown and every gesture counts.
#include <cstdint>
#include <memory>

struct Vector3;

namespace ME {
class InteractionPause;
}

namespace GVX {

class KickTutorialGate {
public:
    // The stages, as bits of the completed-stage mask.
    enum class eStage : std::int32_t {
        None = 0,
        PassTap = 1,
        PassDragOnto = 2,
        PassDragNear = 4,
        Shot = 8,
        AdjustCamera = 16,
        Dribble = 32,
        AllStages = 63
    };

    virtual ~KickTutorialGate() = default;

    // The stage shown now; None outside one.
    virtual eStage CurrentStage() const { return eStage::None; }
    // The completed stages' bits.
    virtual std::int32_t StagesComplete() const { return static_cast<std::int32_t>(eStage::AllStages); }
    // The stage for a pause (the tutorial may move the pause's end position).
    virtual eStage GetStage(ME::InteractionPause& /*pause*/) { return eStage::None; }
    // A dribble tap counts: never in a set-piece state, else while no stage
    // or the dribble stage is shown.
    virtual bool IsDribbleAllowed(const ME::InteractionPause& pause) const;
    virtual void Show(ME::InteractionPause& /*pause*/, const Vector3& /*ballScene*/) {}
    virtual void Hide() {}
    virtual void StageCompleted() {}

    // The gate of the calling thread: the installed one, else the default.
    static KickTutorialGate& Current();
    // Installs a gate for the calling thread; none: back to the default.
    static void Install(std::shared_ptr<KickTutorialGate> gate);
};

}  // namespace GVX
