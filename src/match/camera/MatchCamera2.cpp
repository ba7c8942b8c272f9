#include "match/camera/MatchCamera2.h"

#include "match/camera/MatchCameraScene.h"
#include "me/flow/cState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

MatchCamera2* MatchCamera2::Instance() {
    if (MatchCamera2* live = instance_.get()) return live;
    instance_ = GameObject::Create("TEST CAMERA")->AddComponent<MatchCamera2>();
    return instance_.get();
}

MatchCamera2::~MatchCamera2() = default;

void MatchCamera2::Awake() {
    if (!instance_) instance_ = this;
}

bool MatchCamera2::IsPointOnPitch(const Vector3& v) {
    return !(v.z > 39.5f || v.x < -52.5f || v.x > 52.5f || v.z < -39.5f);
}

ME::TeamID MatchCamera2::GetOppositionTeam() {
    MatchCameraScene* scene = MatchCameraScene::Current();
    const ME::TeamID user = scene ? scene->UserTeam() : ME::TeamID::HOME;
    return user == ME::TeamID::AWAY ? ME::TeamID::HOME : ME::TeamID::AWAY;
}

bool MatchCamera2::InSecondHalf() const {
    MatchCameraScene* scene = MatchCameraScene::Current();
    if (!scene) return false;
    const ME::PresentationFrame frame = scene->Frame();
    return frame.shown && frame.shown->currentPeriod == 1;
}

Vector3 MatchCamera2::GetOppositionGoaPositionl() const {
    MatchCameraScene* scene = MatchCameraScene::Current();
    if (!scene) return {52.0f, 0.0f, 0.0f};
    return MatchCameraScene::AttackedGoal(scene->Frame(), scene->UserTeam());
}

Vector3 MatchCamera2::GetMyGoalPosition() const { return -GetOppositionGoaPositionl(); }

Vector3 MatchCamera2::GetDirectionToMyGoal() const { return GetMyGoalPosition().normalized(); }

bool MatchCamera2::PlayerGoalIsNegativeX() const { return GetMyGoalPosition().x < 0.0f; }

bool MatchCamera2::IsPosInOwnHalf(const Vector3& pos) const {
    return PlayerGoalIsNegativeX() ? pos.x <= 0.0f : pos.x >= 0.0f;
}

bool MatchCamera2::IsBallInOwnHalf() const {
    MatchCameraScene* scene = MatchCameraScene::Current();
    Transform* ball = scene ? scene->Ball() : nullptr;
    return IsPosInOwnHalf(ball ? ball->position() : Vector3());
}
