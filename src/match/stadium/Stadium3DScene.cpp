/*
 * Passes each request of the match scene controller first to the base class, which notes it, and
 * then to the scene component that carries it out. FindStadiumController and AddTimeOfDay look
 * those components up and keep plain pointers to them. The other calls forward through these
 * pointers and skip the forwarding while one is null, so the two lookups have to come first.
 * Weather must also be switched on or off before RandomiseTimeOfDay, which reads the flag once.
 */
#include "match/stadium/Stadium3DScene.h"

#include "match/stadium/MatchBillboardController.h"
#include "match/stadium/MatchLighting.h"
#include "match/stadium/MatchTimeOfDay.h"
#include "match/stadium/StadiumCrowd.h"
#include "match/stadium/StadiumGenerator.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cstdint>

bool Stadium3DScene::FindStadiumController(const std::string& under) {
    MatchStadiumScene::FindStadiumController(under);
    GameObject* root = GameObject::Find(under);
    generator_ = root ? root->GetComponentInChildren<StadiumGenerator>(true) : nullptr;
    // The crowd on the generator's own object is preferred, and any other under the root is the
    // fallback. A missing crowd is logged but does not make the result false.
    crowd_ = generator_ ? generator_->GetComponent<StadiumCrowd>() : nullptr;
    if (!crowd_ && root) crowd_ = root->GetComponentInChildren<StadiumCrowd>(true);
    if (!generator_) Debug::LogError("Stadium3DScene - no stadium generator under \"" + under + "\"");
    if (!crowd_) Debug::LogError("Stadium3DScene - no stadium crowd under \"" + under + "\"");
    return generator_ != nullptr;
}

void Stadium3DScene::GenerateStadium(const std::vector<Piece>& pieces, int grassCutID,
                                     const std::array<Color, 4>& kitColours, bool showCrowd, bool forceRegenerate) {
    MatchStadiumScene::GenerateStadium(pieces, grassCutID, kitColours, showCrowd, forceRegenerate);
    // Without a generator the request stays a note in the base class, and neither the reflections
    // nor the boards are touched.
    if (!generator_) return;
    std::vector<StadiumPiece> stands;
    stands.reserve(pieces.size());
    for (const Piece& p : pieces) {
        // The location is cast by number, so the seam's piece positions and StadiumPos have to
        // keep the same numbering.
        StadiumPiece s(static_cast<StadiumPos>(p.location), p.level);
        s.leftCap = p.leftCap;
        s.rightCap = p.rightCap;
        s.isCorner = p.isCorner;
        s.underConstruction = p.underConstruction;
        s.roofType = p.roofType;
        stands.push_back(s);
    }
    generator_->GenerateStadium(std::move(stands), grassCutID, kitColours[0], kitColours[1], kitColours[2],
                                kitColours[3], showCrowd, forceRegenerate);
    // The probe is rendered after the stands are generated, or it would show the stadium as it was
    // before. The instance is set in MatchLighting's Start, so a stadium generated earlier than
    // that gets no render here.
    if (MatchLighting::instance) MatchLighting::instance->CreateStadiumReflections();
    if (MatchBillboardController::instance) MatchBillboardController::instance->SetupBillboards();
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
    // Both casts go by number as well: a new or moved entry in one Action enum needs the same
    // change in the other.
    crowd_->SetCrowdState(StadiumCrowd::Team::HOME, static_cast<StadiumCrowd::Action>(home));
    crowd_->SetCrowdState(StadiumCrowd::Team::AWAY, static_cast<StadiumCrowd::Action>(away));
}

void Stadium3DScene::AddTimeOfDay(const std::string& sunPath) {
    MatchStadiumScene::AddTimeOfDay(sunPath);
    GameObject* sun = GameObject::Find(sunPath);
    if (!sun) {
        Debug::LogError("Stadium3DScene - no sun \"" + sunPath + "\"");
        // Clearing the pointer keeps later weather calls from reaching the sun of an earlier
        // lookup.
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
    // This replaces the intensity that a daytime RandomiseTimeOfDay put on the light, so the later
    // of the two calls decides. The holder is turned even when there is no time of day.
    if (timeOfDay_) timeOfDay_->sunLight.intensity = intensity;
}
