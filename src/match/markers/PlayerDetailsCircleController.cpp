/*
 * Feeds the marker's sprites, texts and lines from outside calls, and steps the name label's fade
 * once a frame. Update calls UpdateNameLabel, which turns showName, the name setting and the
 * elapsed time into one alpha; applyAlpha spreads that alpha over label and arrow and has
 * SetNameVisible switch the components. durationShown and currentAlpha carry the fade from frame
 * to frame. A name must be set first, because an empty nameText ends the step at once.
 */
#include "match/markers/PlayerDetailsCircleController.h"

#include "match/markers/CamFacingBillboard.h"
#include "match/markers/NumberText.h"
#include "match/scene/MatchDebugPoints.h"
#include "me/geometry/v3d.h"
#include "me/player/cPlayer.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/render/Matrix4x4.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace {

void SetActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* go = object.get()) go->SetActive(active);
}

// The parent object of a part (the bar or text with its frame).
void SetParentActive(Component* part, bool active) {
    if (!part) return;
    // A part without a parent is switched itself.
    Transform* parent = part->transform()->parent();
    (parent ? parent->gameObject() : part->gameObject())->SetActive(active);
}

}  // namespace

// False when no scene hook is installed or the hook reports no match scene, so editor-only parts
// stay untouched there.
bool PlayerDetailsCircleController::inMatchEditor() const {
    if (!nameScene) return false;
    const std::optional<NameScene> scene = nameScene();
    return scene && scene->inMatchEditor;
}

void PlayerDetailsCircleController::Start() {
    SetActive(overheadCanvas, false);
    SetActive(inControlVisual, false);
}

void PlayerDetailsCircleController::SetName(const std::string& name) {
    // Emptying nameText is what keeps UpdateNameLabel from running the fade for this person.
    if (name == NO_LABEL_SURNAME) {
        if (ui::Text* t = nameText.get()) t->text.clear();
        if (ui::Text* t = nameText2D.get()) t->text.clear();
        return;
    }
    for (ui::Text* t : {nameText.get(), nameText2D.get(), inControlText.get()})
        if (t) t->text = name;
    // Forced, because nameVisible starts false and an unforced call would return before switching
    // the components off.
    SetNameVisible(false, true);
}

void PlayerDetailsCircleController::SetColour(const Color& colour) {
    feetCircle.color = colour;
    // The arrow keeps its own alpha, which belongs to the name fade; taking the colour's alpha
    // would make the arrow jump into view.
    inControlArrow.color = {colour.r, colour.g, colour.b, inControlArrow.color.a};
    inControlArrowColour = inControlArrow.color;
}

void PlayerDetailsCircleController::SetNameVisible(bool visible, bool forceSet) {
    if (!forceSet && visible == nameVisible) return;
    nameVisible = visible;
    if (ui::Text* t = inControlText.get()) t->SetEnabled(visible);
    if (ui::Text* t = nameText2D.get()) t->SetEnabled(visible);
    if (CamFacingBillboard* b = inControlBillboard.get()) b->SetVisible(visible);
}

void PlayerDetailsCircleController::SetFitnessVisible(bool visible) {
    if (visible == fitnessVisible) return;
    fitnessVisible = visible;
    SetParentActive(longTermFitnessFill.get(), visible);
    if (inMatchEditor()) SetParentActive(shortTermFitnessFill.get(), visible);
}

void PlayerDetailsCircleController::SetFitness(float longTerm, float shortTerm) {
    if (ui::Image* fill = longTermFitnessFill.get()) fill->SetFillAmount(std::clamp(longTerm, 0.0f, 1.0f));
    if (ui::Image* fill = shortTermFitnessFill.get(); fill && inMatchEditor())
        fill->SetFillAmount(std::clamp(shortTerm, 0.0f, 1.0f));
}

void PlayerDetailsCircleController::SetThreatVisible(bool visible) {
    if (visible == threatVisible) return;
    threatVisible = visible;
    SetParentActive(threatText.get(), visible);
}

void PlayerDetailsCircleController::SetThreat(float value) {
    if (ui::Text* t = threatText.get()) t->text = ShortestNumberText(value);
}

void PlayerDetailsCircleController::DrawRun(const RunData& runData) {
    currentRunVisual.positions = runData.currentPoints;
    // Only the two ends of the gradient reach the line, so colours keyed between them do not show.
    runVisual.startColor = runData.gradient.Evaluate(0.0f);
    runVisual.endColor = runData.gradient.Evaluate(1.0f);
    runVisual.positions = runData.plannedPoints;
}

void PlayerDetailsCircleController::HideRun() {
    runVisual.positions.clear();
    currentRunVisual.positions.clear();
}

void PlayerDetailsCircleController::drawLine(render::LineRenderer& line, const std::array<Gradient, 2>& palette,
                                             const Vector3& from, bool independent) const {
    const Gradient& g = palette[independent ? 1 : 0];
    line.startColor = g.Evaluate(0.0f);
    line.endColor = g.Evaluate(1.0f);
    // The end point is the marker's position at this moment, so the line must be drawn again when
    // the player moves.
    line.positions = {from + floorOffset, transform()->position() + floorOffset};
}

void PlayerDetailsCircleController::DrawFormationLine(const Vector3& formationPos, bool independent) {
    drawLine(formationLine, formationLinePalette, formationPos, independent);
}

void PlayerDetailsCircleController::DrawFormationLineTemp(const Vector3& formationPos, bool independent) {
    drawLine(formationLineTemp, formationLineTempPalette, formationPos, independent);
}

void PlayerDetailsCircleController::ShowFormationZone(render::MeshPtr formationZoneMesh,
                                                      const Vector3& formationZonePosition) {
    formationZone.mesh = std::move(formationZoneMesh);
    formationZone.localToWorld = render::Matrix4x4::Translate(formationZonePosition + floorOffset);
    formationZone.enabled = true;
    // The zone shows without debug points; only the extra marker needs them. Scene z becomes pitch
    // y with its sign turned: scene (10, 0, 5) gives pitch (10, -5) before the noise.
    if (!debugPoints) return;
    // The point on the pitch (x along, y across), shifted by the player's noise.
    const ME::Ref<ME::v3d> at = ME::makeRef<ME::v3d>(formationZonePosition.x, -formationZonePosition.z, 0.0f);
    if (associatedPlayer) {
        at->vx += associatedPlayer->formationNoise.x;
        at->vy += associatedPlayer->formationNoise.y;
    }
    GameObject* point = debugPoints->DrawDebugPoint(MatchDebugSettings::pitchDebugPoint(at.get()), false);
    if (!point) return;
    point->transform()->SetLocalScale({0.15f, 0.4f, 0.15f});
    Handle<GameObject> doomed = point;
    // The handle is a parameter, not a capture: a coroutine copies its parameters into its own
    // frame, while captures would die with this temporary lambda before the 5 s are over.
    StartCoroutine([](Handle<GameObject> p) -> Routine {
        co_await WaitForSeconds{5.0f};
        Object::Destroy(p.get());
    }(doomed));
}

void PlayerDetailsCircleController::Select() {
    if (ClipAnimation* a = selectedAnimation.get()) a->Play();
}

// The one place where a fade step writes its alpha, so the canvas group, arrow, text and stored
// colours stay equal. At alpha 0 the components are switched off as well.
void PlayerDetailsCircleController::applyAlpha(float alpha) {
    currentAlpha = alpha;
    if (ui::CanvasGroup* g = nameCanvas2D.get()) g->alpha = alpha;
    inControlArrow.color.a = alpha;
    inControlArrowColour.a = alpha;
    inControlTextColour.a = alpha;
    if (ui::Text* t = inControlText.get()) t->color.a = alpha;
    SetNameVisible(alpha > 0.0f);
}

void PlayerDetailsCircleController::UpdateNameLabel(float dt) {
    const ui::Text* name = nameText.get();
    if (!name || name->text.empty()) return;
    // True only on the frame where showName differs from the last step. It is worked out before
    // the setting is looked at, so prevShowName stays current while the setting overrides the
    // fade.
    transition = showName != prevShowName;
    prevShowName = showName;

    const std::optional<NameScene> scene = nameScene ? nameScene() : std::nullopt;
    if (scene && !scene->inMatchEditor) {
        if (scene->showPlayerNames <= 0) {
            SetNameVisible(false);
            currentAlpha = 0.0f;
            if (ui::CanvasGroup* g = nameCanvas2D.get()) g->alpha = 0.0f;
            inControlArrow.color.a = inControlArrowColour.a = inControlTextColour.a = 0.0f;
            if (ui::Text* t = inControlText.get()) t->color.a = 0.0f;
            return;
        }
        if (scene->showPlayerNames >= 2) {
            SetNameVisible(true);
            // Both flags are set, so that when the setting returns to 1 and the name is not
            // wanted, the next step sees a transition and gives the usual hold and fade out.
            showName = prevShowName = true;
            durationShown = 1.0f;
            if (currentAlpha != 1.0f) applyAlpha(1.0f);
            return;
        }
    }

    const float alpha = currentAlpha;
    if (showName) {
        // One counter serves both directions: up to 1.0 when showing, down from 2.5 when hiding. A
        // value above 1.0 here is left from a hold, where alpha is already 1.
        if (durationShown >= 1.0f) {
            if (alpha != 1.0f) applyAlpha(1.0f);
            return;
        }
        // On an interrupted fade out the counter is set to match the alpha reached. At alpha 0.4
        // it becomes 0.7; a step of 0.1 s makes it 0.8, and alpha goes on to 0.6.
        fading = alpha > 0.0f && alpha < 1.0f;
        // Shown again while still fully shown: it stays so.
        if (transition && (fading || alpha >= 1.0f)) durationShown = alpha * 0.5f + 0.5f;
        durationShown = std::min(durationShown + dt, 1.0f);
        // The first half of the second is the delay, the second half the fade: 0.3 gives alpha 0,
        // 0.75 gives 0.5.
        applyAlpha(durationShown < 0.5f ? 0.0f : (durationShown - 0.5f) * 2.0f);
        return;
    }
    if (durationShown <= 0.0f) {
        if (alpha != 0.0f) applyAlpha(0.0f);
        return;
    }
    fading = alpha > 0.0f && alpha < 1.0f;
    // At full alpha the counter starts at 2.5, so alpha holds at 1 until 0.5 is left, 2 s later. A
    // fade in broken off at alpha 0.6 starts at 0.3 instead, which is the same alpha on the way
    // down.
    if (transition) {
        if (alpha >= 1.0f)
            durationShown = hideTotalTime;
        else  // fading, or not yet shown at all (alpha 0: nothing to hold)
            durationShown = alpha * 0.5f;
    }
    durationShown = std::max(durationShown - dt, 0.0f);
    applyAlpha(durationShown > 0.5f ? 1.0f : durationShown * 2.0f);
}

// The lower bound keeps the counter moving on a frame whose delta time is zero.
void PlayerDetailsCircleController::Update() { UpdateNameLabel(std::max(Time::deltaTime(), 0.0001f)); }
