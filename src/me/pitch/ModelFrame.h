#pragma once
// What one rendered frame asks of a person's 3D model: where its root stands,
// how its pivot is turned and raised, how fast its animation controller
// plays, the layer weights and float parameters it is given and where its
// head looks. The per-frame presentation of players and officials computes
// this record instead of touching a model, so a headless build (and its
// tests) can read what would be shown; the match day drives a model from it.
// Nothing in the simulation reads it, and it is never saved.
#include "platform/Vector3.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ME {

class cPerson;

struct ModelFrame {
    // Kinds of head look-at target, as the models' look-at solver numbers them.
    enum class LookTarget : int { NONE = -1, BALL = 0, REFEREE = 1, MARKER = 2, CELEBRATOR = 3, CROWD = 4 };

    bool placed = false;           // a model was placed this frame
    Vector3 position;              // the model's root, scene space
    Vector3 pivotOffset;           // the pivot's offset from the root (raised for jumping kicks)
    Vector3 pivotEuler;            // the pivot's Euler angles, degrees
    float animatorSpeed = 1.0f;    // playback speed of the animation controller
    std::map<int, float> layerWeights;        // layer index to the weight set this frame
    std::map<std::string, float> parameters;  // float parameters, as last written
    std::vector<std::pair<std::string, float>> written;  // the parameter writes of this frame, in order
    bool ikOff = false;            // the base layer asks for no inverse kinematics
    // The head's look-at target: its kind and the person it follows (none for
    // the ball); changedThisFrame when this frame pointed it anew.
    LookTarget lookKind = LookTarget::NONE;
    const cPerson* lookAt = nullptr;  // not owned
    bool lookChangedThisFrame = false;

    // Clears what only lasts one frame.
    void BeginFrame() {
        written.clear();
        lookChangedThisFrame = false;
    }
    void SetLayerWeight(int layer, float weight) { layerWeights[layer] = weight; }
    void SetParameter(const std::string& name, float value) {
        parameters[name] = value;
        written.emplace_back(name, value);
    }
    void SetLookTarget(LookTarget kind, const cPerson* person) {
        lookKind = kind;
        lookAt = person;
        lookChangedThisFrame = true;
    }
    // The parameter's value, or fallback when it was never written.
    float Parameter(const std::string& name, float fallback = 0.0f) const {
        auto it = parameters.find(name);
        return it == parameters.end() ? fallback : it->second;
    }
    bool WroteThisFrame(const std::string& name) const {
        for (const auto& w : written)
            if (w.first == name) return true;
        return false;
    }
};

}  // namespace ME
