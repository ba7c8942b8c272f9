#pragma once
// Plays named clips directly on its object's hierarchy, without a state
// machine: Play starts one clip from its start (stopping the others),
// PlayQueued lines clips up to start one after another, and clip events
// reach the handlers registered for their function names as their times are
// passed. A clip that does not loop ends at its length; then the next queued
// clip starts.
#include "platform/anim/AnimationClip.h"
#include "platform/anim/TransformPoseTarget.h"
#include "platform/scene/Component.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

class ClipAnimation : public Component {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    // The clip to play when Play() is called without a name.
    std::string defaultClip;
    bool playAutomatically = false;  // play the default clip when enabled
    float speed = 1.0f;

    void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name = std::string());
    void RemoveClip(const std::string& name);
    std::shared_ptr<const AnimationClip> GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    // False (and logged) when there is no clip of that name.
    bool Play(const std::string& name = std::string());
    // Starts `name` when everything before it has ended (at once when nothing plays).
    bool PlayQueued(const std::string& name);
    void Stop();
    bool isPlaying() const { return !playing_.empty(); }
    bool IsPlaying(const std::string& name) const { return playing_ == name; }
    // Seconds into the playing clip.
    float time() const { return time_; }
    // Moves the playing clip's time and poses the object there (no events).
    void SetTime(float seconds);
    // Poses the object at the current time of the playing clip.
    void Sample();

    void AddEventHandler(const std::string& functionName, EventHandler handler);
    // Every event, whatever its function name.
    EventHandler onEvent;

    // One step of dt seconds.
    void Step(float dt);
    TransformPoseTarget& poseTarget();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Begin(const std::string& name);
    void Fire(const AnimationClip& clip, float from, float to, bool includeEnd);

    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::multimap<std::string, EventHandler> handlers_;
    std::deque<std::string> queue_;
    std::string playing_;
    float time_ = 0.0f;
    TransformPoseTarget target_;
};
