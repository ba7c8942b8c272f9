/*
 * Chooses, shows and records one kick lesson per pause. Show asks GetStage for a stage and passes
 * it to ShowStage, which sets currentStage, fills the dialog and places the arrows. StageCompleted
 * then adds that stage to the stagesComplete mask, stores the mask and hides everything, while
 * StageFailed only hides. Choosing has a side effect: nearTest may move the kick's end while
 * GetStage is still deciding.
 */
#include "match/tutorial/SwipeKickTutorial.h"

#include "app/core/Translation.h"
#include "match/touch/BounceArrowController.h"
#include "match/touch/SwipeKickInputController.h"
#include "match/touch/SwipeKickUtil.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/player/cPlayer.h"
#include "platform/Preferences.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <memory>
#include <string>

namespace GVX {

namespace {

using Type = ME::eInteractionType;

Vector3 flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

// The text component of the object at the child path; none when it is missing.
ui::Text* textAt(GameObject* root, std::initializer_list<int> path) {
    Transform* t = root ? root->transform() : nullptr;
    for (int i : path) t = t ? t->GetChild(i) : nullptr;
    return t ? t->gameObject()->GetComponent<ui::Text>() : nullptr;
}

}  // namespace

SwipeKickTutorial::SwipeKickTutorial() {
    // The index is the stage's bit number, as returned by StageToIndex, so entry 3 belongs to the
    // stage with value 8.
    for (std::size_t i = 0; i < Titles.size(); ++i) {
        Titles[i] = Translation::GetText("gvx-kicktut-title-" + std::to_string(i));
        Descriptions[i] = Translation::GetText("gvx-kicktut-desc-" + std::to_string(i));
    }
}

// While it exists the swipe input asks it (not the headless default) about stages.
void SwipeKickTutorial::Awake() { KickTutorialGate::Install(std::shared_ptr<KickTutorialGate>(std::shared_ptr<void>(), this)); }

void SwipeKickTutorial::Start() { Load(); }

void SwipeKickTutorial::OnDestroy() {
    // The installed pointer does not own this component, so the gate must let go of it before the
    // component is gone. The identity test leaves a different gate installed since then in place.
    if (&KickTutorialGate::Current() == this) KickTutorialGate::Install(nullptr);
}

// ---- stored progress ----

void SwipeKickTutorial::Load() {
    if (Preferences::HasKey(PROGRESS_KEY)) stagesComplete = Preferences::GetInt(PROGRESS_KEY);
}

void SwipeKickTutorial::Save() const { Preferences::SetInt(PROGRESS_KEY, stagesComplete); }

void SwipeKickTutorial::ResetTutorial() { Preferences::SetInt(PROGRESS_KEY, 0); }

void SwipeKickTutorial::CompleteTutorial() { Preferences::SetInt(PROGRESS_KEY, static_cast<std::int32_t>(eStage::AllStages)); }

bool SwipeKickTutorial::IsStageComplete(eStage stage) const {
    const auto bits = static_cast<std::int32_t>(stage);
    // Every bit must be present, while complete() accepts any shared one: with a mask of 5, a
    // value of 6 gives 5 & 6 = 4 and fails here. Zero would pass the subset test, hence the first
    // check.
    return bits != 0 && (stagesComplete & bits) == bits;
}

int SwipeKickTutorial::StageToIndex(eStage stage) {
    const auto bits = static_cast<std::int32_t>(stage);
    // Only an exact single bit matches: 8 gives 3, while 0 or a combined value such as 3 ends at
    // 0, which is still a valid index into the titles.
    for (int i = 0; i < 6; ++i)
        if (bits == (1 << i)) return i;
    return 0;
}

// ---- choosing a stage ----

bool SwipeKickTutorial::nearTest(ME::TeamID team, const Vector3& end) const {
    if (SwipeKickUtil::IsPointInSwipeArea(end, team)) return true;
    // The end is outside the swipe area, so a team-mate inside it becomes the new end. A true
    // result can therefore mean that the kick was redirected.
    const std::optional<Vector3> mate = SwipeKickUtil::GetClosestPlayerDistanceToPointWithinSwipeArea(team, end);
    if (!mate) return false;
    if (SwipeKickInputController* input = SwipeKickInputController::Instance()) input->ChangeInteractionEndPosition(*mate);
    return true;
}

KickTutorialGate::eStage SwipeKickTutorial::GetStage(ME::InteractionPause& pause) {
    if (SwipeKickUtil::IsSpecialEngineState(pause.engineState)) return eStage::None;
    const Type type = pause.beforePauseInteractionType;
    if (type == Type::Shot || type == Type::Penalty) {
        if (!complete(eStage::Shot)) return eStage::Shot;
        return complete(eStage::AdjustCamera) ? eStage::None : eStage::AdjustCamera;
    }
    if (type == Type::Dribble && !complete(eStage::Dribble)) return eStage::Dribble;
    const ME::TeamID team = pause.chain ? pause.chain->team : ME::TeamID::HOME;
    const Vector3 end = pause.endPosition ? flat(SwipeKickUtil::PitchToScene(*pause.endPosition)) : Vector3{};
    // nearTest comes last so that its side effect is skipped when the distance or the progress
    // already rules the stage out. An end 8 or more from the closest player qualifies; one at 7.9
    // goes on to the tap and drag-onto stages.
    if (SwipeKickUtil::GetClosestPlayerDistanceToPoint(team, end) >= 8.0f && !complete(eStage::PassDragNear) &&
        nearTest(team, end))
        return eStage::PassDragNear;
    if (!complete(eStage::PassTap) && nearTest(team, end)) return eStage::PassTap;
    if (!complete(eStage::PassDragOnto) && nearTest(team, end)) return eStage::PassDragOnto;
    const eStage camera = complete(eStage::AdjustCamera) ? eStage::None : eStage::AdjustCamera;
    // Reached when no pass stage was chosen. Goal kicks and corners skip the dribble lesson, as
    // does a user who has completed it.
    if (type == Type::GoalKick || type == Type::Corner || complete(eStage::Dribble)) return camera;
    return SwipeKickUtil::IsPointInSwipeArea(end, team) ? eStage::Dribble : camera;
}

KickTutorialGate::eStage SwipeKickTutorial::GetStageServer(ME::eInteractionType type, ME::TeamID /*team*/,
                                                          const Vector3& /*position*/, const Vector3& /*endPosition*/,
                                                          int engineState, std::int32_t progress) {
    auto done = [progress](eStage s) { return (progress & static_cast<std::int32_t>(s)) != 0; };
    if (SwipeKickUtil::IsSpecialEngineState(engineState)) return eStage::None;
    if (type == Type::Shot || type == Type::Penalty) {
        if (!done(eStage::Shot)) return eStage::Shot;
        return done(eStage::AdjustCamera) ? eStage::None : eStage::AdjustCamera;
    }
    if (type == Type::Dribble && !done(eStage::Dribble)) return eStage::Dribble;
    // No positions are checked here, so the pass stages come in a fixed order: with only
    // PassDragNear done, a pass gets PassTap.
    for (eStage s : {eStage::PassDragNear, eStage::PassTap, eStage::PassDragOnto})
        if (!done(s)) return s;
    if (done(eStage::Dribble)) return done(eStage::AdjustCamera) ? eStage::None : eStage::AdjustCamera;
    // Unlike GetStage, a goal kick or corner with the dribble still open gets None here, not the
    // camera stage.
    return type == Type::GoalKick || type == Type::Corner ? eStage::None : eStage::Dribble;
}

// ---- showing and hiding ----

void SwipeKickTutorial::Show(ME::InteractionPause& pause, const Vector3& ballScene) {
    const eStage stage = GetStage(pause);
    if (stage != eStage::None) ShowStage(pause, stage, ballScene);
}

GameObject* SwipeKickTutorial::makeUnderOverlay(const Handle<GameObject>& prefab) {
    if (!prefab) return nullptr;
    GameObject* made = Object::Instantiate(prefab.get());
    if (!made) return nullptr;
    if (GameObject* canvas = GameObject::Find(OVERLAY_CANVAS)) made->transform()->SetParent(canvas->transform());
    return made;
}

void SwipeKickTutorial::ShowStage(ME::InteractionPause& pause, eStage stage, const Vector3& ball) {
    if (IsStageComplete(stage)) return;
    currentStage = stage;
    if (!PopupDlg) PopupDlg = makeUnderOverlay(PopupDlgPrefab);
    if (PopupDlg) {
        PopupDlg->SetActive(true);
        if (ui::Text* title = textAt(PopupDlg.get(), {0, 0})) title->text = GetLocaleTitle(stage);
        if (ui::Text* description = textAt(PopupDlg.get(), {1, 0, 0})) description->text = GetLocaleDescription(stage);
    }
    const Vector3 end = pause.endPosition ? flat(SwipeKickUtil::PitchToScene(*pause.endPosition)) : Vector3{};
    // The end itself is the fallback when no player or no model is found, so the arrows still have
    // a target.
    Vector3 player = end;
    if (const ME::cPlayer* nearest = SwipeKickUtil::GetClosestPlayerToPoint(pause, end)) {
        if (GameObject* model = SwipeKickUtil::PlayerObjectOf(*nearest)) player = model->transform()->position();
    }
    // bounceArrowAt adds another 1.5, so over a player at height 0 the bouncing arrow sits at 3.0.
    const Vector3 lift{0.0f, 1.5f, 0.0f};
    switch (stage) {
        case eStage::PassTap: bounceArrowAt(player + lift); break;
        case eStage::PassDragOnto:
            bounceArrowAt(player + lift);
            dragArrow(ball, player + lift);
            break;
        case eStage::PassDragNear:
        case eStage::Shot:
            bounceArrowAt(end);
            dragArrow(ball, end);
            break;
        case eStage::AdjustCamera:
            if (!CameraArrows) CameraArrows = makeUnderOverlay(CameraArrowsPrefab);
            if (CameraArrows) CameraArrows->SetActive(true);
            // This stage counts as complete once shown, but only in memory; the bit reaches the
            // preference with the next Save.
            stagesComplete |= static_cast<std::int32_t>(eStage::AdjustCamera);
            break;
        case eStage::Dribble: bounceArrowAt(ball + (end - ball).normalized() * 2.0f); break;
        default: break;
    }
}

void SwipeKickTutorial::bounceArrowAt(const Vector3& q) {
    GameObject* arrow = ArrowObjects[static_cast<std::size_t>(eArrows::Down)].get();
    if (!arrow) return;
    arrow->SetActive(true);
    arrow->transform()->SetPosition(q + Vector3{0.0f, 1.5f, 0.0f});
    if (auto* bounce = arrow->GetComponent<BounceArrowController>()) bounce->YPos = q.y + 1.5f;
}

void SwipeKickTutorial::dragArrow(const Vector3& from, const Vector3& to) {
    GameObject* arrow = ArrowObjects[static_cast<std::size_t>(eArrows::Drag)].get();
    if (!arrow) return;
    const float length = (to - from).magnitude();
    arrow->SetActive(true);
    // For ends (0, 0, 0) and (0, 0, 10) the arrow is centred on (0, 0.01, 5), gets a z scale of
    // 1.0 and a texture tiling of 5.
    arrow->transform()->SetPosition((from + to) * 0.5f + Vector3{0.0f, 0.01f, 0.0f});
    arrow->transform()->LookAt(Vector3{to.x, 0.01f, to.z}, Vector3{0.0f, 1.0f, 0.0f});
    arrow->transform()->SetLocalScale(Vector3{0.03f, 1.0f, 0.1f * length});
    // In the default rounding mode halves go to the even number, so a length of 5 gives 2.5 and
    // then 2.
    DragArrowTextureScale = Vector2{1.0f, std::nearbyint(0.5f * length)};
}

void SwipeKickTutorial::Hide() {
    currentStage = eStage::None;
    // The objects are switched off rather than destroyed, so the next ShowStage reuses them.
    if (PopupDlg) PopupDlg->SetActive(false);
    for (const Handle<GameObject>& arrow : ArrowObjects)
        if (arrow) arrow->SetActive(false);
    if (CameraArrows) CameraArrows->SetActive(false);
}

void SwipeKickTutorial::StageCompleted() {
    if (currentStage == eStage::None) return;
    // This has to run before Hide, which resets currentStage to None.
    stagesComplete |= static_cast<std::int32_t>(currentStage);
    Save();
    Hide();
}

void SwipeKickTutorial::StageFailed() {
    if (currentStage != eStage::None) Hide();
}

bool SwipeKickTutorial::IsPassAllowed() const {
    // Shot and Dribble are left out, so the result is false while either is being taught.
    return currentStage == eStage::None || currentStage == eStage::PassTap || currentStage == eStage::PassDragOnto ||
           currentStage == eStage::PassDragNear || currentStage == eStage::AdjustCamera;
}

}  // namespace GVX
