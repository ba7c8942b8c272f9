/*
 * Finds the people of a cut-scene and dresses their models. A side and slot lead to a fixture
 * record, its id to the static player record, and that to a model built under the person's model
 * root. Missing data ends a lookup with null, 0 or false, so callers must check. The one shared
 * state is the installed cast, which Instance prefers to its built-in default.
 */
#include "match/cutscenes/CutSceneCast.h"

#include "match/scene/MatchSceneController.h"

#include "app/data/StaticData.h"
#include "match/day/MatchdayContext.h"
#include "match/models/CreateCutSceneModel.h"
#include "match/models/CreateRefereeModel.h"
#include "match/models/CutScenePlayerModelUpdater.h"
#include "match/models/PlayerModelGenerator.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

namespace {

// A static inside the function is made on first use, so the order in which source files initialise
// their globals does not matter.
std::shared_ptr<CutSceneCast>& Installed() {
    static std::shared_ptr<CutSceneCast> cast;
    return cast;
}


}  // namespace

// Installing null brings the default back. Do not keep the reference across an Install: the
// replaced cast may be destroyed with its last owner.
CutSceneCast& CutSceneCast::Instance() {
    static CutSceneCast fallback;
    return Installed() ? *Installed() : fallback;
}

void CutSceneCast::Install(std::shared_ptr<CutSceneCast> cast) { Installed() = std::move(cast); }

// Any side other than 0 reads as away. The record stays owned by the fixture data.
const CutSceneCast::Side* CutSceneCast::GetSide(int side) const {
    ME::SeFixtureInfo::SeFixtureInfoData* data = ME::MatchdayContext::instance().GetFixtureInfoData();
    if (!data) return nullptr;
    return side == 0 ? data->home.get() : data->away.get();
}

std::string CutSceneCast::LogoFilename(int /*side*/) const { return ""; }

const ME::cTeam* CutSceneCast::EngineTeam(int /*side*/) const { return nullptr; }

// Compared by uid, so two separate records of one club still match; a missing record on either
// hand gives false.
bool CutSceneCast::IsUserSide(int side) const {
    const Side* s = GetSide(side);
    const Side* user = ME::MatchdayContext::instance().GetUserSeFixtureInfoTeamData();
    return s && user && s->uid == user->uid;
}

// A list of 12 entries answers slots 1 to 11. The entry itself can still be null.
const CutSceneCast::Player* CutSceneCast::PlayerAt(int side, int slot) const {
    const Side* s = GetSide(side);
    if (!s || slot <= 0 || slot >= static_cast<int>(s->players.size())) return nullptr;
    return s->players[static_cast<std::size_t>(slot)].get();
}

// The search starts at slot 1, which leaves 0 free to mean not found. With a repeated id the
// lowest slot wins.
int CutSceneCast::SlotOf(int side, int fixtureID) const {
    const Side* s = GetSide(side);
    if (!s) return 0;
    for (std::size_t i = 1; i < s->players.size(); ++i)
        if (s->players[i] && s->players[i]->id == fixtureID) return static_cast<int>(i);
    return 0;
}

// Slots count from 1 and player indexes from 0, so slot 1 asks about index 0.
CutSceneCast::PitchPlayerType CutSceneCast::TypeOfSlot(int side, int slot) {
    // The scene controller's type of the slot's player index.
    return ME::MatchSceneController::GetPlayerType(side == 0 ? ME::TeamID::HOME : ME::TeamID::AWAY, slot - 1);
}

// All the checks come before the build, so a false result leaves the person's model as it was.
bool CutSceneCast::ShowPlayer(GameObject& person, int side, int slot, int shirtNumber, PitchPlayerType type) {
    const Player* player = PlayerAt(side, slot);
    if (!player) {
        Debug::LogError("Cut-scene: side " + std::to_string(side) + " has no player in slot " + std::to_string(slot));
        return false;
    }
    auto it = GVX::StaticData::PlayerDataDict.find(player->id);
    if (it == GVX::StaticData::PlayerDataDict.end()) {
        Debug::LogError("Cut-scene: no static player record for player " + std::to_string(player->id));
        return false;
    }
    Transform* root = person.transform()->Find(MODEL_ROOT);
    if (!root) {
        Debug::LogError("Cut-scene: " + person.name + " has no " + MODEL_ROOT);
        return false;
    }
    GVX::CreateCutSceneModel(it->second, root, side, type, shirtNumber);
    return true;
}

void CutSceneCast::ShowOlderPlayer(CutScenePlayerModelUpdater& updater, GameObject& person, const Player& player,
                                   PitchPlayerType type, const std::optional<std::string>& badgePath,
                                   bool isCaptain) {
    // A person of the project's own model in a scene without the older
    // generator (the match scene's cut-scenes are made of those): dressed
    // as the newer scenes dress theirs, the player by the slot his record
    // holds in his side, an official as one.
    if (!PlayerModelGenerator::instance && person.transform()->Find(MODEL_ROOT)) {
        using T = PitchPlayerType;
        if (type == T::REFEREE || type == T::LINESMAN) {
            ShowOfficial(person, type);
            return;
        }
        // Relies on the numeric order of the player types, even for home and odd for away.
        // Officials belong to neither side and have to be handled before this.
        const int side = static_cast<int>(type) % 2;
        // The record's own slot (the records of a side may share an id).
        int slot = 0;
        // Matches the record's address, so a copy of the record is not found and goes to the
        // updater below.
        if (const Side* record = GetSide(side))
            for (std::size_t i = 1; i < record->players.size() && slot == 0; ++i)
                if (record->players[i].get() == &player) slot = static_cast<int>(i);
        if (slot > 0) {
            // A record without a positive number wears its slot: slot 7 with number 0 shows 7.
            ShowPlayer(person, side, slot, player.number > 0 ? player.number : slot, type);
            return;
        }
    }
    // Reached when the older generator exists, the person lacks the model root, or the record is
    // not in its side's list.
    updater.GeneratePlayer(person, player, type, badgePath, isCaptain);
}

void CutSceneCast::ShowOfficial(GameObject& person, PitchPlayerType type) {
    GVX::CreateRefereeModel(type, {}).AssignPrefabInstnace(person);
}
