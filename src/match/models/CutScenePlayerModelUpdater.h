#pragma once
// Dresses the older generated model of a cut-scene's person object from a
// fixture player record, through the scene's player model generator: the
// person is scaled to the player's height (1.8 m is scale 1, within 1 and
// 1.1) and the generator dresses it in the fixture's kit colours. The
// cut-scene director owns one.
#include "match/models/PlayerModelGenerator.h"
#include "me/setup/SeFixtureInfo.h"

#include <optional>
#include <string>

class CutScenePlayerModelUpdater {
public:
    using PitchPlayerType = PlayerModelGenerator::PitchPlayerType;
    static constexpr float modelHeight = 1.8f;

    // Fills a generation record and dresses the person; returns it.
    GameObject* GeneratePlayer(GameObject& person, const ME::SeFixtureInfo::SePlayerInfo& player,
                               PitchPlayerType type, const std::optional<std::string>& badgePath, bool isCaptain);
    // Scales the person, then the generator instance dresses it; without a
    // generator the person is logged and left as it is.
    GameObject* CreatePlayer(GameObject& person, const PlayerModelGenerator::PlayerGenerationData& record);
    // The person's first child's first child by clamp(height / 1.8, 1, 1.1).
    static void SetupPrefab(GameObject& person, float height);

    // The fixture record the older cut-scenes dress their officials with:
    // 1.85 m, 80 kg, short brown hair, clean-shaven, in the given skin colour.
    static ME::SeFixtureInfo::SePlayerInfo OfficialAppearance(std::int32_t skinColour);
};
