#pragma once
// An animator view whose answers a test sets: per layer the state tags and
// the transition time, whether a person has a model, a head-look target and
// a clip's root height; anything not set answers like the headless view.
#include "me/pitch/ModelAnimatorView.h"

#include <map>

namespace animtest {

class ScriptedAnimatorView : public ME::ModelAnimatorView {
public:
    std::map<int, LayerState> layers;
    bool hasModel = true;
    ME::Ref<ME::v3d> headLookTarget;
    float rootHeight = 0.0f;

    bool HasModel(const ME::cPerson&) const override { return hasModel; }
    LayerState Layer(const ME::cPerson&, int layer) const override {
        auto it = layers.find(layer);
        return it == layers.end() ? LayerState{} : it->second;
    }
    ME::Ref<ME::v3d> HeadLookTarget(const ME::cPerson&) const override { return headLookTarget; }
    float ClipRootHeight(const ME::cPerson&, int, float) const override { return rootHeight; }
};

}  // namespace animtest
