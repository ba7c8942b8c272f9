/*
 * Ties a panel of sliders and buttons to static tuning values. Awake loads the sliders from the
 * values and Update copies them back, so a slider's value written elsewhere lasts only until the
 * next Update. The three flags work the other way: a click flips the static flag, and Update only
 * colours the button from it.
 */
#include "match/camera/CameraOptionsDebug.h"

#include "platform/scene/Object.h"

namespace {
const Color GREEN{0, 1, 0, 1};
const Color RED{1, 0, 0, 1};
}  // namespace

void CameraOptionsDebug::DebugSlider::Init(const std::string& text, float min, float max, float current) {
    label = text;
    minValue = min;
    maxValue = max;
    // Other start values are taken as given, without clamping to the range.
    Value = current == -1.0f ? min : current;
}

CameraOptionsDebug* CameraOptionsDebug::Instance() {
    // While the handle is empty, every call searches the scene again.
    if (!instance_) instance_ = FindObjectOfType<CameraOptionsDebug>(true);
    return instance_.get();
}

std::array<CameraOptionsDebug::DebugSlider*, 8> CameraOptionsDebug::sliders() {
    // SetDisplayUI reaches the sliders through this list, so one left out would not be shown or
    // hidden with the rest.
    return {&CameraHeight, &CameraDistFromPlayer, &CornerHeight, &CornerDistanceFromLine,
            &MagnetToYourGoalDist, &ShotZoom, &OppPossessionOffset, &ShotHeightFromPlayer};
}

void CameraOptionsDebug::Awake() {
    DisplayUI.onClick = [this] { SetDisplayUI(); };
    FocusOnGoalButton.onClick = [] { FocusOnGoal = !FocusOnGoal; };
    AvoidFlipButton.onClick = [] { AvoidFlip = !AvoidFlip; };
    HoverOverGoalButton.onClick = [] { HoverOverGoal = !HoverOverGoal; };
    // The sliders must be loaded before the first Update, which would otherwise write their
    // initial 0 over the defaults.
    CameraHeight.Init("Camera height", 5, 20, CameraHeightVal);
    CameraDistFromPlayer.Init("Camera dist from player", 10, 30, CameraDistFromPlayerVal);
    CornerHeight.Init("Corner Camera Height", 15, 25, CornerHeightVal);
    CornerDistanceFromLine.Init("Corner dist from line: ", -30, -18, CornerDistanceFromLineVal);
    MagnetToYourGoalDist.Init("Stick to your goal dist:", 25, 55, MagnetToYourGoalDistVal);
    ShotZoom.Init("Shot Dist From Player:", 5, 20, ShotZoomVal);
    OppPossessionOffset.Init("Opposition dist offset: ", 0, 15, OppPossessionOffsetVal);
    ShotHeightFromPlayer.Init("Shot height from player: ", 5, 15, ShotHeightFromPlayerVal);
}

void CameraOptionsDebug::SetDisplayUI() {
    displayUI = !displayUI;
    FocusOnGoalButton.shown = AvoidFlipButton.shown = HoverOverGoalButton.shown = displayUI;
    for (DebugSlider* s : sliders()) s->shown = displayUI;
}

void CameraOptionsDebug::Update() {
    FocusOnGoalButton.image = FocusOnGoal ? GREEN : RED;
    AvoidFlipButton.image = AvoidFlip ? GREEN : RED;
    HoverOverGoalButton.image = HoverOverGoal ? GREEN : RED;
    CameraHeightVal = CameraHeight.Value;
    CameraDistFromPlayerVal = CameraDistFromPlayer.Value;
    CornerHeightVal = CornerHeight.Value;
    CornerDistanceFromLineVal = CornerDistanceFromLine.Value;
    MagnetToYourGoalDistVal = MagnetToYourGoalDist.Value;
    ShotZoomVal = ShotZoom.Value;
    OppPossessionOffsetVal = OppPossessionOffset.Value;
    ShotHeightFromPlayerVal = ShotHeightFromPlayer.Value;
}
