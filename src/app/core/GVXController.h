#pragma once
// The app's central controller: one persistent scene component, made with
// the main scene and kept across every later scene change. It owns the app
// event bus, the connectivity check and the backend request starter, the
// launch flow, and the account facade (class-level, so it exists before any
// scene). Its main work is the start-up data chain LoadGameData: static
// data, the maintenance and season-end gate, the cosmetics, packs, owned
// player records and shop data from the backend, the shop set-up, the ban
// check and the hand-over to the first screen. Features that are not built
// yet are reached through AppControllerServices and the launch flow's hooks.
//
// The match engine reads launchTutorial through the hook the app installs
// (AppEngineHooks.h). Main thread only, except launchTutorial.
#include "app/account/GVXAccount.h"
#include "app/backend/InternetHandler.h"
#include "app/backend/ServerCallController.h"
#include "app/core/MainSceneLaunchFlowController.h"
#include "app/events/EventManager.h"
#include "platform/AsyncOperation.h"
#include "platform/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneManager.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

class ServerCallTask;
class ServerCallError;
class PlayerPossessionEvent;
class PlayerScoredEvent;

class GVXController : public Component {
public:
    using json = nlohmann::json;

    // The kind of currency a purchase is paid in.
    enum class PurchaseTypeGVX : std::int32_t {
        premiumCurrency = 0, FreeCurrency = 1, EntirelyFree = 2, RealCurrency = 3, InAppPurchase = 4,
    };

    // Set while the guided tutorial match is being launched. Per thread, like
    // the rest of the state a match reads, so matches on other threads are
    // not affected.
    static inline thread_local bool launchTutorial = false;
    // The account facade, there from the first use of the class.
    static inline GVXAccount GVXaccount{CustomerDataController::Instance()};
    // The live controller; none until the first one is made (a destroyed one
    // reads as none).
    static inline Handle<GVXController> Instance;
    // Raised once the first screen has been handed over (the notification
    // service reads it).
    static inline bool GameLoaded = false;

    // Developer flag: the first screen does not start the launch flow.
    static inline bool SkipLaunchFlow = false;

    EventManager Events;
    InternetHandler Internet{Events};
    std::unique_ptr<GVX::ServerCallController> ServerCallController;
    std::unique_ptr<MainSceneLaunchFlowController> MainSceneLaunchFlow;
    // The captain chosen during onboarding (the captain screen writes it).
    std::int32_t captainTempID = 0;

    void Awake() override;
    void OnDestroy() override;

    // The start-up data chain. The operation completes once the first screen
    // or the ban modal has been handed over, and fails with the reason when a
    // step fails (the maintenance gate, a refused request, a request that
    // kept failing, a reply that could not be applied).
    AsyncOperation LoadGameData();
    void LoadFirstScreen();
    void CheckSaleIsActive();

    // True for the match scenes "Match" and "MatchNight"; with none, the
    // active scene's name is tested.
    static bool IsMatchScene(const std::optional<std::string>& currentSceneName = std::nullopt);
    // Back in the main scene after a match: the launch flow listens again and
    // goes to its post-match state.
    static void PostMatchScene();
    // True when the account's club has no name yet.
    static bool UserIsNew();
    // A match loader subscribes this before it loads a match scene: on the
    // next scene load the UI root takes that scene's overlay canvas
    // ("OverlayCanvasMatch" in a match scene, else "OverlayCanvas") with its
    // Wi-Fi icon and modal panel, and in a match scene the match-time player
    // cards listen on the app bus. It then unsubscribes itself.
    static void SubscribeReAssignModalControllerCanvas();
    static void ReAssignModalControllerCanvas(Scene& scene, LoadSceneMode mode);
    // The post-match screen of the account's post-match data, under the
    // overlay canvas; its continue button closes it and clears the data.
    static void ShowPostMatchScreen();

    // Reply handlers of the backend requests that return items or rewards.
    static void UpdateItems(const json& reply);
    static void UpdateAccountRewardPack(const json& reply);
    // The owned players' static records from the start-up request.
    static void UserSetup(const std::vector<PlayerData>& playerData);
    // After the first pack: the reminder, the pack-opening scene, the
    // automatic line-up.
    static void FirstTimeUserSetup(const json& packResult);
    // Throws std::runtime_error("Not Enough " + type), after the toast, when
    // the balance does not cover the cost.
    static void CurrencyErrorChecking(std::int64_t userCurrency, std::int64_t cost, const std::string& currencyType);

private:
    void showControledPlayerCard(const PlayerPossessionEvent& e);
    void showPlayerScoreCard(const PlayerScoredEvent& e);
    static inline int canvasListener_ = -1;

    // One awaited request of the chain.
    struct Awaited {
        // Identity only: the request holds this record through its reply
        // step, so the record must not hold the request.
        const ServerCallTask* call = nullptr;
        bool done = false;
        std::string error;  // empty: applied
    };

    Routine gameDataChain(AsyncOperation task);
    // Runs one awaited request of the chain; a failure lands in chainFailure_.
    template <class Request>
    Routine awaitRequest(std::string name);
    // Starts an awaited request; awaiting_ holds its state until it ends.
    void startAwaited(const std::shared_ptr<ServerCallTask>& call);
    void onServerCallError(const ServerCallError& e);
    void emitLoadingText(const char* key);
    static void loadBackgroundPlayers();

    std::shared_ptr<Awaited> awaiting_;
    std::string chainFailure_;
    bool isInstance_ = false;
};

}  // namespace GVX
