#pragma once
// Who the match cut-scenes show and how they are dressed: the match's two
// side records (side 0 home, 1 away; slot 1 the goalkeeper, slot 0 empty),
// their badge files, the engine teams (for the captains), the user's side,
// and the builders that turn a placeholder person into a footballer (the
// modular model from the static player record, or the older generated
// model from the fixture record) or into an official. The scripts ask only
// this; the default reads the match-day context and builds with the model
// builders, and tests install one that notes what was asked.
#include "match/scene/MatchModelBuilder.h"
#include "me/setup/SeFixtureInfo.h"

#include <memory>
#include <optional>
#include <string>

class GameObject;
class CutScenePlayerModelUpdater;
namespace ME {
class cTeam;
}

class CutSceneCast {
public:
    using PitchPlayerType = ME::MatchModelBuilder::PitchPlayerType;
    using Side = ME::SeFixtureInfo::SeFixtureInfoTeamData;
    using Player = ME::SeFixtureInfo::SePlayerInfo;
    virtual ~CutSceneCast() = default;
    // Where a modular person's model root stands below the person.
    static constexpr const char* MODEL_ROOT = "PlayerPivot/PlayerCenter/PlayerModel NEW";

    // The scene's cast (the default one until another is installed).
    static CutSceneCast& Instance();
    static void Install(std::shared_ptr<CutSceneCast> cast);

    virtual const Side* GetSide(int side) const;
    virtual std::string LogoFilename(int side) const;
    virtual const ME::cTeam* EngineTeam(int side) const;
    // Whether the user's club plays as this side.
    virtual bool IsUserSide(int side) const;

    // The modular person shows the side's player of `slot` with the shirt
    // number and type given; false (logged) when the slot or the player's
    // static record is missing.
    virtual bool ShowPlayer(GameObject& person, int side, int slot, int shirtNumber, PitchPlayerType type);
    // The older person shows a fixture record through the updater.
    virtual void ShowOlderPlayer(CutScenePlayerModelUpdater& updater, GameObject& person, const Player& player,
                                 PitchPlayerType type, const std::optional<std::string>& badgePath, bool isCaptain);
    // The modular person becomes the referee or a linesman.
    virtual void ShowOfficial(GameObject& person, PitchPlayerType type);

    // The player of `slot` of a side (null when missing).
    const Player* PlayerAt(int side, int slot) const;
    // The slot of the side's player with this fixture id, or 0.
    int SlotOf(int side, int fixtureID) const;
    // Slot 1 keeps goal: the side's goalkeeper type, else its player type.
    static PitchPlayerType TypeOfSlot(int side, int slot);
};
