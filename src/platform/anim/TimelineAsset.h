#pragma once
// A timeline: tracks of timed clips and markers that a director plays
// against the objects its tracks are bound to. Kinds of track:
//   group       holds child tracks (muting a group mutes its children)
//   animation   clips of animation, sampled onto the bound pose target
//   activation  the bound scene object is active while a clip covers the time
//   camera      clips naming virtual cameras; the bound camera brain shows them
//   signal      markers that fire signals on the bound signal receiver
//   audio       clips of sound, named; the director tells its sound
//               listener when the playing time reaches a clip's start (the
//               audio side plays them)
// A clip's ease-in and ease-out durations weigh it in and out, so two
// overlapping clips cross-fade.
#include "platform/anim/AnimationClip.h"
#include "platform/anim/VirtualCamera.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

enum class TrackKind { Group, Animation, Activation, Camera, Signal, Audio };

struct TimelineClip {
    std::string name;
    float start = 0.0f;
    float duration = 0.0f;
    float easeIn = 0.0f, easeOut = 0.0f;
    // Animation clips: what plays, from `clipIn` seconds into it, at `speed`.
    std::shared_ptr<const AnimationClip> animation;
    float clipIn = 0.0f;
    float speed = 1.0f;
    // Camera clips: the shot (a destroyed camera counts as none).
    Handle<VirtualCamera> camera;
    // Audio clips: the sound's name for the audio side, and its volume (0 to 1).
    std::string sound;
    float volume = 1.0f;

    float end() const { return start + duration; }
    // 0..1: how much the clip shows at time t (0 outside it).
    float WeightAt(float t) const;
};

struct SignalMarker {
    float time = 0.0f;
    std::string signal;
};

struct TimelineTrack {
    std::string name;
    TrackKind kind = TrackKind::Animation;
    bool muted = false;
    std::vector<TimelineClip> clips;
    std::vector<SignalMarker> markers;
    std::vector<std::shared_ptr<TimelineTrack>> children;  // group tracks

    float End() const;
};

struct TimelineAsset {
    std::string name;
    std::vector<std::shared_ptr<TimelineTrack>> rootTracks;
    // Markers on the timeline itself; they notify the director's own
    // receiver.
    std::vector<SignalMarker> markers;
    // Fixed length; when negative, the latest end of any clip or marker.
    float fixedDuration = -1.0f;

    float duration() const;
    // Every track that is not a group, depth first in track order.
    std::vector<std::shared_ptr<TimelineTrack>> GetOutputTracks() const;
};
