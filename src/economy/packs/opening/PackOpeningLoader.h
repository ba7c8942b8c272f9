#pragma once
// The pack opening's scene, "PackOpeningScene": opening a pack (a shop
// pack, the free pack, a timed slot's pack, the new user's first pack, the
// new season's pack) loads it beside the menus; its root object
// "PackOpeningLoader" keeps the pack result and type and starts the
// cut-scene (PackOpeningScene), and when the cut-scene ends or is skipped
// the scene unloads and the pack's contents open with what the pack gave
// and whether the cut-scene was skipped.
//
// `Install` puts the opening into the app core's and the launch flow's
// pack-opening hooks; `contents` is what opens the contents. A pack opened
// while another one's scene is on goes straight to its contents.
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace GVX {

class RewardPackContentsModalOpts;

class PackOpeningLoader : public Component {
public:
    static constexpr const char* SceneName = "PackOpeningScene";
    using Contents = std::function<void(const RewardPackContentsModalOpts&)>;

    static void Install(Contents contents);
    static void Uninstall();
    // Lets go of the unused assets and loads the scene for the pack (the
    // hooks call it).
    static void Open(const nlohmann::json& pack, const std::string& type,
                     const std::map<std::int32_t, nlohmann::json>& players = {});
    // Whether a pack's scene is loaded or loading.
    static bool Busy();

    nlohmann::json packData = nlohmann::json::object();
    std::string packType;
    std::map<std::int32_t, nlohmann::json> players;

    // Keeps the pack type, and the pack result or the players.
    void PopulatePackData(const nlohmann::json& pack, const std::string& type,
                          const std::map<std::int32_t, nlohmann::json>& given);
    // Makes the cut-scene object and starts it.
    void LoadPackOpeningCutscene();

private:
    void ended(bool skipped);
};

}  // namespace GVX
