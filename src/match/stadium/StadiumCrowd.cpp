/*
 * Fills two material copies, one for each side, with the crowd's texture, mask, colours, action
 * and speed, and hands them to the stand models. A later change reaches stands already dressed,
 * because SetTeam gives them a pointer to their side's material and not a copy. The methods that
 * write to the materials call LoadMaterials first, so they do not depend on Awake having run.
 * SetCrowdCapacity has to come before the generator builds its pieces, which read Capacity() as
 * they are made.
 */
#include "match/stadium/StadiumCrowd.h"

#include "match/stadium/StadiumPieceModel.h"
#include "match/stadium/StadiumResources.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

// The offsets go in steps of 0.25 but do not follow the enum's order: DISAPPOINTED is 0 and takes
// 0.25, SITTING is 1 and takes 0.
float StadiumCrowd::ColumnOffset(Action action) {
    switch (action) {
        case Action::DISAPPOINTED: return 0.25f;
        case Action::SITTING: return 0.0f;
        case Action::STANDING: return 0.5f;
        case Action::CHEERING: return 0.75f;
    }
    return 0.0f;
}

void StadiumCrowd::LoadMaterials() {
    if (materialsLoaded_) return;
    defaultMaterial = StadiumResources::LoadMaterial("ParticleCrowd");
    homeCrowd = std::make_shared<render::Material>(*defaultMaterial);
    awayCrowd = std::make_shared<render::Material>(*defaultMaterial);
    materialsLoaded_ = true;
}

void StadiumCrowd::SetCrowdCapacity(int stadiumCapacity, int stadiumAttendance) {
    // An empty stadium has no crowd rather than a density of infinity.
    capacity_ = stadiumCapacity > 0
                    ? std::clamp(static_cast<float>(stadiumAttendance) / static_cast<float>(stadiumCapacity), 0.0f, 1.0f)
                    : 0.0f;
    LoadMaterials();
    const render::TexturePtr tex = StadiumResources::LoadTexture("Vexo21Crowd/CrowdTex");
    const render::TexturePtr mask = StadiumResources::LoadTexture("Vexo21Crowd/CrowdMask");
    for (const render::MaterialPtr& m : {homeCrowd, awayCrowd}) {
        m->SetTexture("_MainTex", tex);
        m->SetTexture("_MaskTex", mask);
    }
    SetCrowdState(Team::HOME, Action::STANDING);
    SetCrowdState(Team::AWAY, Action::STANDING);
}

void StadiumCrowd::SetCrowdState(Team team, Action newAction) {
    Action& current = team == Team::AWAY ? awayAction_ : homeAction_;
    // Both sides start as SITTING, so the first STANDING request from SetCrowdCapacity is written,
    // and a repeated request costs no material write.
    if (current == newAction) return;
    LoadMaterials();
    const render::Vector4& offset = team == Team::AWAY ? awayOffsetVector : homeOffsetVector;
    // The vector is written as a whole, so y, z and w are passed again from the scene's offset and
    // just x follows the action.
    materialOf(team)->SetVector("ColumnOffset", {ColumnOffset(newAction), offset.y, offset.z, offset.w});
    current = newAction;
}

void StadiumCrowd::SetCrowdColours(Team team, const Color& colour1, const Color& colour2) {
    LoadMaterials();
    const render::MaterialPtr& m = materialOf(team);
    m->SetColor("TeamColour", colour1);
    m->SetColor("TeamColour2", colour2);
    // A side has two colours for three slots, so the second one fills the third slot too.
    m->SetColor("TeamColour3", colour2);
}

void StadiumCrowd::SetCrowdSpeed(float speed) {
    if (speed == crowdSpeed_) return;
    LoadMaterials();
    homeCrowd->SetFloat("_TimeSpeed", speed);
    awayCrowd->SetFloat("_TimeSpeed", speed);
    crowdSpeed_ = speed;
}

void StadiumCrowd::SetTeam(Team team, StadiumPieceModel& pieceModel, bool showCrowd) {
    if (pieceModel.crowd.empty()) return;
    LoadMaterials();
    if (showCrowd) {
        for (StadiumPieceModel::CrowdRenderer& r : pieceModel.crowd) r.material = materialOf(team);
        return;
    }
    for (StadiumPieceModel::CrowdRenderer& r : pieceModel.crowd)
        if (r.object) r.object->SetActive(false);
    if (pieceModel.stewards) pieceModel.stewards->SetActive(false);
}
