#include "match/art/FigureClips.h"

#include "match/art/FigureSkeleton.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr float PI = 3.14159265f;

struct Posing {
    const FigureSkeleton& s = FigureSkeleton::Standard();
    FigurePose pose;
    Posing() { pose.rotations.assign(static_cast<std::size_t>(s.boneCount()), Quaternion::identity()); }
    // Turns a bone about the skeleton's x (pitch forward and back), z (out to the side) and y axes, degrees.
    void turn(const char* bone, float x, float z = 0.0f, float y = 0.0f) {
        const int i = s.Find(bone);
        if (i >= 0) pose.rotations[static_cast<std::size_t>(i)] = Quaternion::Euler(x, y, z);
    }
};

// A stride cycle: legs and arms swing in opposite phase, knees bend on the
// forward swing; `swing` and `bend` in degrees, `lean` the trunk's tilt.
FigurePose stride(float phase, float swing, float bend, float armSwing, float lean, float bob) {
    Posing p;
    const float s = std::sin(2.0f * PI * phase);
    const float kneeL = std::max(0.0f, std::sin(2.0f * PI * phase + 0.9f));
    const float kneeR = std::max(0.0f, -std::sin(2.0f * PI * phase + 0.9f));
    // Positive x turns a limb hanging down backwards (its end goes to -z).
    p.turn("leftUpLeg", -swing * s);
    p.turn("rightUpLeg", swing * s);
    p.turn("leftLeg", bend * kneeL);
    p.turn("rightLeg", bend * kneeR);
    p.turn("leftArm", armSwing * s, -8.0f);
    p.turn("rightArm", -armSwing * s, 8.0f);
    p.turn("leftForeArm", -35.0f - 0.3f * armSwing);
    p.turn("rightForeArm", -35.0f - 0.3f * armSwing);
    p.turn("spine", lean);
    p.pose.rootOffset = {0, -bob * std::fabs(std::sin(2.0f * PI * phase)), 0};
    return p.pose;
}

}  // namespace

const char* ClipName(FigureClip clip) {
    switch (clip) {
        case FigureClip::Idle: return "idle";
        case FigureClip::Jog: return "jog";
        case FigureClip::Run: return "run";
        case FigureClip::Kick: return "kick";
        case FigureClip::Dive: return "dive";
    }
    return "idle";
}

float ClipLength(FigureClip clip) {
    switch (clip) {
        case FigureClip::Idle: return 2.0f;
        case FigureClip::Jog: return 0.8f;
        case FigureClip::Run: return 0.6f;
        case FigureClip::Kick: return 0.7f;
        case FigureClip::Dive: return 1.0f;
    }
    return 1.0f;
}

bool ClipLoops(FigureClip clip) { return clip == FigureClip::Idle || clip == FigureClip::Jog || clip == FigureClip::Run; }

FigurePose SampleClip(FigureClip clip, float time) {
    const float length = ClipLength(clip);
    const float t = ClipLoops(clip) ? time / length - std::floor(time / length) : std::clamp(time / length, 0.0f, 1.0f);
    switch (clip) {
        case FigureClip::Idle: {
            // Breathing: a slight sway of the trunk and arms.
            Posing p;
            const float b = std::sin(2.0f * PI * t);
            p.turn("spine", 2.0f * b);
            p.turn("leftArm", 0.0f, -6.0f - 2.0f * b);
            p.turn("rightArm", 0.0f, 6.0f + 2.0f * b);
            p.turn("leftForeArm", -10.0f);
            p.turn("rightForeArm", -10.0f);
            return p.pose;
        }
        case FigureClip::Jog: return stride(t, 28.0f, 45.0f, 25.0f, 6.0f, 0.03f);
        case FigureClip::Run: return stride(t, 45.0f, 80.0f, 45.0f, 12.0f, 0.05f);
        case FigureClip::Kick: {
            // Back-lift, strike through, follow-through with the right leg.
            Posing p;
            const float lift = t < 0.4f ? t / 0.4f : std::max(0.0f, 1.0f - (t - 0.4f) / 0.15f);
            const float through = t < 0.4f ? 0.0f : std::min(1.0f, (t - 0.4f) / 0.3f);
            p.turn("rightUpLeg", 40.0f * lift - 75.0f * through);
            p.turn("rightLeg", 90.0f * lift);
            p.turn("leftArm", 0.0f, -40.0f);
            p.turn("rightArm", 0.0f, 30.0f);
            p.turn("spine", -8.0f * through);
            return p.pose;
        }
        case FigureClip::Dive: {
            // The keeper throws himself to his right: the body tips over
            // sideways and the arms reach out above the head.
            Posing p;
            const float e = 1.0f - (1.0f - t) * (1.0f - t);
            p.turn("hips", 0.0f, -80.0f * e);
            p.turn("leftArm", 0.0f, -160.0f * e);
            p.turn("rightArm", 0.0f, 160.0f * e);
            p.turn("leftUpLeg", 0.0f, -15.0f * e);
            p.pose.rootOffset = {0.9f * e, -0.6f * e, 0};
            return p.pose;
        }
    }
    return {};
}

}  // namespace art
