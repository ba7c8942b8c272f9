#pragma once
// What the per-frame presentation reads back from the animation controller
// of a person's model: the tags and transition of a layer's states, whether
// a model exists, the head-look solver's target and a clip's root height.
// The match scene answers from its animators; without a scene (the match
// server, the offline runner, tests) the headless view stands in: every
// person has a model, no state is tagged, no layer is in a transition, the
// head looks at nothing of its own and no clip raises the root.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

namespace ME {

class cPerson;

class ModelAnimatorView {
public:
    // One layer of the controller this frame.
    struct LayerState {
        bool currentOff = false;     // the layer's current state is tagged "Off"
        bool nextOff = false;        // the state the layer moves to is tagged "Off"
        bool currentNoIK = false;    // the current state is tagged "NoIK"
        float transitionTime = 0.0f;  // normalised time of the layer's transition; 0 outside one
    };

    virtual ~ModelAnimatorView() = default;

    virtual bool HasModel(const cPerson& /*person*/) const { return true; }
    virtual LayerState Layer(const cPerson& /*person*/, int /*layer*/) const { return {}; }
    // The pitch point the head-look solver aims at while it has a target of
    // its own; none otherwise.
    virtual Ref<v3d> HeadLookTarget(const cPerson& /*person*/) const { return nullptr; }
    // The root height curve of the clip (by its index in the clip table) at
    // a normalised time.
    virtual float ClipRootHeight(const cPerson& /*person*/, int /*clipIndex*/, float /*normalisedTime*/) const {
        return 0.0f;
    }

    static const ModelAnimatorView& Headless();
};

}  // namespace ME
