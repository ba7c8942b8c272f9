/*
 * Builds the models of the match persons and keeps one entry per scene object name, holding the
 * builder, its visual record and a handle to the model. Both create methods call the base class
 * first, set up a builder, let it apply its visuals and hand it to place, which swaps out any
 * earlier model. The lookups at the end read the same entries.
 */
#include "match/models/MatchPlayerModels.h"

#include "app/data/StaticData.h"
#include "match/day/MatchdayContext.h"
#include "match/kits/KitTextCreator.h"
#include "match/kits/RenderTextureGenerator.h"
#include "match/markers/PlayerPuck.h"
#include "match/models/CreateMatchPlayerModel.h"
#include "match/models/CreateRefereeModel.h"
#include "match/models/PitchModelTemplate.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

void MatchPlayerModels::place(GameObject& object, std::shared_ptr<GVX::PlayerModelSelector> builder) {
    // Entries go by name, so two scene objects with the same name would replace each other's
    // model.
    Entry& entry = models_[object.name];
    // The old model is destroyed before its handle is overwritten; it goes even when the new build
    // produced no object.
    if (GameObject* old = entry.model.get()) Object::Destroy(old);
    entry.visuals = builder->PlayerVisuals();
    entry.model = entry.visuals.playerObject;
    entry.builder = std::move(builder);
    if (GameObject* model = entry.model.get()) {
        // The false flag keeps the model's local transform on parenting, and the next line then
        // clears its parked position.
        model->transform()->SetParent(object.transform(), false);
        model->transform()->SetLocalPosition(Vector3());
    }
}

void MatchPlayerModels::CreateMatchPlayerModel(GameObject& object, const ME::SeFixtureInfo::SePlayerInfo& player,
                                               ME::TeamID team, PitchPlayerType type, int playerIndex) {
    ME::MatchModelBuilder::CreateMatchPlayerModel(object, player, team, type, playerIndex);
    std::optional<GVX::PlayerData> given;
    const GVX::PlayerData* record = nullptr;
    if (recordOf) {
        // The record pointer refers into this optional, which is why it is declared outside the
        // branch. An empty answer does not fall back to the static table.
        given = recordOf(player, team, type);
        if (given) record = &*given;
    } else {
        const auto& dict = GVX::StaticData::PlayerDataDict;
        auto found = dict.end();
        // With an empty table begin equals end, so the tutorial match too ends in the error below.
        if (ME::MatchdayContext::instance().isTutorialMatch()) found = dict.begin();
        else found = dict.find(player.id);
        if (found != dict.end()) record = &found->second;
    }
    if (!record) {
        Debug::LogError("MatchPlayerModels: no static player record for player " + std::to_string(player.id));
        // Returning before place leaves a model built earlier, and its entry, as they were.
        return;
    }
    // Any team other than AWAY counts as home.
    const int side = team == ME::TeamID::AWAY ? 1 : 0;
    auto builder = std::make_shared<GVX::CreateMatchPlayerModel>(*record, playerDetailsPrefab, side, type,
                                                                 playerIndex, kitTextCreator.get());
    builder->SetBadgeTexture(side == 1 ? awayBadge : homeBadge);
    builder->SetPlayerType(type);
    builder->SetPlayerIdleAnimations(playerIdles);
    builder->SetFloodLitConditions(floodLit ? floodLit() : useFloodLights);
    builder->ApplyPlayerVisuals();
    if (GameObject* model = builder->PlayerVisuals().playerObject) {
        // The puck's callback holds the builder weakly, so it does not keep it alive: once a
        // rebuild has replaced the builder, a late colour change does nothing.
        std::weak_ptr<GVX::CreateMatchPlayerModel> weak = builder;
        PlayerPuck::GeneratePuckForPlayer(*model, player.id, side, [weak](const Color& colour) {
            if (auto b = weak.lock()) b->SetBootColour(colour);
        });
    }
    // The builder is moved away here, so nothing below may use it.
    place(object, std::move(builder));
    // The player's object is on the players' layer as his model is: the
    // swipe input's tap finds him by a capsule on this object.
    object.layer = PitchModelTemplate::PITCH_PLAYERS_LAYER;
}

void MatchPlayerModels::CreateRefereePlayerModel(GameObject& object, PitchPlayerType type) {
    ME::MatchModelBuilder::CreateRefereePlayerModel(object, type);
    auto builder = std::make_shared<GVX::CreateRefereeModel>(type, playerDetailsPrefab);
    builder->SetFloodLitConditions(floodLit ? floodLit() : useFloodLights);
    builder->ApplyPlayerVisuals();
    place(object, std::move(builder));
}

const ME::PlayerVisuals* MatchPlayerModels::VisualsOf(const std::string& object) const {
    auto it = models_.find(object);
    // The pointer leads into the map's entry: adding other persons leaves it valid, and a rebuild
    // of this one overwrites what it shows.
    return it == models_.end() ? nullptr : &it->second.visuals;
}

GVX::PlayerModelSelector* MatchPlayerModels::BuilderOf(const std::string& object) const {
    auto it = models_.find(object);
    // The entry keeps ownership, so this pointer should not be held across a rebuild of the same
    // person.
    return it == models_.end() ? nullptr : it->second.builder.get();
}
