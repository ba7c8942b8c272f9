/*
 * Turns a fixture player into a generation record, scales the person's object and passes both to
 * the shared PlayerModelGenerator. Scaling comes first and does not depend on the generator, so a
 * person who cannot be dressed still gets his size.
 */
#include "match/models/CutScenePlayerModelUpdater.h"

#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

GameObject* CutScenePlayerModelUpdater::GeneratePlayer(GameObject& person,
                                                       const ME::SeFixtureInfo::SePlayerInfo& player,
                                                       PitchPlayerType type,
                                                       const std::optional<std::string>& badgePath, bool isCaptain) {
    PlayerModelGenerator::PlayerGenerationData record = PlayerModelGenerator::FromFixturePlayer(player);
    record.playerType = type;
    // No badge path and an empty one become the same record.
    record.badgePath = badgePath.value_or("");
    record.isCaptain = isCaptain;
    return CreatePlayer(person, record);
}

GameObject* CutScenePlayerModelUpdater::CreatePlayer(GameObject& person,
                                                     const PlayerModelGenerator::PlayerGenerationData& record) {
    SetupPrefab(person, record.height);
    PlayerModelGenerator* generator = PlayerModelGenerator::instance.get();
    if (!generator) {
        Debug::LogError("CutScenePlayerModelUpdater: no player model generator to dress \"" + person.name + "\"");
        return &person;
    }
    return generator->CreatePlayer(person, record);
}

void CutScenePlayerModelUpdater::SetupPrefab(GameObject& person, float height) {
    Transform* first = person.transform()->GetChild(0);
    // The scale goes on the grandchild, so the person's own transform keeps its scale; without a
    // grandchild nothing is resized.
    Transform* scaled = first ? first->GetChild(0) : nullptr;
    if (!scaled) return;
    // 1.85 m gives about 1.028; 1.70 m would give 0.944 and is raised to 1, and 2.05 m would give
    // 1.139 and is held at 1.1.
    const float s = std::clamp(height / modelHeight, 1.0f, 1.1f);
    scaled->SetLocalScale(Vector3(s, s, s));
}

ME::SeFixtureInfo::SePlayerInfo CutScenePlayerModelUpdater::OfficialAppearance(std::int32_t skinColour) {
    ME::SeFixtureInfo::SePlayerInfo official;
    official.height = 1.85f;
    official.weight = 80.0f;
    official.hairStyle = 1;
    official.hairColour = 2;
    official.facialHair = 1;
    official.skinColour = skinColour;
    return official;
}
