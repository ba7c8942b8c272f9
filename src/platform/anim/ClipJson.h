#pragma once
// Reading and writing animation clips in the project's JSON clip form
// (described in docs/platform-anim.md).
#include "platform/anim/AnimationClip.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

// The clip, or null with the reason in `error`.
std::shared_ptr<AnimationClip> LoadAnimationClip(const nlohmann::json& doc, std::string& error);
std::shared_ptr<AnimationClip> LoadAnimationClip(const std::string& text, std::string& error);
std::shared_ptr<AnimationClip> LoadAnimationClipFile(const std::string& path, std::string& error);

// One curve per animated component, with its keys' slopes.
nlohmann::json AnimationClipToJson(const AnimationClip& clip);
