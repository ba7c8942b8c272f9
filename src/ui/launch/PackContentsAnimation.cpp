/*
 * Builds small animator controllers in code and plays them on parts of the modal, then uses them
 * to time the summary. Play asks for a controller by state name, gives the part an animator if it
 * has none, and picks what the animator writes to. The timeline hides its parts, starts the
 * panel's animation and counts frame time until it reveals the rest, all through the same Play.
 */
#include "ui/launch/PackContentsAnimation.h"

#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/TransformPoseTarget.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"


namespace GVX {

namespace {

using A = PackContentsAnimation;

// Where a sliding part's animator writes: the slide's offset below the
// part's laid-out place, put on its anchored position, which nothing else
// moves while it slides.
class SlideOffset : public Component {
public:
    static constexpr const char* Name = "slideOffset";
    TransformPoseTarget target;
    ui::Vec2 rest;

    // Remembers the laid-out position, so it must run while the part still stands there. The
    // callback checks its handle before writing, in case the rectangle is gone.
    void Bind() {
        auto* rt = gameObject()->GetComponent<ui::RectTransform>();
        if (!rt) return;
        rest = rt->anchoredPosition();
        Handle<ui::RectTransform> place(rt);
        const ui::Vec2 at = rest;
        target.applyFloat = [place, at](const std::string& name, float v) {
            // The offset is added to the remembered position, not the current one, so the steps do
            // not add up from frame to frame.
            if (name == Name && place) place->SetAnchoredPosition({at.x, at.y + v});
        };
    }
};

ClipCurve curveOf(ClipProperty property, std::initializer_list<std::pair<float, float>> keys) {
    ClipCurve c;
    c.path = "";
    c.property = property;
    for (const auto& [time, value] : keys) c.curve.AddKey(time, value);
    return c;
}

// The same keys on both scale axes.
void scaleCurves(AnimationClip& clip, std::initializer_list<std::pair<float, float>> keys) {
    clip.curves.push_back(curveOf(ClipProperty::ScaleX, keys));
    clip.curves.push_back(curveOf(ClipProperty::ScaleY, keys));
}

std::shared_ptr<const AnimationClip> clipOf(const std::string& state) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = state;
    if (state == A::Summary) {
        clip->length = A::SummaryLength;
        scaleCurves(*clip, {{0.0f, 0.92f}, {A::SummaryLength * 0.65f, 1.02f}, {A::SummaryLength, 1.0f}});
    } else if (state == A::AppearInSlot) {
        clip->length = A::AppearLength;
        scaleCurves(*clip, {{0.0f, 0.0f}, {A::AppearLength * 0.6f, 1.12f}, {A::AppearLength, 1.0f}});
    } else if (state == A::CollectSlideUp) {
        clip->length = A::SlideLength;
        // The offset below its place: fast first, settling into it (flat at
        // the end).
        ClipCurve up;
        up.path = "";
        up.property = ClipProperty::Float;
        up.name = SlideOffset::Name;
        // The starting slope is 2 * 60 / 0.3 = 400 units per second, twice the average of 200, and
        // the last key's slope is 0. That gives the quick start and soft landing.
        up.curve.AddKey(Keyframe(0.0f, -A::SlideDistance, 0.0f, 2.0f * A::SlideDistance / A::SlideLength));
        up.curve.AddKey(Keyframe(A::SlideLength, 0.0f, 0.0f, 0.0f));
        clip->curves.push_back(std::move(up));
    } else if (state == A::GiveCash) {
        clip->length = A::GiveCashLength;
        scaleCurves(*clip, {{0.0f, 1.0f}, {A::GiveCashLength * 0.4f, 1.12f}, {A::GiveCashLength, 1.0f}});
    } else {
        return nullptr;
    }
    return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> PackContentsAnimation::Controller(const std::string& state) {
    auto clip = clipOf(state);
    if (!clip) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "PackContents";
    AnimatorLayer layer;
    layer.name = "Base Layer";
    AnimatorState idle;
    idle.name = "Idle";
    AnimatorState played;
    played.name = state;
    // The idle state has no clip, so the controller changes nothing until the named state is
    // played.
    played.motion.clip = std::move(clip);
    // Played, it stays at its last pose: the part as laid out.
    layer.states = {idle, played};
    layer.defaultState = "Idle";
    controller->layers.push_back(std::move(layer));
    return controller;
}

void PackContentsAnimation::Play(GameObject* part, const std::string& state) {
    if (!part) return;
    auto controller = Controller(state);
    if (!controller) return;
    auto* animator = part->GetComponent<Animator>();
    if (!animator) animator = part->AddComponent<Animator>();
    animator->SetEnabled(true);
    if (state == Summary || state == AppearInSlot || state == GiveCash) {
        // Clears the offset target that an earlier slide may have left on this animator.
        animator->SetTarget(nullptr);
    } else {
        // The slide moves the part's rectangle from its place as laid out.
        auto* offset = part->GetComponent<SlideOffset>();
        // Bind runs only when the component is new. Binding again during a replay could take a
        // half-slid position for the resting place.
        if (!offset) {
            offset = part->AddComponent<SlideOffset>();
            offset->Bind();
        }
        animator->SetTarget(&offset->target);
    }
    // The target is set before the controller and the controller before Play, so the zero-length
    // step at the end writes the first pose of the right state to the right place.
    animator->SetController(std::move(controller));
    animator->Play(state, 0, 0.0f);
    // The first pose now, so the part is never drawn as it was before.
    animator->Step(0.0f);
}

// Resets all its state, so it can be called again on the same component. Null cards are dropped,
// and the warning and collect button may be null.
void PackSummaryTimeline::Begin(const Parts& parts) {
    cards_.clear();
    for (GameObject* card : parts.cards)
        if (card) {
            card->SetActive(false);
            cards_.emplace_back(card);
        }
    warning_ = parts.warning;
    collect_ = parts.collect;
    if (warning_) warning_->SetActive(false);
    if (collect_) collect_->SetActive(false);
    elapsed_ = 0;
    cardsShown_ = false;
    running_ = true;
    PackContentsAnimation::Play(parts.panel, PackContentsAnimation::Summary);
}

void PackSummaryTimeline::Update() {
    if (!running_) return;
    elapsed_ += Time::deltaTime();
    // The flag makes the reveal happen once, on the first frame at or past 0.5 s, although the
    // time goes on counting afterwards.
    if (!cardsShown_ && elapsed_ >= CardsAfter) showCards();
}

void PackSummaryTimeline::showCards() {
    cardsShown_ = true;
    for (const auto& card : cards_) {
        // The handles are tested again because a part may have been destroyed during the wait.
        if (!card) continue;
        // Made active first, then played: Play writes the clip's first pose, scale 0, at once, so
        // the card does not flash at full size.
        card->SetActive(true);
        PackContentsAnimation::Play(card, PackContentsAnimation::AppearInSlot);
    }
    if (warning_) warning_->SetActive(true);
    if (collect_) {
        collect_->SetActive(true);
        PackContentsAnimation::Play(collect_, PackContentsAnimation::CollectSlideUp);
    }
}

}  // namespace GVX
