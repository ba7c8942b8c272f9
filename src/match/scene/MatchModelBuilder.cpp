/*
 * Notes each model request in call order, copying the object's name so that the record does not
 * depend on the object afterwards.
 */
#include "match/scene/MatchModelBuilder.h"

#include "platform/scene/GameObject.h"

namespace ME {

void MatchModelBuilder::CreateMatchPlayerModel(GameObject& object, const SeFixtureInfo::SePlayerInfo& player,
                                               TeamID team, PitchPlayerType type, int playerIndex) {
    builds_.push_back({object.name, type, team, player.id, playerIndex});
}

void MatchModelBuilder::CreateRefereePlayerModel(GameObject& object, PitchPlayerType type) {
    // Officials have no side or record, so these fields hold neutral values.
    builds_.push_back({object.name, type, TeamID::UNDEFINED, 0, 0});
}

MatchModelBuilder::PitchPlayerType MatchModelBuilder::PlayerType(TeamID side, int squadIndex,
                                                                 const SeFixtureInfo::SePlayerInfo& player) {
    if (side == TeamID::HOME) return squadIndex == 1 ? PitchPlayerType::HOME_GOALKEEPER : PitchPlayerType::HOME_PLAYER;
    // Tests the lowest bit alone: a preferred position of 5 gives a goalkeeper, 4 an outfield
    // player. The squad index plays no part on this side.
    return (player.preferredPosition & 1) != 0 ? PitchPlayerType::AWAY_GOALKEEPER : PitchPlayerType::AWAY_PLAYER;
}

}  // namespace ME
