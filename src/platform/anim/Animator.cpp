/*
 * Advances each layer's state machine and turns the outcome into one pose. Step moves the playing
 * times, fires clip events, ends or starts fades and calls the behaviours layer by layer; Evaluate
 * then samples the layers from the bottom up without changing any state. The run state is shared
 * through params_ and layers_, which Rebind rebuilds from the controller. The same index is used
 * for layers_ and controller_->layers, so the two must stay the same size. Override clips are
 * swapped in by Resolve at each use, which lets playing states keep their times when replacements
 * change.
 */
#include "platform/anim/Animator.h"

#include "platform/Debug.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxEventCycles = 4;  // a long step fires at most this many cycles of events

// Floor instead of truncation keeps backward play in the cycle: -0.25 gives 0.75.
float Fraction(float t) { return t - std::floor(t); }

// An empty mask lets every path through. Otherwise a path passes when it equals an entry or lies
// below one; the test for the slash makes "Arm" cover "Arm/Hand" but not "Armour". An empty entry
// covers everything.
bool InMask(const std::vector<std::string>& mask, const std::string& path) {
    if (mask.empty()) return true;
    for (const std::string& m : mask) {
        if (path == m) return true;
        if (m.empty() || (path.size() > m.size() && path.compare(0, m.size(), m) == 0 && path[m.size()] == '/'))
            return true;
    }
    return false;
}

}  // namespace

// --- set-up ----------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    overrides_.reset();
    Rebind();
}

void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides) {
    // Null takes away the replacements alone; the base controller, the parameters and the states'
    // times stay.
    if (!overrides) {
        overrides_.reset();
        return;
    }
    // SetController clears overrides_ and restarts every layer, so it runs just for a different
    // base, and before the new overrides are stored.
    if (overrides->runtimeAnimatorController() != controller_) SetController(overrides->runtimeAnimatorController());
    overrides_ = std::move(overrides);
}

std::vector<std::shared_ptr<const AnimationClip>> Animator::animationClips() const {
    if (overrides_) return overrides_->animationClips();
    if (controller_) return controller_->animationClips();
    return {};
}

// Fresh LayerRun entries also have started false, so a state is entered anew by the next Step,
// Play or CrossFade. States that were playing get no OnStateExit.
void Animator::Rebind() {
    hierarchy_.Rebind();
    params_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters)
        params_[p.name] = Value{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    for (size_t i = 0; i < controller_->layers.size(); ++i) {
        const AnimatorLayer& l = controller_->layers[i];
        LayerRun r;
        r.weight = i == 0 ? 1.0f : l.defaultWeight;
        // An unknown default name gives a negative index and falls back to state 0. The -1 is left
        // for a layer without states, which StateOf answers with null and Step and Evaluate skip.
        r.current.state = l.states.empty() ? -1 : std::max(0, l.FindState(l.defaultState));
        layers_.push_back(r);
    }
}

// --- parameters --------------------------------------------------------------

Animator::Value* Animator::Param(const std::string& name, AnimatorParameterType type, bool forWrite) {
    auto it = params_.find(name);
    if (it == params_.end()) {
        Debug::LogWarning("Animator: parameter \"" + name + "\" does not exist");
        return nullptr;
    }
    bool boolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    bool isBoolish = it->second.type == AnimatorParameterType::Bool || it->second.type == AnimatorParameterType::Trigger;
    // Setters need the exact stored type: SetBool on a Trigger parameter gets null here and
    // changes nothing.
    if (it->second.type != type && !(boolish && isBoolish && !forWrite)) {
        Debug::LogWarning("Animator: parameter \"" + name + "\" is of another type");
        return nullptr;
    }
    return &it->second;
}

// Looks up without logging, so getters and conditions can ask for a missing name every step
// without filling the log. They turn null into 0 or false.
const Animator::Value* Animator::Param(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetFloat(const std::string& name, float v) {
    if (Value* p = Param(name, AnimatorParameterType::Float, true)) p->f = v;
}
void Animator::SetInteger(const std::string& name, int v) {
    if (Value* p = Param(name, AnimatorParameterType::Int, true)) p->i = v;
}
void Animator::SetBool(const std::string& name, bool v) {
    if (Value* p = Param(name, AnimatorParameterType::Bool, true)) p->b = v;
}
void Animator::SetTrigger(const std::string& name) {
    if (Value* p = Param(name, AnimatorParameterType::Trigger, true)) p->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Value* p = Param(name, AnimatorParameterType::Trigger, true)) p->b = false;
}
float Animator::GetFloat(const std::string& name) const {
    const Value* p = Param(name);
    return p && p->type == AnimatorParameterType::Float ? p->f : 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
    const Value* p = Param(name);
    return p && p->type == AnimatorParameterType::Int ? p->i : 0;
}
bool Animator::GetBool(const std::string& name) const {
    const Value* p = Param(name);
    return p && (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger) && p->b;
}
bool Animator::HasParameter(const std::string& name) const { return params_.count(name) != 0; }

// --- layers and states -------------------------------------------------------

int Animator::GetLayerIndex(const std::string& name) const {
    if (!controller_) return -1;
    for (size_t i = 0; i < controller_->layers.size(); ++i)
        if (controller_->layers[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        Debug::LogWarning("Animator: no layer " + std::to_string(layer));
        return;
    }
    if (layer == 0) return;  // the first layer always weighs 1
    layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Gives null for a missing controller, a bad layer or an index outside the layer's states, so
// callers test one pointer. It points into the controller's own vector and must not outlive the
// controller.
const AnimatorState* Animator::StateOf(int layer, int state) const {
    if (!controller_ || layer < 0 || layer >= layerCount() || state < 0) return nullptr;
    const AnimatorLayer& l = controller_->layers[layer];
    return state < static_cast<int>(l.states.size()) ? &l.states[state] : nullptr;
}

// Clips are looked up at each use and not cached, so a changed replacement shows at the next
// sample.
std::shared_ptr<const AnimationClip> Animator::Resolve(const std::shared_ptr<const AnimationClip>& c) const {
    return overrides_ ? overrides_->Resolve(c) : c;
}

// Callers index the result by child, so both kinds must yield one weight per child in child order.
// The weights are worked out from the parameters on each call, so a SetFloat affects length and
// pose at once.
std::vector<float> Animator::TreeWeights(const BlendTree& t) const {
    if (t.kind == BlendTree::Kind::Linear) {
        std::vector<float> th;
        for (const BlendChild& c : t.children) th.push_back(c.threshold);
        return BlendWeights::Linear(th, GetFloat(t.parameterX));
    }
    std::vector<BlendPoint> pts;
    for (const BlendChild& c : t.children) pts.push_back(c.position);
    return BlendWeights::Planar(pts, {GetFloat(t.parameterX), GetFloat(t.parameterY)});
}

// For a tree, adds up the children's lengths times their weights, going down through nested trees.
// Clips of 1 s and 2 s at weights 0.25 and 0.75, with time scales of 1, give 1.75 s. The length
// therefore changes as the blend parameters move.
float Animator::MotionLength(const Motion& m) const {
    if (m.clip) {
        auto c = Resolve(m.clip);
        return c ? c->length : 0.0f;
    }
    if (!m.tree) return 0.0f;
    const BlendTree& t = *m.tree;
    const std::vector<float> w = TreeWeights(t);
    float len = 0.0f;
    for (size_t i = 0; i < t.children.size(); ++i) {
        const BlendChild& c = t.children[i];
        // A scale of 2 halves the child's share of the length; zero or less counts as 1, which
        // avoids dividing by zero.
        float scale = c.timeScale > 0.0f ? c.timeScale : 1.0f;
        len += w[i] * MotionLength(c.motion) / scale;
    }
    return len;
}

bool Animator::MotionLoops(const Motion& m) const {
    if (m.clip) {
        auto c = Resolve(m.clip);
        return c && c->loop;
    }
    // One looping child at any depth makes the whole tree loop, whatever its current weight.
    if (m.tree)
        for (const BlendChild& c : m.tree->children)
            if (MotionLoops(c.motion)) return true;
    return false;
}

// Children of a tree are all sampled at the same normalized time, so clips of different lengths
// stay in phase. Their time scales act on the pace through MotionLength, not here.
void Animator::SampleMotion(const Motion& m, float nt, Pose& out) const {
    if (m.clip) {
        auto c = Resolve(m.clip);
        if (!c) return;
        // A looping clip wraps, so 2.25 samples a quarter of the way in. A clip that doesn't loop
        // holds its end from 1 onwards and its start below 0.
        float t = c->loop ? Fraction(nt) : std::clamp(nt, 0.0f, 1.0f);
        c->Sample(t * c->length, out);
        return;
    }
    if (!m.tree) return;
    const BlendTree& t = *m.tree;
    const std::vector<float> w = TreeWeights(t);
    PoseMixer mix;
    for (size_t i = 0; i < t.children.size(); ++i) {
        // The negated comparison also skips a NaN weight.
        if (!(w[i] > 0.0f)) continue;
        Pose p;
        SampleMotion(t.children[i].motion, nt, p);
        mix.Add(p, w[i]);
    }
    out.BlendTowards(mix.result(), 1.0f);
}

void Animator::SampleState(const AnimatorState& s, float nt, Pose& out) const {
    // The two flags combine as an exclusive or: a state with mirror set plays unmirrored while its
    // parameter is true.
    bool mirrored = s.mirror != (!s.mirrorParameter.empty() && GetBool(s.mirrorParameter));
    if (!mirrored) {
        SampleMotion(s.motion, nt, out);
        return;
    }
    // A separate pose keeps values already in out from being mirrored along with the motion.
    Pose p;
    SampleMotion(s.motion, nt, p);
    out.BlendTowards(p.Mirrored(), 1.0f);
}

float Animator::StateSpeed(const AnimatorState& s) const {
    float v = s.speed;
    // A missing parameter, or one that isn't a Float, reads as 0 and holds the state still.
    if (!s.speedParameter.empty()) v *= GetFloat(s.speedParameter);
    return v;
}

// Builds a snapshot from the present parameter values, so length and speed can differ between two
// calls for the same state. Without a state, valid stays false.
AnimatorStateInfo Animator::InfoOf(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateOf(layer, p.state);
    if (!s) return info;
    info.valid = true;
    info.name = s->name;
    info.tag = s->tag;
    info.normalizedTime = p.normalizedTime;
    info.length = MotionLength(s->motion);
    info.speed = StateSpeed(*s);
    info.loop = MotionLoops(s->motion);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return InfoOf(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !layers_[layer].inTransition) return {};
    return InfoOf(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].inTransition;
}

// The info is built once before the calls, so a parameter changed by one behaviour doesn't alter
// it for the next.
void Animator::EnterState(int layer, const Playing& p) {
    const AnimatorState* s = StateOf(layer, p.state);
    if (!s) return;
    AnimatorStateInfo info = InfoOf(layer, p);
    for (const auto& b : s->behaviours) b->OnStateEnter(*this, info, layer);
}

void Animator::ExitState(int layer, const Playing& p) {
    const AnimatorState* s = StateOf(layer, p.state);
    if (!s) return;
    AnimatorStateInfo info = InfoOf(layer, p);
    for (const auto& b : s->behaviours) b->OnStateExit(*this, info, layer);
}

// A result of -1 covers a missing controller, a layer out of range and an unknown state, so
// callers can index the layer and look up the state without further checks.
int Animator::FindLayerFor(const std::string& state, int layer) const {
    if (!controller_) return -1;
    if (layer >= 0) {
        if (layer < layerCount() && controller_->layers[layer].FindState(state) >= 0) return layer;
        return -1;
    }
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers[i].FindState(state) >= 0) return i;
    return -1;
}

void Animator::EnsureStarted(int layer) {
    LayerRun& r = layers_[layer];
    if (r.started) return;
    // Set before the callback, so a nested call made from OnStateEnter doesn't enter the first
    // state again.
    r.started = true;
    EnterState(layer, r.current);
}

void Animator::Play(const std::string& state, int layer, float nt) {
    int L = FindLayerFor(state, layer);
    if (L < 0) {
        Debug::LogWarning("Animator: no state \"" + state + "\"" +
                          (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
        return;
    }
    int s = controller_->layers[L].FindState(state);
    LayerRun& r = layers_[L];
    // kKeepTime is negative infinity, which an exact comparison can recognise and which no
    // ordinary time equals.
    bool keep = nt == kKeepTime;
    if (!r.started) {
        // Played before its first step: the default state is never entered.
        r.started = true;
        r.current = {s, keep ? CycleOffset(L, s) : nt};
        EnterState(L, r.current);
        return;
    }
    // Playing the state that is being faded to completes the fade at once: the old state exits and
    // the destination takes over at the time it has reached. It was entered when the fade began,
    // so it isn't entered again.
    if (r.inTransition && r.next.state == s) {
        ExitState(L, r.current);
        r.current = r.next;
        r.inTransition = false;
    } else if (r.inTransition) {
        // Any other state cancels the fade. Its destination has already been entered, so it gets
        // its exit here; the current state is dealt with below.
        ExitState(L, r.next);
        r.inTransition = false;
    }
    // Also reached after the fade was completed above. Just the time can change, with neither exit
    // nor enter.
    if (r.current.state == s) {
        if (!keep) r.current.normalizedTime = nt;
        return;
    }
    ExitState(L, r.current);
    r.current = {s, keep ? CycleOffset(L, s) : nt};
    EnterState(L, r.current);
}

void Animator::CrossFade(const std::string& state, float seconds, int layer, float nt) {
    int L = FindLayerFor(state, layer);
    if (L < 0) {
        Debug::LogWarning("Animator: no state \"" + state + "\" to fade to");
        return;
    }
    // A fade needs a state to start from, so unlike Play this enters the default state even when
    // no step has run yet.
    EnsureStarted(L);
    int s = controller_->layers[L].FindState(state);
    StartFade(L, s, seconds, nt == kKeepTime ? CycleOffset(L, s) : nt);
}

// Start time for a state that Play or CrossFade begins with kKeepTime. Transitions bring their own
// offset and don't use it.
float Animator::CycleOffset(int layer, int state) const {
    const AnimatorState* s = StateOf(layer, state);
    return s && !s->cycleOffsetParameter.empty() ? GetFloat(s->cycleOffsetParameter) : 0.0f;
}

// Begins a fade for both CrossFade and TryTransitions. The current state isn't exited when a timed
// fade starts; Step does that once the fade is complete, so both states are active in between.
void Animator::StartFade(int layer, int destination, float seconds, float nt) {
    LayerRun& r = layers_[layer];
    // A fade already running is dropped and its destination exited. The new fade starts from the
    // current state, not from the blend reached so far.
    if (r.inTransition) {
        ExitState(layer, r.next);
        r.inTransition = false;
    }
    Playing p{destination, nt};
    // Zero, negative and NaN durations switch at once, so fadeDuration is above 0 whenever
    // inTransition is set.
    if (!(seconds > 0.0f)) {
        ExitState(layer, r.current);
        r.current = p;
        EnterState(layer, r.current);
        return;
    }
    r.next = p;
    r.inTransition = true;
    r.fadeTime = 0.0f;
    r.fadeDuration = seconds;
    EnterState(layer, r.next);
}

// All conditions must hold, and an empty list holds at once. A condition on a missing parameter
// blocks its transition.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value* p = Param(c.parameter);
        if (!p) return false;
        // Bool and Trigger count as 1 or 0 here, so Greater with a threshold of 0.5 works on them
        // too.
        float v = p->type == AnimatorParameterType::Float ? p->f
                  : p->type == AnimatorParameterType::Int ? static_cast<float>(p->i)
                                                          : (p->b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = p->b; break;
            case ConditionMode::IfNot: ok = !p->b; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            case ConditionMode::Equals: ok = v == c.threshold; break;
            case ConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears just the triggers named by the transition being taken. A trigger that no transition has
// used stays set for later steps, and Bool parameters keep their value.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        auto it = params_.find(c.parameter);
        if (it != params_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.b = false;
    }
}

// Takes the first transition that passes every test, so list order is priority. prevTime is the
// current state's time before this step's advance, needed to notice that a cycle has ended in
// between.
bool Animator::TryTransitions(int layer, const std::vector<AnimatorTransition>& ts, bool anyState, float prevTime) {
    LayerRun& r = layers_[layer];
    const AnimatorLayer& l = controller_->layers[layer];
    const AnimatorState* cur = StateOf(layer, r.current.state);
    const float now = r.current.normalizedTime;
    for (const AnimatorTransition& t : ts) {
        int dest = l.FindState(t.destination);
        if (dest < 0) continue;
        // An any-state transition would otherwise restart its own destination for as long as its
        // conditions hold.
        if (anyState && dest == r.current.state && !t.canTransitionToSelf) continue;
        if (t.hasExitTime && !anyState) {
            // At or past the exit time; for a looping state with an exit time
            // below one, at or past it within each cycle.
            bool loops = cur && MotionLoops(cur->motion);
            bool past = now >= t.exitTime;
            // With exit time 0.9 and a step from 1.8 to 2.05, the fraction 0.05 alone would miss
            // the exit; the floor going from 1 to 2 shows that 1.9 was passed. Exit times of 1 or
            // more count total cycles instead, so they skip this test.
            if (past && loops && t.exitTime < 1.0f)
                past = Fraction(now) >= t.exitTime || std::floor(now) > std::floor(prevTime);
            if (!past) continue;
        }
        if (!ConditionsHold(t)) continue;
        // Done before StartFade because that calls OnStateEnter: a trigger set again from there
        // would be lost if the clearing came afterwards.
        ConsumeTriggers(t);
        StartFade(layer, dest, t.duration, t.offset);
        return true;
    }
    return false;
}

// --- stepping ----------------------------------------------------------------

void Animator::FireEvents(const Motion& m, float from, float to) {
    // Events come from a motion that is a single clip; a blend tree returns here, and so does a
    // step that stands still or runs backwards.
    if (!onEvent || !m.clip || !(to > from)) return;
    auto c = Resolve(m.clip);
    if (!c || c->events.empty() || !(c->length > 0.0f)) return;
    if (!c->loop) {
        from = std::max(from, 0.0f);
        for (const AnimationEvent& e : c->events) {
            float at = e.time / c->length;
            // The range includes from and excludes to, so an event right on a step boundary fires
            // once, in the later step. An event at the clip's very end fires in the step that goes
            // beyond 1, as normalized time isn't clamped.
            if (at >= from && at < to) onEvent(e);
        }
        return;
    }
    float first = std::floor(from);
    // A step from 0.9 to 1.1 visits cycles 0 and 1, so events at 0.95 and 0.05 of the clip both
    // fire. A step from 0.5 to 10.2 visits cycles 0 to 3; events of later cycles are dropped, not
    // put off.
    float last = std::min(std::floor(to), first + kMaxEventCycles - 1);
    for (float cycle = first; cycle <= last; cycle += 1.0f)
        for (const AnimationEvent& e : c->events) {
            float at = cycle + e.time / c->length;
            if (at >= from && at < to) onEvent(e);
        }
}

TransformPoseTarget& Animator::hierarchy() {
    // The root is bound on first use, once the animator has an object to take it from.
    if (!hierarchy_.root() && gameObject()) hierarchy_.SetRoot(transform());
    return hierarchy_;
}

void Animator::Update() { Step(Time::deltaTime()); }

void Animator::Step(float dt) {
    if (!controller_) return;
    // The scaled step drives both the states' times and the fade clock, so a speed of 0 freezes
    // both. A state's own speed doesn't change how long a fade takes.
    const float step = dt * speed;
    for (int L = 0; L < layerCount(); ++L) {
        EnsureStarted(L);
        LayerRun& r = layers_[L];
        const AnimatorState* cur = StateOf(L, r.current.state);
        if (!cur) continue;
        auto advance = [&](Playing& p) {
            const AnimatorState* s = StateOf(L, p.state);
            float len = MotionLength(s->motion);
            float before = p.normalizedTime;
            // Turns seconds into cycles: a step of 0.1 s at state speed 2 on a 0.5 s motion adds
            // 0.4. A motion without length advances as if it lasted 1 s, so its exit times still
            // come due.
            p.normalizedTime += step * StateSpeed(*s) / (len > 0.0f ? len : 1.0f);
            // Runs for the current and the next state alike, so both sides of a fade raise their
            // events.
            FireEvents(s->motion, before, p.normalizedTime);
            return before;
        };
        float prev = advance(r.current);
        if (r.inTransition) {
            float nextPrev = advance(r.next);
            r.fadeTime += step;
            if (r.fadeTime >= r.fadeDuration) {
                ExitState(L, r.current);
                r.current = r.next;
                r.inTransition = false;
                // The time before the step must belong to the state that is now current, or the
                // exit time test would compare the times of two different states.
                prev = nextPrev;
            }
        }
        // A running fade blocks further transitions; Play and CrossFade can still break it off.
        // When a fade ends in this step, the new state's transitions are tried at once.
        if (!r.inTransition) {
            const AnimatorState* now = StateOf(L, r.current.state);
            // The state's own list is tried when no any-state transition was taken, so these two
            // calls start at most one transition per layer and step.
            if (!TryTransitions(L, controller_->layers[L].anyStateTransitions, true, prev))
                TryTransitions(L, now->transitions, false, prev);
        }
        // Behaviours' per-step calls: the playing state, then the one faded to.
        {
            // Looked up again because a transition without duration may just have replaced the
            // current state.
            const AnimatorState* s = StateOf(L, r.current.state);
            AnimatorStateInfo info = InfoOf(L, r.current);
            for (const auto& b : s->behaviours) b->OnStateUpdate(*this, info, L);
        }
        // Includes a fade begun just above, whose destination then gets OnStateEnter and
        // OnStateUpdate in the same step.
        if (r.inTransition) {
            const AnimatorState* s = StateOf(L, r.next.state);
            AnimatorStateInfo info = InfoOf(L, r.next);
            for (const auto& b : s->behaviours) b->OnStateUpdate(*this, info, L);
        }
    }
    // The pose is built after all layers have advanced, so it shows one moment for all of them. An
    // explicit target comes first; with neither target nor object the states still run, and the
    // pose can be had from Evaluate.
    if (target_) ApplyPose(Evaluate(), *target_);
    else if (gameObject()) ApplyPose(Evaluate(), hierarchy());
}

Pose Animator::Evaluate() const {
    Pose result;
    if (!controller_) return result;
    for (int L = 0; L < layerCount(); ++L) {
        const LayerRun& r = layers_[L];
        const AnimatorLayer& l = controller_->layers[L];
        float w = L == 0 ? 1.0f : r.weight;
        const AnimatorState* cur = StateOf(L, r.current.state);
        // A layer without weight is not sampled, though Step keeps its states running, so it is up
        // to date when its weight rises.
        if (!(w > 0.0f) || !cur) continue;
        const AnimatorState* nxt = r.inTransition ? StateOf(L, r.next.state) : nullptr;
        // Stays 0 outside a fade; 0.25 s into a fade of 1 s gives 0.25.
        float fade = nxt && r.fadeDuration > 0.0f ? std::clamp(r.fadeTime / r.fadeDuration, 0.0f, 1.0f) : 0.0f;

        Pose layerPose;
        if (l.blending == AnimatorLayer::Blending::Additive) {
            // An additive state contributes its difference from its own pose at time 0, not its
            // full pose. During a fade each state is measured against its own start before the two
            // differences are blended.
            auto offset = [&](const AnimatorState& s, float nt) {
                Pose now, ref;
                SampleState(s, nt, now);
                SampleState(s, 0.0f, ref);
                return now.DifferenceFrom(ref);
            };
            layerPose = offset(*cur, r.current.normalizedTime);
            if (nxt) {
                Pose n = offset(*nxt, r.next.normalizedTime);
                layerPose.BlendTowards(n, fade);
            }
        } else {
            // Each state over what the layers below made, so a state that
            // leaves a bone alone fades against the pose below, not nothing.
            layerPose = result;
            Pose c;
            SampleState(*cur, r.current.normalizedTime, c);
            layerPose.BlendTowards(c, 1.0f);
            if (nxt) {
                Pose n = result, ns;
                SampleState(*nxt, r.next.normalizedTime, ns);
                n.BlendTowards(ns, 1.0f);
                layerPose.BlendTowards(n, fade);
            }
        }
        if (!l.mask.empty()) {
            // Only bones are filtered; animated float values have no path and pass any mask.
            for (auto it = layerPose.bones.begin(); it != layerPose.bones.end();) {
                if (InMask(l.mask, it->first)) {
                    ++it;
                } else {
                    auto below = result.bones.find(it->first);
                    // Both branches move the iterator on themselves: erase returns the next entry,
                    // and the other one steps past the entry it overwrites.
                    if (below == result.bones.end()) it = layerPose.bones.erase(it);
                    else (it++)->second = below->second;
                }
            }
        }
        // The layer's weight comes last, once fade and mask are settled, and the outcome is the
        // pose the next layer builds on.
        if (l.blending == AnimatorLayer::Blending::Additive) result.AddScaled(layerPose, w);
        else result.BlendTowards(layerPose, w);
    }
    return result;
}
