#include "match/stadium/Stadium3DScene.h"

#include "match/stadium/MatchTimeOfDay.h"
#include "match/stadium/StadiumCrowd.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cstdint>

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

void Stadium3DScene::AddTimeOfDay(const std::string& sunPath) {
    MatchStadiumScene::AddTimeOfDay(sunPath);
    GameObject* sun = GameObject::Find(sunPath);
    if (!sun) {
        Debug::LogError("Stadium3DScene - no sun \"" + sunPath + "\"");
        timeOfDay_ = nullptr;
        return;
    }
    timeOfDay_ = sun->GetComponent<MatchTimeOfDay>();
    if (!timeOfDay_) timeOfDay_ = sun->AddComponent<MatchTimeOfDay>();
}

void Stadium3DScene::SetWeatherEnabled(bool enabled) {
    MatchStadiumScene::SetWeatherEnabled(enabled);
    if (timeOfDay_) timeOfDay_->weatherEnabled = enabled;
}

void Stadium3DScene::RandomiseTimeOfDay(int homeClubID) {
    MatchStadiumScene::RandomiseTimeOfDay(homeClubID);
    if (timeOfDay_) timeOfDay_->RandomiseTimeOfDay(static_cast<std::int16_t>(homeClubID));
}

void Stadium3DScene::SetWeatherEffectSpeed(float speed) {
    MatchStadiumScene::SetWeatherEffectSpeed(speed);
    if (timeOfDay_) timeOfDay_->SetWeatherEffectSpeed(speed);
}

void Stadium3DScene::SetSun(float pitch, float yaw, float intensity) {
    MatchStadiumScene::SetSun(pitch, yaw, intensity);
    if (GameObject* holder = GameObject::Find("PitchExtras/SunRotationCorrector"))
        holder->transform()->SetLocalEulerAngles(Vector3{pitch, yaw, 0.0f});
    if (timeOfDay_) timeOfDay_->sunLight.intensity = intensity;
}
