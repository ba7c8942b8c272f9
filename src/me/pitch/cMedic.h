#pragma once
// The stretcher medics: their state marks the medics' assessment of an
// injured player.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/pitch/cPerson.h"

namespace ME {

class cSoccerEngine;
struct cOfficialsView;

struct medicsStates {
    static constexpr int NONE = 0;
    static constexpr int ASSESS = 1;
};

// The medics' part of a history state; their runs are not saved.
class cMedicState : public RefCounted {
public:
    int medicState = medicsStates::NONE;
};

class cMedic : public cPerson {
public:
    int medicState = medicsStates::NONE;
    cSoccerEngine* soccerEngine = nullptr;  // not owned

    explicit cMedic(cSoccerEngine* soccerEngine_);

    // Standing at the pitch origin.
    void initState();
    Ref<cMedicState> saveState(cMedicState* oldState = nullptr);
    void loadState(cMedicState* state);

    // ASSESS during the medics' assessment; the time until the next step.
    float runState();
    float runState(const cOfficialsView& view);

    void update(float liveTime, cPersonEvent* ev) override;
    void setMedicsState(int medicsState) { medicState = medicsState; }

    // Relative runs from the tunnel to foulPos and back (time is not used).
    float runToFoulPos(v3d* foulPos, float time);
    float withdrawFromPos();
};

}  // namespace ME
