#include "platform/anim/PlayableDirector.h"

#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/anim/CameraBrain.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

void PlayableDirector::Play() {
    if (state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    Evaluate();
    std::vector<Listener> ls = played_;
    for (const Listener& l : ls) l(*this);
}

void PlayableDirector::Pause() {
    if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::Stop() {
    if (state_ == PlayState::Stopped) return;
    state_ = PlayState::Stopped;
    time_ = 0.0f;
    // Camera tracks give the brain back to its own cameras.
    if (playableAsset)
        for (const auto& t : playableAsset->GetOutputTracks())
            if (t->kind == TrackKind::Camera)
                if (Binding b = GetGenericBinding(t.get()); std::holds_alternative<CameraBrain*>(b))
                    if (CameraBrain* brain = std::get<CameraBrain*>(b)) brain->ClearTimelineShot();
    std::vector<Listener> ls = stopped_;
    for (const Listener& l : ls) l(*this);
}

void PlayableDirector::SetTime(float t) { time_ = std::max(0.0f, t); }

void PlayableDirector::SetGenericBinding(const TimelineTrack* track, Binding binding) {
    if (track) bindings_[track] = binding;
}

PlayableDirector::Binding PlayableDirector::GetGenericBinding(const TimelineTrack* track) const {
    auto it = bindings_.find(track);
    return it == bindings_.end() ? Binding{} : it->second;
}

std::shared_ptr<TimelineTrack> PlayableDirector::FindTrack(const std::string& name) const {
    if (!playableAsset) return nullptr;
    for (const auto& t : playableAsset->GetOutputTracks())
        if (t->name == name) return t;
    return nullptr;
}

void PlayableDirector::RemapReferences(const CloneMap& map) {
    for (auto& [track, binding] : bindings_)
        std::visit(
            [&](auto& p) {
                using P = std::decay_t<decltype(p)>;
                if constexpr (std::is_pointer_v<P> && !std::is_same_v<P, PoseTarget*>) p = map.Remap(p);
            },
            binding);
}

void PlayableDirector::OnEnable() {
    if (playOnAwake) Play();
}

void PlayableDirector::OnDisable() {
    if (state_ != PlayState::Stopped) Stop();
}

void PlayableDirector::Update() { Step(Time::deltaTime()); }

void PlayableDirector::Step(float dt) {
    if (state_ != PlayState::Playing || !playableAsset || !(dt > 0.0f)) return;
    const float d = duration();
    const float from = time_;
    float to = time_ + dt;
    if (to < d) {
        FireMarkers(from, to, false);
        time_ = to;
        Evaluate();
        return;
    }
    switch (extrapolationMode) {
        case WrapMode::None:
            FireMarkers(from, d, true);
            if (state_ != PlayState::Playing) return;  // a response stopped or paused it
            time_ = d;
            Evaluate();
            Stop();
            return;
        case WrapMode::Hold:
            if (from < d) FireMarkers(from, d, true);
            time_ = d;
            Evaluate();
            return;
        case WrapMode::Loop:
            if (!(d > 0.0f)) {
                time_ = 0.0f;
                Evaluate();
                return;
            }
            FireMarkers(from, d, true);
            to -= d;
            // A step longer than the timeline plays whole cycles once more at most.
            if (to >= d) {
                FireMarkers(0.0f, d, true);
                to = std::fmod(to, d);
            }
            FireMarkers(0.0f, to, false);
            time_ = to;
            Evaluate();
            return;
    }
}

void PlayableDirector::Notify(SignalReceiver* receiver, const std::string& signal) {
    if (!receiver) receiver = gameObject() ? GetComponent<SignalReceiver>() : nullptr;
    if (receiver) receiver->OnNotify(signal);
}

void PlayableDirector::FireMarkers(float from, float to, bool includeEnd) {
    if (!playableAsset) return;
    auto due = [&](float t) { return t >= from && (t < to || (includeEnd && t <= to)); };
    // Keep the asset alive while responses run; they may swap it.
    std::shared_ptr<TimelineAsset> asset = playableAsset;
    for (const SignalMarker& m : asset->markers)
        if (due(m.time)) Notify(nullptr, m.signal);
    for (const auto& t : asset->rootTracks) FireTrackMarkers(*t, false, from, to, includeEnd);
}

void PlayableDirector::FireTrackMarkers(const TimelineTrack& track, bool muted, float from, float to,
                                        bool includeEnd) {
    muted = muted || track.muted;
    if (!muted && track.kind == TrackKind::Signal) {
        SignalReceiver* receiver = nullptr;
        Binding b = GetGenericBinding(&track);
        if (auto* r = std::get_if<SignalReceiver*>(&b)) receiver = *r;
        for (const SignalMarker& m : track.markers)
            if (m.time >= from && (m.time < to || (includeEnd && m.time <= to))) Notify(receiver, m.signal);
    }
    for (const auto& c : track.children) FireTrackMarkers(*c, muted, from, to, includeEnd);
}

void PlayableDirector::Evaluate() {
    if (!playableAsset) return;
    std::shared_ptr<TimelineAsset> asset = playableAsset;
    for (const auto& t : asset->rootTracks) EvaluateTrack(*t, false);
}

void PlayableDirector::EvaluateTrack(const TimelineTrack& track, bool muted) {
    muted = muted || track.muted;
    for (const auto& c : track.children) EvaluateTrack(*c, muted);
    if (muted) return;
    const Binding b = GetGenericBinding(&track);
    const float t = time_;
    switch (track.kind) {
        case TrackKind::Group:
        case TrackKind::Signal:
        case TrackKind::Audio:
            return;
        case TrackKind::Activation: {
            auto* go = std::get_if<GameObject*>(&b);
            if (!go || !*go) return;
            bool covered = false;
            for (const TimelineClip& c : track.clips) covered = covered || (t >= c.start && t < c.end());
            if ((*go)->activeSelf() != covered) (*go)->SetActive(covered);
            return;
        }
        case TrackKind::Animation: {
            PoseTarget* target = nullptr;
            if (auto* p = std::get_if<PoseTarget*>(&b)) target = *p;
            if (auto* a = std::get_if<Animator*>(&b); a && *a) target = &(*a)->hierarchy();
            if (auto* c = std::get_if<ClipAnimation*>(&b); c && *c) target = &(*c)->poseTarget();
            if (!target) return;
            PoseMixer mix;
            for (const TimelineClip& c : track.clips) {
                float w = c.WeightAt(t);
                if (!(w > 0.0f) || !c.animation) continue;
                float local = c.clipIn + (t - c.start) * c.speed;
                float len = c.animation->length;
                if (c.animation->loop && len > 0.0f) local = std::fmod(local, len);
                Pose p;
                c.animation->Sample(local, p);
                mix.Add(p, w);
            }
            if (mix.totalWeight() > 0.0f) ApplyPose(mix.result(), *target);
            return;
        }
        case TrackKind::Camera: {
            auto* brain = std::get_if<CameraBrain*>(&b);
            if (!brain || !*brain) return;
            // The two shots that show at t: the one fading out and the one fading in.
            const TimelineClip* a = nullptr;
            const TimelineClip* n = nullptr;
            for (const TimelineClip& c : track.clips) {
                if (!(c.WeightAt(t) > 0.0f)) continue;
                if (!a) a = &c;
                else if (!n) n = &c;
            }
            if (!a) {
                (*brain)->ClearTimelineShot();
                return;
            }
            if (!n) {
                (*brain)->SetTimelineShot(a->camera, nullptr, 0.0f);
                return;
            }
            float wa = a->WeightAt(t), wn = n->WeightAt(t);
            (*brain)->SetTimelineShot(a->camera, n->camera, wn / (wa + wn));
            return;
        }
    }
}
