#pragma once
// Small clips for the animation tests, made through the JSON clip form: one
// bone's local x position moving linearly (slopes equal to the segment's).
#include "platform/anim/ClipJson.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

inline std::shared_ptr<const AnimationClip> LinearClip(const std::string& name, float from, float to,
                                                       float length = 1.0f, bool loop = false,
                                                       const std::string& bone = "Hips") {
    float slope = (to - from) / length;
    nlohmann::json doc = {
        {"name", name},
        {"length", length},
        {"loop", loop},
        {"curves",
         {{{"path", bone},
           {"property", "position.x"},
           {"keys",
            {{{"t", 0.0}, {"v", from}, {"out", slope}}, {{"t", length}, {"v", to}, {"in", slope}}}}}}}};
    std::string error;
    auto clip = LoadAnimationClip(doc, error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

inline float BoneX(const Pose& p, const std::string& bone = "Hips") {
    auto it = p.bones.find(bone);
    return it == p.bones.end() || !it->second.hasPosition ? -999.0f : it->second.position.x;
}
