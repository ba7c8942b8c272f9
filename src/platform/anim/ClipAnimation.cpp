/*
 * Plays clips found by name, one at a time, and poses the object through a pose target. Play and
 * PlayQueued choose what runs; Step moves the time on, fires the events passed and samples the
 * pose. The playing clip is held as a name and looked up anew each time, so replacing or removing
 * it takes effect at the next lookup.
 */
#include "platform/anim/ClipAnimation.h"

#include "platform/Debug.h"
#include "platform/Time.h"

#include <cmath>

void ClipAnimation::AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
    if (!clip) return;
    clips_[name.empty() ? clip->name : name] = std::move(clip);
}

void ClipAnimation::RemoveClip(const std::string& name) {
    clips_.erase(name);
    if (playing_ == name) playing_.clear();
}

std::shared_ptr<const AnimationClip> ClipAnimation::GetClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

TransformPoseTarget& ClipAnimation::poseTarget() {
    // The root is set on first use, since it needs the component to be on an object.
    if (!target_.root() && gameObject()) target_.SetRoot(transform());
    return target_;
}

void ClipAnimation::Begin(const std::string& name) {
    playing_ = name;
    time_ = 0.0f;
    Sample();
}

bool ClipAnimation::Play(const std::string& name) {
    const std::string n = name.empty() ? defaultClip : name;
    if (!GetClip(n)) {
        Debug::LogWarning("ClipAnimation: no clip \"" + n + "\"");
        return false;
    }
    // Reached only for a known clip: a failed Play leaves the current clip and queue as they were.
    queue_.clear();
    Begin(n);
    return true;
}

bool ClipAnimation::PlayQueued(const std::string& name) {
    if (!GetClip(name)) {
        Debug::LogWarning("ClipAnimation: no clip \"" + name + "\" to queue");
        return false;
    }
    if (playing_.empty()) Begin(name);
    else queue_.push_back(name);
    return true;
}

void ClipAnimation::Stop() {
    playing_.clear();
    queue_.clear();
    time_ = 0.0f;
}

void ClipAnimation::SetTime(float seconds) {
    time_ = seconds < 0.0f ? 0.0f : seconds;
    Sample();
}

void ClipAnimation::Sample() {
    auto clip = GetClip(playing_);
    if (!clip) return;
    float t = time_;
    // For a looping clip time_ counts on past the length and is wrapped only here: length 2, time
    // 4.5 samples at 0.5.
    if (clip->loop && clip->length > 0.0f) t = std::fmod(t, clip->length);
    Pose p;
    clip->Sample(t, p);
    ApplyPose(p, poseTarget());
}

void ClipAnimation::AddEventHandler(const std::string& functionName, EventHandler handler) {
    handlers_.emplace(functionName, std::move(handler));
}

void ClipAnimation::Fire(const AnimationClip& clip, float from, float to, bool includeEnd) {
    for (const AnimationEvent& e : clip.events) {
        // The window includes its start but not its end, so an event on the border of two steps
        // fires once, in the later one. includeEnd closes the window for a clip that is ending,
        // which has no later step.
        if (!(e.time >= from && (e.time < to || (includeEnd && e.time <= to)))) continue;
        if (onEvent) onEvent(e);
        auto range = handlers_.equal_range(e.functionName);
        for (auto it = range.first; it != range.second; ++it) it->second(e);
    }
}

void ClipAnimation::OnEnable() {
    if (playAutomatically && !defaultClip.empty()) Play(defaultClip);
}

void ClipAnimation::Update() { Step(Time::deltaTime()); }

void ClipAnimation::Step(float dt) {
    float left = dt * speed;
    // A step may finish one clip and go on into the next queued one.
    for (int guard = 0; guard < 16 && !playing_.empty() && left > 0.0f; ++guard) {
        // This copy keeps the clip alive while handlers run, even if one removes it.
        auto clip = GetClip(playing_);
        if (!clip) {
            playing_.clear();
            break;
        }
        const float len = clip->length;
        // Wrapping needs a positive length; a looping clip of length zero is treated below as one
        // that ends.
        if (clip->loop && len > 0.0f) {
            float from = std::fmod(time_, len), to = from + left;
            // Length 1, time 0.9 and a step of 0.3 fire 0.9 to 1, then 0 to 0.2.
            while (to >= len) {
                Fire(*clip, from, len, false);
                from = 0.0f;
                to -= len;
            }
            Fire(*clip, from, to, false);
            time_ += left;
            left = 0.0f;
            Sample();
            break;
        }
        float to = time_ + left;
        if (to < len) {
            Fire(*clip, time_, to, false);
            time_ = to;
            left = 0.0f;
            Sample();
            break;
        }
        Fire(*clip, time_, len, true);
        // Time past the end goes to the next clip: at 0.75 of length 1, a step of 0.5 leaves 0.25
        // for it.
        left = to - len;
        time_ = len;
        Sample();
        if (queue_.empty()) {
            playing_.clear();
            break;
        }
        // Copied, because pop_front destroys the queue's own string.
        std::string next = queue_.front();
        queue_.pop_front();
        Begin(next);
    }
}
