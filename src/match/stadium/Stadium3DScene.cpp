#include "match/stadium/Stadium3DScene.h"

#include "match/stadium/StadiumCrowd.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

bool Stadium3DScene::FindStadiumController(const std::string& under) {
    MatchStadiumScene::FindStadiumController(under);
    GameObject* root = GameObject::Find(under);
    crowd_ = root ? root->GetComponentInChildren<StadiumCrowd>(true) : nullptr;
    if (!crowd_) Debug::LogError("Stadium3DScene - no stadium crowd under \"" + under + "\"");
    return crowd_ != nullptr;
}

void Stadium3DScene::LoadCrowdMaterials() {
    MatchStadiumScene::LoadCrowdMaterials();
    if (crowd_) crowd_->LoadMaterials();
}

void Stadium3DScene::SetCrowdCapacity(int capacity, int attendance) {
    MatchStadiumScene::SetCrowdCapacity(capacity, attendance);
    if (crowd_) crowd_->SetCrowdCapacity(capacity, attendance);
}

void Stadium3DScene::SetCrowdSpeed(float speed) {
    MatchStadiumScene::SetCrowdSpeed(speed);
    if (crowd_) crowd_->SetCrowdSpeed(speed);
}

void Stadium3DScene::SetCrowdActions(ME::MatchCrowd::Action home, ME::MatchCrowd::Action away) {
    MatchStadiumScene::SetCrowdActions(home, away);
    if (!crowd_) return;
    crowd_->SetCrowdState(StadiumCrowd::Team::HOME, static_cast<StadiumCrowd::Action>(home));
    crowd_->SetCrowdState(StadiumCrowd::Team::AWAY, static_cast<StadiumCrowd::Action>(away));
}
