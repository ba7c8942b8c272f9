/*
 * Plays a timeline on the scene objects bound to its tracks. Step moves the time on, firing the
 * markers and sound starts it passes, and Evaluate then applies the tracks' state at the new time;
 * the wrap mode decides what happens at the end. Bindings are stored by track, mostly as handles,
 * and become plain pointers again at each look-up. Stopping the director or muting a track
 * releases the animators and camera brains it was driving.
 */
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
#include <utility>

void PlayableDirector::Play() {
    // A paused director passes this test and carries on from the time it kept, whereas Stop has
    // set the time back to zero.
    if (state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    Evaluate();
    // The listeners run from a copy, so one that adds or removes listeners does not disturb the
    // loop.
    std::vector<Listener> ls = played_;
    for (const Listener& l : ls) l(*this);
}

void PlayableDirector::Pause() {
    if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::Stop() {
    if (state_ == PlayState::Stopped) return;
    // The state changes before the listeners run, so a listener that calls Stop again returns at
    // once.
    state_ = PlayState::Stopped;
    time_ = 0.0f;
    // Camera tracks give the brain back to its own cameras, animation tracks
    // the animators back to their controllers.
    if (playableAsset)
        for (const auto& t : playableAsset->GetOutputTracks()) Release(*t);
    std::vector<Listener> ls = stopped_;
    for (const Listener& l : ls) l(*this);
}

// Only camera and animation tracks have something to give back; an object switched by an
// activation track keeps its last active state.
void PlayableDirector::Release(const TimelineTrack& track) {
    Binding b = GetGenericBinding(&track);
    if (track.kind == TrackKind::Camera)
        if (auto* brain = std::get_if<CameraBrain*>(&b); brain && *brain) (*brain)->ClearTimelineShot();
    if (track.kind == TrackKind::Animation)
        if (auto* a = std::get_if<Animator*>(&b); a && *a) (*a)->ClearTimelinePose();
}

void PlayableDirector::SetTime(float t) { time_ = std::max(0.0f, t); }

void PlayableDirector::SetGenericBinding(const TimelineTrack* track, Binding binding) {
    if (!track) return;
    bindings_[track] = std::visit(
        [](auto p) -> Stored {
            using P = decltype(p);
            // A PoseTarget is kept as a raw pointer, so it must outlive its binding; the other
            // bound types go into a Handle.
            if constexpr (std::is_same_v<P, std::monostate> || std::is_same_v<P, PoseTarget*>) return p;
            else return Handle<std::remove_pointer_t<P>>(p);
        },
        binding);
}

// An unbound track gives monostate, and a handle whose object is gone gives a null pointer of its
// type, so callers check both the type and the pointer.
PlayableDirector::Binding PlayableDirector::GetGenericBinding(const TimelineTrack* track) const {
    auto it = bindings_.find(track);
    if (it == bindings_.end()) return Binding{};
    return std::visit(
        [](const auto& s) -> Binding {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, std::monostate> || std::is_same_v<S, PoseTarget*>) return s;
            else return s.get();
        },
        it->second);
}

// When several tracks share a name, the first in output order is returned.
std::shared_ptr<TimelineTrack> PlayableDirector::FindTrack(const std::string& name) const {
    if (!playableAsset) return nullptr;
    for (const auto& t : playableAsset->GetOutputTracks())
        if (t->name == name) return t;
    return nullptr;
}

// Only the bound objects are remapped. The keys stay as they are, and so does a PoseTarget, which
// is no scene reference.
void PlayableDirector::RemapReferences(const CloneMap& map) {
    for (auto& [track, binding] : bindings_)
        std::visit(
            [&](auto& h) {
                using H = std::decay_t<decltype(h)>;
                if constexpr (!std::is_same_v<H, std::monostate> && !std::is_same_v<H, PoseTarget*>)
                    h = map.Remap(h.get());
            },
            binding);
}

void PlayableDirector::OnEnable() {
    if (playOnAwake) Play();
}

// A paused director is stopped too, so disabling it also releases its animators and cameras.
void PlayableDirector::OnDisable() {
    if (state_ != PlayState::Stopped) Stop();
}

void PlayableDirector::Update() { Step(Time::deltaTime()); }

void PlayableDirector::Step(float dt) {
    // Written as a negated comparison so that a NaN step is turned away along with zero and
    // negative ones.
    if (state_ != PlayState::Playing || !playableAsset || !(dt > 0.0f)) return;
    const float d = duration();
    const float from = time_;
    float to = time_ + dt;
    if (to < d) {
        // The end is left out here, so a marker exactly at `to` fires in the next step and not
        // twice.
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
            // The last frame is applied before Stop releases the tracks and resets the time, so
            // activation tracks end in their final state.
            Evaluate();
            Stop();
            return;
        case WrapMode::Hold:
            // Later steps start with from == d; without this test the markers at the very end
            // would fire again on each of them.
            if (from < d) FireMarkers(from, d, true);
            time_ = d;
            Evaluate();
            return;
        case WrapMode::Loop:
            // A timeline without length has no cycle to wrap into, and fmod by zero would give
            // NaN.
            if (!(d > 0.0f)) {
                time_ = 0.0f;
                Evaluate();
                return;
            }
            // With d = 2, from = 1.5 and dt = 5, this fires 1.5 to 2 and leaves to = 4.5; one
            // whole cycle fires next, fmod leaves 0.5, and the last call fires 0 up to 0.5.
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
    // A null receiver stands for the one on the director's own object; if there is none either,
    // the signal is dropped.
    if (!receiver) receiver = gameObject() ? GetComponent<SignalReceiver>() : nullptr;
    if (receiver) receiver->OnNotify(signal);
}

// A marker or sound start the step passed over.
struct PlayableDirector::Due {
    float time;
    Handle<SignalReceiver> receiver;  // of a bound signal track
    bool ownReceiver;                 // the director's object's receiver
    const std::string* signal;        // a marker's
    const TimelineClip* sound;        // an audio clip's
};

void PlayableDirector::FireMarkers(float from, float to, bool includeEnd) {
    if (!playableAsset) return;
    auto due = [&](float t) { return t >= from && (t < to || (includeEnd && t <= to)); };
    // Keep the asset alive while responses run; they may swap it.
    std::shared_ptr<TimelineAsset> asset = playableAsset;
    // Everything due is gathered before anything fires, so responses cannot disturb the walk over
    // the tracks. The entries point into the asset's markers and clips, which therefore have to
    // stay in place until the loop ends.
    std::vector<Due> list;
    for (const SignalMarker& m : asset->markers)
        if (due(m.time)) list.push_back({m.time, {}, true, &m.signal, nullptr});
    for (const auto& t : asset->rootTracks) CollectTrackMarkers(*t, false, from, to, includeEnd, list);
    // Sorting interleaves the tracks by time. At equal times the asset's own markers come first,
    // then the tracks' in depth-first order.
    std::stable_sort(list.begin(), list.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
    for (const Due& d : list) {
        if (d.sound) {
            if (onSound) onSound(*this, *d.sound);
            continue;
        }
        // A receiver destroyed by an earlier response hears nothing.
        if (!d.ownReceiver && !d.receiver) continue;
        Notify(d.ownReceiver ? nullptr : d.receiver.get(), *d.signal);
    }
}

void PlayableDirector::CollectTrackMarkers(const TimelineTrack& track, bool muted, float from, float to,
                                           bool includeEnd, std::vector<Due>& list) {
    // Muting is inherited, so a muted group silences its whole subtree.
    muted = muted || track.muted;
    auto due = [&](float t) { return t >= from && (t < to || (includeEnd && t <= to)); };
    if (!muted && track.kind == TrackKind::Signal) {
        SignalReceiver* receiver = nullptr;
        Binding b = GetGenericBinding(&track);
        if (auto* r = std::get_if<SignalReceiver*>(&b)) receiver = *r;
        for (const SignalMarker& m : track.markers)
            if (due(m.time)) list.push_back({m.time, Handle<SignalReceiver>(receiver), receiver == nullptr, &m.signal, nullptr});
    }
    if (!muted && track.kind == TrackKind::Audio)
        for (const TimelineClip& c : track.clips)
            if (due(c.start)) list.push_back({c.start, {}, false, nullptr, &c});
    for (const auto& c : track.children) CollectTrackMarkers(*c, muted, from, to, includeEnd, list);
}

void PlayableDirector::Evaluate() {
    if (!playableAsset) return;
    std::shared_ptr<TimelineAsset> asset = playableAsset;
    // The muted tracks let go first: of alternatives bound to one brain or
    // one animator (a scene's camera tracks, its celebrations), the muted
    // ones never take back what the playing one gives in the same step.
    const auto releaseMuted = [this](const auto& self, const TimelineTrack& track, bool muted) -> void {
        muted = muted || track.muted;
        for (const auto& c : track.children) self(self, *c, muted);
        if (muted) Release(track);
    };
    for (const auto& t : asset->rootTracks) releaseMuted(releaseMuted, *t, false);
    for (const auto& t : asset->rootTracks) EvaluateTrack(*t, false);
}

void PlayableDirector::EvaluateTrack(const TimelineTrack& track, bool muted) {
    muted = muted || track.muted;
    if (muted) return;
    // Children go first, so where a parent and a child drive the same object the parent writes
    // last.
    for (const auto& c : track.children) EvaluateTrack(*c, muted);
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
            // The clip's end is exclusive: clips at 0 to 2 and 2 to 4 leave no gap at 2, and at 4
            // the object is switched off.
            for (const TimelineClip& c : track.clips) covered = covered || (t >= c.start && t < c.end());
            if ((*go)->activeSelf() != covered) (*go)->SetActive(covered);
            return;
        }
        case TrackKind::Animation: {
            // The three kinds of binding come down to one pose target; the animator is remembered
            // as well because it must be told when the timeline takes or gives up its pose.
            PoseTarget* target = nullptr;
            Animator* animator = nullptr;
            if (auto* p = std::get_if<PoseTarget*>(&b)) target = *p;
            if (auto* a = std::get_if<Animator*>(&b); a && *a) {
                animator = *a;
                target = &animator->hierarchy();
            }
            if (auto* c = std::get_if<ClipAnimation*>(&b); c && *c) target = &(*c)->poseTarget();
            if (!target) return;
            PoseMixer mix;
            for (const TimelineClip& c : track.clips) {
                float w = c.WeightAt(t);
                if (!(w > 0.0f) || !c.animation) continue;
                // With clipIn 0.5, start 2 and speed 2, t = 3 samples at 0.5 + 1 * 2 = 2.5; in a
                // looping animation of length 2 that wraps to 0.5.
                float local = c.clipIn + (t - c.start) * c.speed;
                float len = c.animation->length;
                if (c.animation->loop && len > 0.0f) local = std::fmod(local, len);
                Pose p;
                c.animation->Sample(local, p);
                mix.Add(std::move(p), w);
            }
            // Between clips an animator is handed back, while other targets simply keep the last
            // pose applied.
            if (!(mix.totalWeight() > 0.0f)) {
                if (animator) animator->ClearTimelinePose();
                return;
            }
            ApplyPose(mix.result(), *target);
            if (animator) animator->SetTimelinePose(mix.result());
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
                // Clips are taken in list order and only the first two with weight count; a third
                // overlapping one is ignored.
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
            // The share is normalised because the weights need not add up to 1: 0.6 and 0.2 give
            // the second shot 0.25. Both are above zero here, so the sum is too.
            float wa = a->WeightAt(t), wn = n->WeightAt(t);
            (*brain)->SetTimelineShot(a->camera, n->camera, wn / (wa + wn));
            return;
        }
    }
}
