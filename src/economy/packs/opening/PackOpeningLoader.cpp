/*
 * Runs one pack opening at a time, from the hook that asks for it to the contents shown at its
 * end. Open stores the pack in the shared State and loads the scene additively; the scene's
 * builder hands that pack to a new loader component, and the load's completion starts the
 * cut-scene. When the cut-scene reports its end, the scene is unloaded, busy is cleared and the
 * contents callback gets the pack. Install must come first, since it registers the scene and sets
 * the hooks.
 */
#include "economy/packs/opening/PackOpeningLoader.h"

#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Util.h"
#include "app/launch/LaunchFlowServices.h"
#include "economy/packs/opening/PackOpeningScene.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <string>
#include "ui/launch/PackContentsModal.h"

namespace GVX {

namespace {

// The pack waits here between Open and the scene's builder, which is not passed it as an argument.
struct Pending {
    nlohmann::json pack;
    std::string type;
    std::map<std::int32_t, nlohmann::json> players;
};

struct State {
    PackOpeningLoader::Contents contents;
    bool busy = false;
    Pending pending;
};

State& state() {
    static State s;
    return s;
}

// When players are handed over, the pack JSON is left empty and their IDs are listed instead, in
// rising order from the map.
RewardPackContentsModalOpts contentsOf(const nlohmann::json& pack, const std::string& type,
                                       const std::map<std::int32_t, nlohmann::json>& players, bool skipped) {
    RewardPackContentsModalOpts record(players.empty() ? pack : nlohmann::json::object(), type, skipped);
    for (const auto& [id, player] : players) record.playerIds.push_back(id);
    return record;
}

void showContents(const RewardPackContentsModalOpts& record) {
    if (state().contents) state().contents(record);
}

}  // namespace

void PackOpeningLoader::Install(Contents contents) {
    state().contents = std::move(contents);
    // The scene's root: the loader, which starts the cut-scene once loaded.
    SceneManager::RegisterScene(SceneName, [](Scene&) {
        // The completion handler in Open finds this object by its name, so the two strings must
        // match.
        auto* loader = GameObject::Create("PackOpeningLoader")->AddComponent<PackOpeningLoader>();
        const Pending& p = state().pending;
        loader->PopulatePackData(p.pack, p.type, p.players);
    });
    AppControllerServices::LoadPackOpeningScene = [](const nlohmann::json& pack, const std::string& type) { Open(pack, type); };
    LaunchFlowServices::LoadPackOpeningSceneWithPlayers =
        [](const std::map<std::int32_t, nlohmann::json>& players, const std::string& type) {
            Open(nlohmann::json::object(), type, players);
        };
}

void PackOpeningLoader::Uninstall() {
    state().contents = nullptr;
    state().busy = false;
    // Empty functions rather than null ones, so that a caller can still invoke the hooks.
    AppControllerServices::LoadPackOpeningScene = [](const nlohmann::json&, const std::string&) {};
    LaunchFlowServices::LoadPackOpeningSceneWithPlayers = [](const std::map<std::int32_t, nlohmann::json>&, const std::string&) {};
}

bool PackOpeningLoader::Busy() { return state().busy; }

void PackOpeningLoader::Open(const nlohmann::json& pack, const std::string& type,
                             const std::map<std::int32_t, nlohmann::json>& players) {
    // Another pack's scene is on, so this one skips the cut-scene and leaves pending and busy to
    // the first.
    if (state().busy) {
        showContents(contentsOf(pack, type, players, true));
        return;
    }
    // Set before the load starts, so a second Open during loading takes the branch above.
    state().busy = true;
    state().pending = {pack, type, players};
    // What the screens before it left goes first.
    Resources::UnloadUnusedAssets();
    Util::ForceGarbageCollection();
    AsyncOperation load = SceneManager::LoadSceneAsync(SceneName, LoadSceneMode::Additive);
    load.OnCompleted([](const AsyncOperation& op) {
        if (op.succeeded()) {
            if (GameObject* root = GameObject::Find("PackOpeningLoader"))
                if (auto* loader = root->GetComponent<PackOpeningLoader>()) {
                    loader->LoadPackOpeningCutscene();
                    return;
                }
        }
        // No scene: the contents at once, as after a skip.
        Debug::LogError("pack opening: the scene did not load (" + op.error() + ")");
        state().busy = false;
        // Moved to a local first, because the contents callback may call Open again, and that
        // overwrites pending.
        const Pending p = std::move(state().pending);
        showContents(contentsOf(p.pack, p.type, p.players, true));
    });
}

void PackOpeningLoader::PopulatePackData(const nlohmann::json& pack, const std::string& type,
                                         const std::map<std::int32_t, nlohmann::json>& given) {
    packType = type;
    players = given;
    packData = given.empty() ? pack : nlohmann::json::object();
}

void PackOpeningLoader::LoadPackOpeningCutscene() {
    Color kit{0.8f, 0.1f, 0.1f, 1};
    // Without a controller the shirt keeps the default red.
    if (GVXController::Instance) kit = Helpers::HexToColour(GVXController::GVXaccount.Club().Kit.HomePrimaryColour);
    auto* cutscene = GameObject::Create("PackOpenings", transform())->AddComponent<PackOpeningScene>();
    Handle<PackOpeningLoader> self = this;
    cutscene->InitialiseScene(PackReveal::Of(packData, packType, players), kit, [self](bool skipped) {
        if (self) self->ended(skipped);
    });
    Debug::Log("pack opening " + packType + ": " + std::to_string(cutscene->reveal().cards.size()) + " cards");
}

void PackOpeningLoader::ended(bool skipped) {
    // The record is made now and captured by value, so the handler below does not need this
    // loader, which belongs to the scene being unloaded.
    const RewardPackContentsModalOpts record = contentsOf(packData, packType, players, skipped);
    Debug::Log(std::string("pack opening ") + (skipped ? "skipped" : "played"));
    AsyncOperation unload = SceneManager::UnloadSceneAsync(SceneName);
    unload.OnCompleted([record](const AsyncOperation&) {
        // Cleared before the contents show, so a pack opened from them gets its own cut-scene.
        state().busy = false;
        showContents(record);
    });
}

}  // namespace GVX
