#pragma once
// The seam of the match's 3D models: the scene controller asks for a
// player's model (from his engine record: his app record found by the
// record's id, the side's badge, the model kind and the squad index) or an
// official's on a scene object of the match visuals, and the 3D scene's
// builder dresses the object with the model, its animator and its floor
// marker. The headless default builds nothing and notes every request in
// order, for the tests and the developer overlay.
#include "me/geometry/meConst.h"
#include "me/setup/SeFixtureInfo.h"

#include <string>
#include <vector>

class GameObject;

namespace ME {

class MatchModelBuilder {
public:
    // The kind of model asked for.
    enum class PitchPlayerType {
        HOME_GOALKEEPER = 0,
        AWAY_GOALKEEPER = 1,
        HOME_GOALKEEPER_1 = 2,
        AWAY_GOALKEEPER_1 = 3,
        HOME_GOALKEEPER_2 = 4,
        AWAY_GOALKEEPER_2 = 5,
        HOME_GOALKEEPER_3 = 6,
        AWAY_GOALKEEPER_3 = 7,
        HOME_PLAYER = 8,
        AWAY_PLAYER = 9,
        REFEREE = 10,
        PHYSIO = 11,
        MEDIC = 12,
        LINESMAN = 13,
    };
    // One request: the object dressed, the kind, and for a player his side,
    // record id and squad index (1-based; 0 for an official).
    struct Build {
        std::string object;
        PitchPlayerType type = PitchPlayerType::HOME_PLAYER;
        TeamID team = TeamID::UNDEFINED;
        int playerId = 0;
        int playerIndex = 0;
    };

    virtual ~MatchModelBuilder() = default;

    virtual void CreateMatchPlayerModel(GameObject& object, const SeFixtureInfo::SePlayerInfo& player, TeamID team,
                                        PitchPlayerType type, int playerIndex);
    virtual void CreateRefereePlayerModel(GameObject& object, PitchPlayerType type);

    // The kind of a player's model: the home keeper is the record at squad
    // index 1, the away keeper the one whose preferred position has the
    // goalkeeper's bit.
    static PitchPlayerType PlayerType(TeamID side, int squadIndex, const SeFixtureInfo::SePlayerInfo& player);

    const std::vector<Build>& builds() const { return builds_; }
    void ClearBuilds() { builds_.clear(); }

private:
    std::vector<Build> builds_;
};

}  // namespace ME
