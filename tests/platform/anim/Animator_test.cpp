// The animator: transitions (conditions, exit time, cross-fade weights over
// time, triggers), play and cross-fade by name, blend trees, layers (mask,
// weight, additive), override clips and the order of behaviours' callbacks.
#include "platform/anim/Animator.h"
#include "platform/anim/AnimTestClips.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Builds a transition that needs all its conditions at once. With the default duration of 0 the
// target is the current state right after the step that fires it; a longer duration gives a
// cross-fade.
AnimatorTransition To(const std::string& dest, std::vector<AnimatorCondition> conds, float duration = 0.0f) {
    AnimatorTransition t;
    t.destination = dest;
    t.conditions = std::move(conds);
    t.duration = duration;
    return t;
}

// A null clip makes an empty state, which contributes no pose of its own; the layer tests use this
// to let lower layers show through.
AnimatorState State(const std::string& name, std::shared_ptr<const AnimationClip> clip, std::string tag = {}) {
    AnimatorState s;
    s.name = name;
    s.tag = std::move(tag);
    s.motion.clip = std::move(clip);
    return s;
}

// Idle (x 0) <-> Run (x 10) by Speed; Kick (x 0..20 over 1 s, once) from
// any state on the trigger Shoot while Grounded, back to Idle at its end.
std::shared_ptr<AnimatorController> Locomotion() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Speed", AnimatorParameterType::Float},
                     {"Shoot", AnimatorParameterType::Trigger},
                     {"Grounded", AnimatorParameterType::Bool, 0, 0, true},
                     {"Mode", AnimatorParameterType::Int}};
    AnimatorLayer base;
    base.name = "Base Layer";
    AnimatorState idle = State("Idle", LinearClip("IdleClip", 0, 0, 1, true));
    idle.transitions.push_back(To("Run", {{ConditionMode::Greater, "Speed", 0.5f}}, 0.5f));
    AnimatorState run = State("Run", LinearClip("RunClip", 10, 10, 1, true), "Moving");
    run.transitions.push_back(To("Idle", {{ConditionMode::Less, "Speed", 0.5f}}, 0.5f));
    AnimatorState kick = State("Kick", LinearClip("KickClip", 0, 20, 1, false));
    // No conditions, so the exit time alone decides when Kick ends.
    AnimatorTransition back = To("Idle", {});
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    kick.transitions.push_back(back);
    // The list copies the states, so their transitions have to be added before this line. The
    // first one, Idle, is where the layer starts.
    base.states = {idle, run, kick};
    AnimatorTransition shoot = To("Kick", {{ConditionMode::If, "Shoot"}, {ConditionMode::If, "Grounded"}});
    // A transition from any state also applies while Kick itself plays; without this flag a second
    // Shoot would restart the kick halfway.
    shoot.canTransitionToSelf = false;
    base.anyStateTransitions.push_back(shoot);
    c->layers.push_back(base);
    return c;
}

// Writes each callback with its state's name into a log it only refers to, so the log must outlive
// the animator that calls it. The unnamed namespace keeps it apart from the component of the same
// name in RuntimeFixture.h.
class Recorder : public StateMachineBehaviour {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& i, int) override { log_.push_back("enter " + i.name); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& i, int) override { log_.push_back("update " + i.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& i, int) override { log_.push_back("exit " + i.name); }

private:
    std::vector<std::string>& log_;
};

}  // namespace

// Follows one fade from start to end. Idle holds x at 0 and Run at 10, so the hips' x is ten times
// the weight of Run.
TEST(Animator, ConditionsStartACrossFadeWhoseWeightGrowsWithTime) {
    Animator a(Locomotion());
    a.Step(0.1f);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(a.IsInTransition(0));

    a.SetFloat("Speed", 1.0f);
    a.Step(0.1f);  // the fade starts here
    ASSERT_TRUE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Run"));
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsTag("Moving"));
    // The step that starts the fade adds nothing to its weight, so the pose is still all Idle.
    EXPECT_NEAR(BoneX(a.Evaluate()), 0.0f, 1e-5f);
    a.Step(0.25f);  // half of the 0.5 s fade
    EXPECT_NEAR(BoneX(a.Evaluate()), 5.0f, 1e-4f);
    // 0.375 s of 0.5 s gives a weight of 0.75. These step lengths are exact in binary, so their
    // sum meets the fade's end without a rounding remainder.
    a.Step(0.125f);
    EXPECT_NEAR(BoneX(a.Evaluate()), 7.5f, 1e-4f);
    a.Step(0.125f);  // done
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // Once the fade is over Run has become the current state and there is no next one.
    EXPECT_FALSE(a.GetNextAnimatorStateInfo(0).valid);
    EXPECT_NEAR(BoneX(a.Evaluate()), 10.0f, 1e-5f);
}

TEST(Animator, TriggerIsConsumedByTheTransitionItFiresAndExitTimeEndsTheState) {
    Animator a(Locomotion());
    a.Step(0.1f);
    // Not grounded: the trigger stays set and nothing happens.
    a.SetBool("Grounded", false);
    a.SetTrigger("Shoot");
    a.Step(0.1f);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A trigger can be read like a bool, which shows whether it is still waiting.
    EXPECT_TRUE(a.GetBool("Shoot"));

    a.SetBool("Grounded", true);
    a.Step(0.1f);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Kick"));
    EXPECT_FALSE(a.GetBool("Shoot"));
    // Kick starts at its beginning: the 0.1 s of the step that fired it is not spent on it.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);

    // Kick plays once; its exit time of 1 returns to Idle at its end, and a
    // second trigger during it does not restart it (no transition to self).
    a.Step(0.5f);
    EXPECT_NEAR(BoneX(a.Evaluate()), 10.0f, 1e-4f);
    a.SetTrigger("Shoot");
    a.Step(0.3f);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Kick"));
    EXPECT_TRUE(a.GetBool("Shoot"));
    // Left set, the waiting trigger could start another kick as soon as Idle is back.
    a.ResetTrigger("Shoot");
    a.Step(0.3f);  // 1.1 of the clip
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// The clips last 1 s, so seconds and normalised time are the same number here. The exit time of
// 0.5 comes round in every loop, at 0.5, 1.5 and so on.
TEST(Animator, LoopingStateWithAnExitTimeBelowOneLeavesOnlyPastItInACycle) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Go", AnimatorParameterType::Bool}};
    AnimatorLayer l;
    AnimatorState a = State("A", LinearClip("AClip", 0, 0, 1, true));
    AnimatorTransition t = To("B", {{ConditionMode::If, "Go"}});
    t.hasExitTime = true;
    t.exitTime = 0.5f;
    a.transitions.push_back(t);
    l.states = {a, State("B", LinearClip("BClip", 1, 1, 1, true))};
    c->layers.push_back(l);

    Animator an(c);
    an.Step(1.2f);
    // Set only after the first exit point at 0.5 has gone by. Being a bool and not a trigger, it
    // simply stays true until the next one at 1.5.
    an.SetBool("Go", true);
    an.Step(0.1f);  // 1.3: before the exit time of this cycle
    EXPECT_TRUE(an.GetCurrentAnimatorStateInfo(0).IsName("A"));
    an.Step(0.3f);  // 1.6
    EXPECT_TRUE(an.GetCurrentAnimatorStateInfo(0).IsName("B"));
}

TEST(Animator, PlayAndCrossFadeByName) {
    Animator a(Locomotion());
    // The last argument is normalised time: a quarter of Kick's way from 0 to 20 is 5. Play takes
    // effect at once, with no step before the pose is read.
    a.Play("Kick", 0, 0.25f);
    EXPECT_NEAR(BoneX(a.Evaluate()), 5.0f, 1e-4f);
    // Playing the state that plays only moves its time.
    a.Play("Kick", 0, 0.5f);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
    // Without a time given, a state that already plays keeps its place and is not restarted.
    a.Play("Kick");
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);

    a.Play("Run");
    a.CrossFade("Idle", 1.0f);
    // Unlike a fade started by a condition inside a step, this one began before the step, so the
    // whole 0.25 s counts: 10 * 0.75 + 0 * 0.25 = 7.5.
    a.Step(0.25f);
    EXPECT_NEAR(BoneX(a.Evaluate()), 7.5f, 1e-4f);

    // Has to exist before the calls below, whose log lines it collects. Unknown names and wrong
    // types are reported and otherwise ignored.
    LogLines log;
    a.Play("Nowhere");
    a.SetFloat("Nothing", 1.0f);
    a.SetBool("Speed", true);  // a float
    EXPECT_TRUE(log.mentions("no state \"Nowhere\""));
    EXPECT_TRUE(log.mentions("\"Nothing\" does not exist"));
    EXPECT_TRUE(log.mentions("\"Speed\" is of another type"));
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.0f);
}

// A child has full weight at its own threshold and shares it with its neighbour in between. The
// state's length is blended with the same weights as the pose.
TEST(Animator, BlendTreesWeighTheirChildrenByParameters) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Speed", AnimatorParameterType::Float}};
    auto tree = std::make_shared<BlendTree>();
    tree->parameterX = "Speed";
    auto child = [](std::shared_ptr<const AnimationClip> clip, float threshold) {
        BlendChild c;
        c.motion.clip = std::move(clip);
        c.threshold = threshold;
        return c;
    };
    tree->children = {child(LinearClip("Stand", 0, 0, 1, true), 0.0f), child(LinearClip("Jog", 10, 10, 1, true), 1.0f),
                      child(LinearClip("Sprint", 30, 30, 2, true), 3.0f)};
    AnimatorLayer l;
    AnimatorState s;
    s.name = "Move";
    s.motion.tree = tree;
    l.states = {s};
    c->layers.push_back(l);

    Animator a(c);
    struct Point {
        float speed, x, length;
    };
    // Speed 2 lies halfway between the thresholds 1 and 3, so x is (10 + 30) / 2 = 20 and the
    // length (1 + 2) / 2 = 1.5. Speed 9 is beyond the last threshold and gives Sprint alone.
    for (Point p : {Point{0.0f, 0.0f, 1.0f}, {0.25f, 2.5f, 1.0f}, {2.0f, 20.0f, 1.5f}, {9.0f, 30.0f, 2.0f}}) {
        a.SetFloat("Speed", p.speed);
        EXPECT_NEAR(BoneX(a.Evaluate()), p.x, 1e-4f) << p.speed;
        EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).length, p.length, 1e-5f) << p.speed;
    }
}

TEST(Animator, LayersOverrideWithinTheirMaskByWeightAndAdd) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer base;
    base.name = "Base";
    base.states = {State("Stand", LinearClip("StandClip", 0, 0, 1, true))};
    // The upper layer's clip moves the hips (outside its mask) and the spine.
    auto upperClip = std::make_shared<AnimationClip>(*LinearClip("Wave", 7, 7, 1, true));
    // LinearClip returns a clip that is const, so the curve is added to a copy.
    upperClip->curves.push_back(LinearClip("Spine", 4, 4, 1, true, "Hips/Spine")->curves[0]);
    AnimatorLayer upper;
    upper.name = "Upper";
    upper.defaultWeight = 0.0f;
    upper.mask = {"Hips/Spine"};
    // The empty state comes first, so the layer starts without a pose until Wave is played.
    upper.states = {State("Use Base Layer", nullptr), State("Wave", upperClip)};
    AnimatorLayer add;
    add.name = "Breath";
    add.blending = AnimatorLayer::Blending::Additive;
    // The large start value tells the two readings apart: at 0.5 s the clip stands at 101, which
    // adds 1 as an offset from its first frame but 101 if taken whole.
    add.states = {State("Breathe", LinearClip("BreatheClip", 100, 102, 1, true))};
    c->layers = {base, upper, add};

    Animator a(c);
    EXPECT_EQ(a.GetLayerIndex("Upper"), 1);
    a.Step(0.5f);
    // The additive layer adds its offset from its first frame: +1 at 0.5 s.
    EXPECT_NEAR(BoneX(a.Evaluate()), 1.0f, 1e-4f);
    // -999 is BoneX's answer for a bone without a position: no active clip moves the spine yet.
    EXPECT_EQ(BoneX(a.Evaluate(), "Hips/Spine"), -999.0f);

    a.Play("Wave", 1);
    EXPECT_EQ(BoneX(a.Evaluate(), "Hips/Spine"), -999.0f);  // weight 0 adds nothing
    a.SetLayerWeight(1, 0.5f);
    Pose p = a.Evaluate();
    // If the mask let the hips through, half of Wave's 7 would be mixed in and x would be 4.5
    // instead of 1.
    EXPECT_NEAR(BoneX(p), 1.0f, 1e-4f);  // the hips are outside the mask
    // Weight 0.5 does not halve the value to 2, because there is nothing underneath to mix it
    // with.
    EXPECT_NEAR(BoneX(p, "Hips/Spine"), 4.0f, 1e-4f);  // no spine below: taken whole
    a.SetLayerWeight(0, 0.0f);  // the first layer always weighs 1
    EXPECT_FLOAT_EQ(a.GetLayerWeight(0), 1.0f);
    // Weights above 1 are cut to 1.
    a.SetLayerWeight(1, 7.0f);
    EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 1.0f);
}

TEST(Animator, EmptyStateOnAnOverrideLayerFadesAgainstTheLayersBelow) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer base;
    base.states = {State("Stand", LinearClip("StandClip", 2, 2, 1, true))};
    AnimatorLayer action;
    action.states = {State("Use Base Layer", nullptr), State("Current Action", LinearClip("Act", 12, 12, 1, true))};
    c->layers = {base, action};
    Animator a(c);
    a.Step(0.1f);
    a.CrossFade("Current Action", 0.4f, 1);
    a.Step(0.1f);
    // The empty state stands for what the lower layer shows: 2 * 0.75 + 12 * 0.25 = 4.5. Counting
    // it as 0 would give 3.
    EXPECT_NEAR(BoneX(a.Evaluate()), 4.5f, 1e-4f);  // a quarter of the way from 2 to 12
}

TEST(Animator, OverrideClipsReplaceClipsByNameAndEmptiedSlotsGiveTheOriginalBack) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer l;
    l.states = {State("Current Action", LinearClip("0_EmptyAction", 0, 0, 1, false))};
    c->layers.push_back(l);
    auto overrides = std::make_shared<AnimatorOverrideController>(c);

    Animator a(c);
    a.SetOverrideController(overrides);
    auto shot = LinearClip("Shot", 0, 8, 2, false);
    // Set after the animator already has the override controller, so replacements are looked up
    // live. The key is the name of the original clip, not of the state.
    overrides->Set("0_EmptyAction", shot);
    a.Play("Current Action", 0, 0.5f);
    // Half of the replacement's way from 0 to 8; the length below is also that of the replacement,
    // 2 s, and not the original's 1 s.
    EXPECT_NEAR(BoneX(a.Evaluate()), 4.0f, 1e-4f);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).length, 2.0f, 1e-6f);
    ASSERT_EQ(a.animationClips().size(), 1u);
    EXPECT_EQ(a.animationClips()[0]->name, "Shot");
    // The base controller keeps its own clip, so the replacement is visible only through the
    // override.
    EXPECT_EQ(c->animationClips()[0]->name, "0_EmptyAction");

    overrides->Set("0_EmptyAction", nullptr);
    EXPECT_NEAR(BoneX(a.Evaluate()), 0.0f, 1e-6f);
    EXPECT_EQ(a.animationClips()[0]->name, "0_EmptyAction");
}

TEST(Animator, BehavioursAreCalledInOrderAndSeeTheStateTime) {
    std::vector<std::string> log;
    // Both states share this one recorder, so a single log shows how their callbacks interleave.
    auto rec = std::make_shared<Recorder>(log);
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Go", AnimatorParameterType::Trigger}};
    AnimatorLayer l;
    AnimatorState a = State("A", LinearClip("AClip", 0, 0, 1, true));
    a.behaviours = {rec};
    a.transitions.push_back(To("B", {{ConditionMode::If, "Go"}}, 0.2f));
    AnimatorState b = State("B", LinearClip("BClip", 0, 0, 1, true));
    b.behaviours = {rec};
    l.states = {a, b};
    c->layers.push_back(l);

    Animator an(c);
    an.Step(0.1f);
    an.SetTrigger("Go");
    an.Step(0.1f);
    // Longer than the 0.2 s fade, so the fade ends within this step: A gets its exit and no
    // further update.
    an.Step(0.25f);
    // Play calls exit and enter right away, without waiting for a step.
    an.Play("A");
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "update A",                         // first step
                                              "enter B", "update A", "update B",             // fade starts
                                              "exit A", "update B",                          // fade ends
                                              "exit B", "enter A"}));                        // played

    // A behaviour reads the state's normalised time each step.
    struct Card : StateMachineBehaviour {
        bool shown = false;
        void OnStateUpdate(Animator&, const AnimatorStateInfo& i, int) override {
            if (i.normalizedTime > 0.2f) shown = true;
        }
    };
    auto card = std::make_shared<Card>();
    auto c2 = std::make_shared<AnimatorController>();
    AnimatorLayer l2;
    AnimatorState s = State("Card", LinearClip("CardClip", 0, 0, 2, false));
    s.behaviours = {card};
    l2.states = {s};
    c2->layers.push_back(l2);
    Animator an2(c2);
    // The clip lasts 2 s, so 0.3 s is 0.15 in normalised time, below the limit of 0.2; the next
    // step reaches 0.5 s, which is 0.25.
    an2.Step(0.3f);
    EXPECT_FALSE(card->shown);
    an2.Step(0.2f);
    EXPECT_TRUE(card->shown);
}

TEST(Animator, ClipEventsFireOnceAsTheirTimesArePassedAndSpeedScalesTime) {
    auto clip = std::make_shared<AnimationClip>(*LinearClip("Step", 0, 1, 1, true));
    // Start keeps its default time, which fires at the clip's beginning and again at each wrap.
    AnimationEvent start, half;
    start.functionName = "Start";
    half.time = 0.5f;
    half.functionName = "Half";
    clip->events = {start, half};
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer l;
    l.states = {State("S", clip)};
    c->layers.push_back(l);
    Animator a(c);
    std::vector<std::string> fired;
    a.onEvent = [&](const AnimationEvent& e) { fired.push_back(e.functionName); };
    a.speed = 2.0f;
    // An event at the very start of the first span counts as passed, so Start fires here.
    a.Step(0.2f);   // 0 .. 0.4
    a.Step(0.2f);   // 0.4 .. 0.8
    a.Step(0.15f);  // 0.8 .. 1.1 (wraps)
    EXPECT_EQ(fired, (std::vector<std::string>{"Start", "Half", "Start"}));
    // Normalised time runs on past 1 in a looping state instead of wrapping: 0.55 s at double
    // speed is 1.1.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.1f, 1e-5f);
}

// Mirroring swaps left and right in the bone paths and reflects the values across the body's
// middle, where x is 0.
TEST(Animator, AMirrorParameterReflectsTheStateLeftForRight) {
    auto clip = std::make_shared<AnimationClip>(*LinearClip("Kick", 1, 1, 1, false, "Hips/leftUpLeg/leftLeg"));
    clip->curves.push_back(LinearClip("Turn", 0.3f, 0.3f, 1, false, "Hips/rightUpLeg")->curves[0]);
    // LinearClip only makes position curves, so the copied curve is turned into a rotation here.
    clip->curves.back().property = ClipProperty::RotationY;
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"UseLeftFoot", AnimatorParameterType::Bool}};
    AnimatorLayer l;
    AnimatorState s = State("Current Action", clip);
    s.mirrorParameter = "UseLeftFoot";
    l.states = {s};
    c->layers.push_back(l);
    Animator a(c);
    Pose plain = a.Evaluate();
    EXPECT_NEAR(BoneX(plain, "Hips/leftUpLeg/leftLeg"), 1.0f, 1e-6f);
    a.SetBool("UseLeftFoot", true);
    Pose m = a.Evaluate();
    // The pose moves to the other side and is not duplicated: the left lower leg has no entry
    // left, and its x of 1 turns up on the right as -1.
    EXPECT_EQ(m.bones.count("Hips/leftUpLeg/leftLeg"), 0u);
    EXPECT_NEAR(BoneX(m, "Hips/rightUpLeg/rightLeg"), -1.0f, 1e-6f);
    const BonePose& turned = m.bones.at("Hips/leftUpLeg");
    // Taken from the unmirrored pose of the opposite leg; reflection turns the sign of y and
    // leaves w as it was.
    Quaternion want = plain.bones.at("Hips/rightUpLeg").rotation;
    EXPECT_NEAR(turned.rotation.y, -want.y, 1e-6f);
    EXPECT_NEAR(turned.rotation.w, want.w, 1e-6f);
    // The side is swapped inside a longer bone name too, and the rest of the path stays; a path
    // that names no side comes back unchanged.
    EXPECT_EQ(Pose::MirrorPath("Rig/mixLeftArm/Hand"), "Rig/mixRightArm/Hand");
    EXPECT_EQ(Pose::MirrorPath("Spine"), "Spine");
}
