/*
 * Records what is asked of the cameras: most calls append their argument to a list in call order,
 * quitting and hiding the panel each add to a counter, and the editor mode keeps just its latest
 * value.
 */
#include "match/scene/MatchCameraRig.h"

namespace ME {

void MatchCameraRig::AwakenCameras(int cameraMode) { awakenings_.push_back(cameraMode); }

void MatchCameraRig::SignalMatchQuitting() { ++quittings_; }

void MatchCameraRig::SetCameraBehaviour(const Request& request) { requests_.push_back(request); }

void MatchCameraRig::PlayWipe(int variant) { wipes_.push_back(variant); }

void MatchCameraRig::SwitchToCamera(int type) { switches_.push_back(type); }

void MatchCameraRig::SetEditorMode(bool on) { editorMode_ = on; }

void MatchCameraRig::SetCameraSideRoofShown(bool shown) { roofSwitches_.push_back(shown); }

void MatchCameraRig::HideOverviewPanel() { ++overviewPanelHides_; }

void MatchCameraRig::StartWipeAfterDelay(float delay) { restartWipes_.push_back(delay); }

}  // namespace ME
