/*
 * Answers the cameras' queries by reading the match scene controller afresh on each call, so no
 * answer is kept between frames. The controller handle is tested before use; without it the
 * answers are an empty frame, false or a null transform. The user's side comes from the match day
 * instead and needs no controller. Callers have to test the transforms they get for null.
 */
#include "match/camera/MatchSceneCameraScene.h"

#include "match/day/MatchdayContext.h"
#include "match/scene/MatchSceneController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

MatchSceneCameraScene::MatchSceneCameraScene(ME::MatchSceneController* controller) : controller_(controller) {}

ME::PresentationFrame MatchSceneCameraScene::Frame() const {
    return controller_ ? controller_->Frame() : ME::PresentationFrame{};
}

bool MatchSceneCameraScene::TacticsOpen() const { return controller_ && controller_->tacticsOpen(); }

bool MatchSceneCameraScene::Started() const { return controller_ && controller_->started(); }

bool MatchSceneCameraScene::MatchOutroStarted() const { return controller_ && controller_->IsMatchOver(); }

Transform* MatchSceneCameraScene::Ball() const {
    const ME::MatchSceneVisuals* v = controller_ ? controller_->visuals() : nullptr;
    return v && v->ball() ? v->ball()->transform() : nullptr;
}

Transform* MatchSceneCameraScene::BallVisual() const {
    const ME::MatchSceneVisuals* v = controller_ ? controller_->visuals() : nullptr;
    return v && v->ballVisual() ? v->ballVisual()->transform() : nullptr;
}

ME::TeamID MatchSceneCameraScene::UserTeam() const { return ME::MatchdayContext::instance().GetUserTeamID(); }

// The cut-scenes are tested apart from the controller, so a controller without them reads as not
// playing.
bool MatchSceneCameraScene::CutScenePlaying() const {
    return controller_ && controller_->cutScenes && controller_->cutScenes->IsPlaying();
}

void MatchSceneCameraScene::StopCutScene() {
    if (controller_ && controller_->cutScenes) controller_->cutScenes->Stop();
}

// Starts from the base class's list and replaces a position only where the visuals hold a model
// with an object for that number and side. A player without one keeps the base position and stays
// in the list.
std::vector<MatchCameraScene::PlayerOnDisplay> MatchSceneCameraScene::Players(ME::TeamID side) const {
    std::vector<PlayerOnDisplay> out = MatchCameraScene::Players(side);
    const ME::MatchSceneVisuals* v = controller_ ? controller_->visuals() : nullptr;
    if (!v) return out;
    for (PlayerOnDisplay& p : out)
        if (const ME::MatchSceneVisuals::PersonVisual* model = v->GetPlayerVisual(p.number, side == ME::TeamID::HOME);
            model && model->object)
            p.position = model->object->transform()->position();
    return out;
}

Transform* MatchSceneCameraScene::BallAhead() const {
    const ME::MatchCameraDirector* d = controller_ ? controller_->cameraDirector() : nullptr;
    return d && d->ballAhead() ? d->ballAhead()->transform() : nullptr;
}

Transform* MatchSceneCameraScene::LookTarget() const {
    const ME::MatchCameraDirector* d = controller_ ? controller_->cameraDirector() : nullptr;
    // The director's target is a name, looked up on every call; an empty name or one that no
    // object bears gives null.
    if (!d || d->lookTarget().empty()) return nullptr;
    GameObject* g = GameObject::Find(d->lookTarget());
    return g ? g->transform() : nullptr;
}

bool MatchSceneCameraScene::PriorityTarget() const {
    const ME::MatchCameraDirector* d = controller_ ? controller_->cameraDirector() : nullptr;
    return d && d->priorityTarget();
}
