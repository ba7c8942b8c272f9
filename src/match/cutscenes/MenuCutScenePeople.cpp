/*
 * Dresses the people of menu cut-scenes as the user's own players. Both entry points clear the
 * visual cache, read the player records, make sure a model loader is present and then build and
 * dress each root. Release takes that loader away again if it was set here.
 */
#include "match/cutscenes/MenuCutScenePeople.h"

#include "app/account/GVXAccount.h"
#include "app/players/Player.h"
#include "match/models/BuiltInPitchPlayer.h"
#include "match/models/CreateCutSceneModel.h"
#include "match/models/MatchVisualCache.h"
#include "match/scene/MatchSceneController.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

#include <exception>
#include <string>

namespace GVX {

namespace {

// True while the shared loader is the one set here, so Release leaves a loader from elsewhere
// alone.
bool& ownsLoader() {
    static bool owns = false;
    return owns;
}

void useOwnTemplates() {
    if (PlayerModelSelector::prefabLoader) return;
    PlayerModelSelector::prefabLoader = BuiltInPitchPlayer::Loader();
    ownsLoader() = true;
}

void dress(Transform& root, const PlayerData& record, CreateCutSceneModel::PitchPlayerType type, int shirtNumber) {
    BuiltInPitchPlayer::BuildAt(*root.gameObject());
    CreateCutSceneModel(record, &root, 0, type, shirtNumber);
}

}  // namespace

int MenuCutScenePeople::DressLineUp(const std::vector<Transform*>& roots) {
    MatchVisualCache::ResetCache();
    std::vector<std::int32_t> lineUp;
    GVXAccount account;
    try {
        lineUp = account.TacticsLineUpIDs();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Menu cut-scene: no line-up to dress: ") + e.what());
        // This return comes before `useOwnTemplates`, so a failed read leaves the shared loader
        // untouched.
        return 0;
    }
    useOwnTemplates();
    int dressed = 0;
    for (std::size_t i = 0; i < roots.size() && i < lineUp.size(); ++i) {
        // A skipped place does not shift the others: three roots with line-up 12, -1, 7 dress
        // places 0 and 2 with shirts 1 and 3, and the result is 2 if both records exist.
        if (!roots[i] || lineUp[i] < 0) continue;
        const std::optional<PlayerData> record = account.GetPlayerData(lineUp[i]);
        if (!record) {
            Debug::LogError("Menu cut-scene: no static record for line-up player " + std::to_string(lineUp[i]));
            continue;
        }
        const int index = static_cast<int>(i);
        dress(*roots[i], *record, ME::MatchSceneController::GetPlayerType(ME::TeamID::HOME, index), index + 1);
        ++dressed;
    }
    return dressed;
}

bool MenuCutScenePeople::DressPlayer(Transform* root, const Player& player, int shirtNumber) {
    MatchVisualCache::ResetCache();
    if (!root) return false;
    std::optional<PlayerData> record;
    try {
        record = player.PlayerData();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Menu cut-scene: ") + e.what());
        return false;
    }
    useOwnTemplates();
    dress(*root, *record, CreateCutSceneModel::PitchPlayerType::HOME_PLAYER, shirtNumber);
    return true;
}

void MenuCutScenePeople::Release() {
    if (ownsLoader()) PlayerModelSelector::prefabLoader = nullptr;
    ownsLoader() = false;
}

}  // namespace GVX
