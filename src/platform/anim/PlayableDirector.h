#pragma once
// Plays a timeline against its bindings: each track is bound to what it
// drives (a pose target, a scene object, a camera brain, a signal receiver;
// an animation track may also be bound to an animator or a clip-animation
// component, whose object hierarchy it then poses; an animator so bound
// shows the timeline's pose over its own until the track lets go). The director's step
// advances the time, fires the signal markers the time passed over, and
// evaluates every unmuted track at the new time. At the end of the timeline
// it holds, loops or stops (with a stopped notification). Bound objects are
// held weakly: a destroyed one counts as unbound.
//
// Signal rules: while playing, a marker fires once when the time passes it
// (a step from t0 to t1 fires the markers in [t0, t1); the step that reaches
// the end also fires those at the end), in the order of their times (equal
// times in track order, the timeline's own first). A loop fires the markers
// of the part before the wrap and of the part after it. The start of a clip
// on an unmuted audio track is passed over the same way: it goes, among the
// markers in time order, to the sound listener. Moving the time by hand, or
// Evaluate, fires nothing. Markers on an unbound signal track, and the
// timeline's own markers, go to the signal receiver on the director's object.
#include "platform/anim/PoseTarget.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

class Animator;
class CameraBrain;
class ClipAnimation;
class SignalReceiver;

class PlayableDirector : public Component {
public:
    enum class WrapMode { Hold, Loop, None };
    enum class PlayState { Stopped, Playing, Paused };
    using Binding = std::variant<std::monostate, PoseTarget*, GameObject*, CameraBrain*, SignalReceiver*, Animator*,
                                 ClipAnimation*>;
    using Listener = std::function<void(PlayableDirector&)>;

    PlayableDirector() = default;
    // A copy (Instantiate) keeps the asset, settings and bindings (bound
    // objects of the copied tree are moved onto the copies; pose targets
    // given by hand stay shared) but starts stopped at 0, without listeners.
    PlayableDirector(const PlayableDirector& o)
        : Component(o), playableAsset(o.playableAsset), extrapolationMode(o.extrapolationMode),
          playOnAwake(o.playOnAwake), bindings_(o.bindings_) {}

    std::shared_ptr<TimelineAsset> playableAsset;
    WrapMode extrapolationMode = WrapMode::None;
    bool playOnAwake = true;  // plays when its object becomes active

    void Play();
    void Pause();
    void Resume() { if (state_ == PlayState::Paused) Play(); }
    void Stop();
    // Applies the tracks at the current time; fires no signals.
    void Evaluate();
    // Mute flags are read at every evaluation; this re-applies the current
    // time after changing them.
    void RebuildGraph() { if (state_ != PlayState::Stopped) Evaluate(); }

    float time() const { return time_; }
    void SetTime(float t);
    float duration() const { return playableAsset ? playableAsset->duration() : 0.0f; }
    PlayState state() const { return state_; }

    void SetGenericBinding(const TimelineTrack* track, Binding binding);
    Binding GetGenericBinding(const TimelineTrack* track) const;
    void ClearGenericBinding(const TimelineTrack* track) { bindings_.erase(track); }
    // The first output track with this name, or null.
    std::shared_ptr<TimelineTrack> FindTrack(const std::string& name) const;

    // Told of each audio clip whose start the playing time passes.
    std::function<void(PlayableDirector&, const TimelineClip&)> onSound;

    void AddPlayedListener(Listener l) { played_.push_back(std::move(l)); }
    void AddStoppedListener(Listener l) { stopped_.push_back(std::move(l)); }
    void ClearListeners() { played_.clear(); stopped_.clear(); }

    // One step of dt seconds.
    void Step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void EvaluateTrack(const TimelineTrack& track, bool muted);
    void FireMarkers(float from, float to, bool includeEnd);
    struct Due;
    void CollectTrackMarkers(const TimelineTrack& track, bool muted, float from, float to, bool includeEnd,
                             std::vector<Due>& due);
    void Notify(SignalReceiver* receiver, const std::string& signal);
    // Gives back what a track drove (a brain's shot, an animator's pose).
    void Release(const TimelineTrack& track);

    using Stored = std::variant<std::monostate, PoseTarget*, Handle<GameObject>, Handle<CameraBrain>,
                                Handle<SignalReceiver>, Handle<Animator>, Handle<ClipAnimation>>;
    std::map<const TimelineTrack*, Stored> bindings_;
    std::vector<Listener> played_, stopped_;
    float time_ = 0.0f;
    PlayState state_ = PlayState::Stopped;
};
