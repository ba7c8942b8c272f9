#pragma once
// The 3D scene's builder of the match persons, installed into the match
// scene controller's model seam: for each player it asks, it dresses a
// footballer from the player's static record (in the tutorial match the
// first record of the static table for everyone), in his side's kit with
// its badge, idle clips and the floodlight shadow, gives him his rating
// puck (whose colour becomes his boot colour) and puts the model under
// the scene's object for him; for the officials and the physio the same
// with the official's builder. A person built again (a line-up change)
// loses the model he had.
#include "match/models/PitchModelTemplate.h"
#include "app/players/PlayerData.h"
#include "match/models/PlayerVisuals.h"
#include "match/scene/MatchModelBuilder.h"
#include "platform/render/Texture.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AnimationClip;
class KitTextCreator;

namespace GVX {
class PlayerModelSelector;
}

class MatchPlayerModels : public ME::MatchModelBuilder {
public:
    // What the scene gives every model.
    PitchModelTemplate::DetailsTemplate playerDetailsPrefab;
    Handle<KitTextCreator> kitTextCreator;
    render::TexturePtr homeBadge, awayBadge;
    std::vector<std::shared_ptr<const AnimationClip>> playerIdles;
    bool useFloodLights = false;
    // Whether the match is played under floodlights, asked as each model is
    // built (the 3D scene's installer reads the time of day); none:
    // `useFloodLights`.
    std::function<bool()> floodLit;
    // The app record a player is dressed from. None (the default): his
    // static record by the engine record's id, as the app holds them. A
    // host whose fixture has no static records (a built-in test fixture)
    // gives them here; an empty answer builds no model.
    using RecordOf = std::function<std::optional<GVX::PlayerData>(const ME::SeFixtureInfo::SePlayerInfo& player,
                                                                  ME::TeamID team, PitchPlayerType type)>;
    RecordOf recordOf;

    void CreateMatchPlayerModel(GameObject& object, const ME::SeFixtureInfo::SePlayerInfo& player, ME::TeamID team,
                                PitchPlayerType type, int playerIndex) override;
    void CreateRefereePlayerModel(GameObject& object, PitchPlayerType type) override;

    // The visual record of the model on the scene's object; none before it is built.
    const ME::PlayerVisuals* VisualsOf(const std::string& object) const;
    // The builder that dressed it (its kit material and colours).
    GVX::PlayerModelSelector* BuilderOf(const std::string& object) const;

private:
    struct Entry {
        std::shared_ptr<GVX::PlayerModelSelector> builder;
        ME::PlayerVisuals visuals;
        Handle<GameObject> model;
    };
    void place(GameObject& object, std::shared_ptr<GVX::PlayerModelSelector> builder);

    std::map<std::string, Entry> models_;
};
