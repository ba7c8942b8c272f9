/*
 * Runs the start-up chain as one coroutine that sends backend requests in turn and ends by
 * completing the operation given to the caller. Each awaited request shares a small record,
 * awaiting_, with its callbacks; a reply, a refusal, a throwing handler or the framework giving up
 * marks it done, and the first of these wins. The failure reason travels through chainFailure_ to
 * the operation. The static functions serve the later life of the app: rebinding the UI root after
 * a scene load, the post-match screen and the handling of replies. They find the controller
 * through Instance, which may be empty.
 */
#include "app/core/GVXController.h"

#include "app/account/SaleObject.h"
#include "app/backend/ReplyApplication.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/GetInitialPlayerData.h"
#include "app/backend/requests/GetShopMetaData.h"
#include "app/backend/requests/GetUpdatedCosmetics.h"
#include "app/backend/requests/GetUpdatedPacks.h"
#include "app/backend/requests/GetUpdatedShopProducts.h"
#include "app/core/AppControllerServices.h"
#include "app/core/Translation.h"
#include "app/core/UIRoot.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"
#include "platform/Debug.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace GVX {

namespace {

// A start-up request that tells the chain when its reply handler threw, on
// whichever attempt: the framework then ends the exchange without delivery
// and without a retry, so nothing else would end the wait.
template <class Request>
class ChainRequest final : public Request {
public:
    // Receives the exception's text before the exception goes on to the framework.
    std::function<void(const std::string&)> handlerFailed;

    std::any ServerCallBack(const nlohmann::json& reply) override {
        try {
            return Request::ServerCallBack(reply);
        } catch (const std::exception& e) {
            if (handlerFailed) handlerFailed(e.what());
            // Rethrown so that the framework still sees the failure and ends the exchange in its
            // own way.
            throw;
        }
    }
};

// An exception_ptr cannot be read directly, so it is thrown again here and caught by type;
// anything not derived from std::exception gets a fixed text.
std::string describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

std::int64_t nowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// The first controller to wake becomes Instance; a later one destroys its own object and never
// listens on a bus. isInstance_ records which case applied, so that OnDestroy removes only a
// listener that was added.
void GVXController::Awake() {
    if (!Instance) {
        DontDestroyOnLoad(gameObject());
        Instance = this;
        isInstance_ = true;
        Events.AddListener(this, &GVXController::onServerCallError);
    } else {
        Destroy(gameObject());
    }
    FrameLoop::Instance().SetTargetFrameRate(60);
}

void GVXController::OnDestroy() {
    if (isInstance_) Events.RemoveListener(this, &GVXController::onServerCallError);
}

void GVXController::emitLoadingText(const char* key) { Events.Emit(UpdateLoadingText(Translation::GetText(key))); }

AsyncOperation GVXController::LoadGameData() {
    AsyncOperation task;
    // A coroutine is not started on an inactive component; the operation fails at once, so the
    // caller does not wait for a chain that never runs.
    if (!isActiveAndEnabled()) {
        task.Complete("the app controller is not active");
        return task;
    }
    StartCoroutine("LoadGameData", gameDataChain(task));
    return task;
}

// The record is shared with the callbacks, so a late one still writes to live memory after the
// chain has moved on. It is stored in awaiting_ before the request goes out, because an outcome
// may arrive while the call is still being started.
void GVXController::startAwaited(const std::shared_ptr<ServerCallTask>& call) {
    auto pending = std::make_shared<Awaited>();
    pending->call = call.get();
    awaiting_ = pending;
    // A callback already set on the request is kept and runs first, so its work is finished before
    // the chain resumes.
    auto previous = std::move(call->OnPostServerCall);
    call->OnPostServerCall = [pending, previous](const std::any& result) {
        if (previous) previous(result);
        pending->done = true;
    };
    ServerCallController->RequestServerCallAsync(call, [pending](std::exception_ptr refused) {
        // A refusal counts only while no other outcome is recorded; a null error changes nothing,
        // and the post-call callback ends the wait instead.
        if (refused && !pending->done) {
            pending->error = describe(refused);
            pending->done = true;
        }
    });
}

// Errors for every call on the bus arrive here. The pointer comparison lets only the awaited
// request end the wait, so a failure of the unawaited GetInitialPlayerData request leaves the
// chain running.
void GVXController::onServerCallError(const ServerCallError& e) {
    // The framework gives up on an awaited request after its retry limit.
    if (awaiting_ && !awaiting_->done && e.ServerCall.get() == awaiting_->call) {
        awaiting_->error = "the backend did not answer after repeated attempts";
        awaiting_->done = true;
    }
}

// The name is taken by value because the coroutine suspends and uses it again afterwards. Only one
// request may be awaited at a time, since awaiting_ holds a single record.
template <class Request>
Routine GVXController::awaitRequest(std::string name) {
    auto request = std::make_shared<ChainRequest<Request>>();
    request->handlerFailed = [this, name](const std::string& why) {
        if (awaiting_ && !awaiting_->done) {
            awaiting_->error = "the reply of " + name + " could not be applied: " + why;
            awaiting_->done = true;
        }
    };
    startAwaited(request);
    co_await WaitUntil{[this] { return awaiting_ && awaiting_->done; }};
    // For example "GetUpdatedPacks failed: the backend did not answer after repeated attempts".
    // With no error, chainFailure_ stays empty and the chain goes on.
    if (!awaiting_->error.empty()) chainFailure_ = name + " failed: " + awaiting_->error;
    // Dropped only after the error has been read; from here on, a late error event finds no record
    // to match.
    awaiting_.reset();
}

Routine GVXController::gameDataChain(AsyncOperation task) {
    // After each awaited request: a failure ends the chain with its reason.
    chainFailure_.clear();
    // Capturing task by reference is sound because both the lambda and the parameter live in this
    // coroutine's frame.
    auto failed = [this, &task] {
        if (chainFailure_.empty()) return false;
        task.Complete(chainFailure_);
        return true;
    };

    try {
        emitLoadingText("loading-assets");
        StaticData::PopulateStaticData();
        // Must exist before the first request below, as startAwaited uses it without a check. A
        // second run of the chain replaces it along with the launch flow.
        ServerCallController = std::make_unique<GVX::ServerCallController>(Events, Internet);
        MainSceneLaunchFlow = MainSceneLaunchFlowController::Create();

        auto& customer = CustomerDataController::Instance();
        if (customer.HasSeasonFinishedNotEnded() || customer.maintenance.Enabled) {
            ServerCallServices::ChangeScreen(UIConstants::Screen::MaintenanceMode);
            AppControllerServices::CloseAllModals();
            // Caught just below, so the gate ends the chain by the same path as any other failure
            // in this block, with this text as the reason.
            throw ServerCallException("Server is in maintenence mode.");
        }
    } catch (const std::exception& e) {
        task.Complete(e.what());
        co_return;
    }

    emitLoadingText("loading-shop");
    co_await awaitRequest<GetUpdatedCosmetics>("GetUpdatedCosmetics");
    if (failed()) co_return;

    emitLoadingText("loading-players");
    co_await awaitRequest<GetUpdatedPacks>("GetUpdatedPacks");
    if (failed()) co_return;

    // Only a throw while starting this request fails the chain. The pointer form of any_cast gives
    // null for a result of another type, which is then ignored.
    try {
        // Not awaited: its reply reaches UserSetup whenever it arrives.
        ServerCallController->RequestServerCall(std::make_shared<GetInitialPlayerData>([](const std::any& result) {
            if (const auto* records = std::any_cast<std::vector<PlayerData>>(&result)) UserSetup(*records);
        }));
    } catch (const std::exception& e) {
        task.Complete(std::string("GetInitialPlayerData failed: ") + e.what());
        co_return;
    }

    emitLoadingText("loading-squad");
    co_await awaitRequest<GetShopMetaData>("GetShopMetaData");
    if (failed()) co_return;

    // Shop set-up: the loader and its purchaser, the products, the check.
    // A shop that does not check out is reported and the chain goes on.
    AppControllerServices::CreateShopLoader();
    co_await awaitRequest<GetUpdatedShopProducts>("GetUpdatedShopProducts");
    if (failed()) co_return;
    try {
        AppControllerServices::ValidateShop();
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        ServerCallServices::ShowToast(Translation::GetText("gvx-error-initialisingshop"));
    }

    // Background loads: their failure does not reach the chain.
    try {
        loadBackgroundPlayers();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Loading the offered players' records failed: ") + e.what());
    }

    try {
        // A banned account ends the chain as a success: the modal replaces the first screen, so
        // GameLoaded is not raised and the launch flow is not checked.
        if (GVXaccount.isBanned()) {
            AppControllerServices::OpenModal(UIConstants::Modal::Banned);
            task.Complete();
            co_return;
        }
        AppControllerServices::SetStadiumCapacity();
        AppControllerServices::CreateClanController(CustomerDataController::Instance().ClanData,
                                                    CustomerDataController::Instance().ClanMemberRoles);
        // Runs before the operation completes, so a caller told of success finds the first screen
        // already handed over, and a throw inside becomes the failure reason.
        LoadFirstScreen();
    } catch (const std::exception& e) {
        task.Complete(e.what());
        co_return;
    }
    task.Complete();
}

void GVXController::loadBackgroundPlayers() {
    // The player picks of the end-of-season record, one list each.
    for (const auto& pick : GVXaccount.endOfSeasonData().PlayerPicks) StaticData::AddPlayerData(pick.PlayerData);
    // The player of every current spotlight offer, as one list.
    std::vector<PlayerData> offered;
    for (const auto& offer : GVXaccount.SpotlightPlayer())
        if (offer.PlayerData) offered.push_back(*offer.PlayerData);
    // Reached with an empty list when no offer carries a player record.
    StaticData::AddPlayerData(offered);
}

void GVXController::LoadFirstScreen() {
    Debug::Log("###ads init");
    AppControllerServices::InitAds();
    AppControllerServices::PlayMenuMusic();
    AppControllerServices::NotificationsGameLoaded();
    GameLoaded = true;
    // The launch flow is made by the chain, so it is tested here in case this public method is
    // called without it.
    if (!SkipLaunchFlow && MainSceneLaunchFlow) MainSceneLaunchFlow->CheckLaunchFlow();
    Preferences::SetInt("KICKTUT_PROGRESS", 63);
    CheckSaleIsActive();
}

void GVXController::CheckSaleIsActive() {
    const auto value = AppControllerServices::GetRemoteConfigValue("Sale_Object");
    if (!value || value->empty()) return;
    SaleObject sale;
    try {
        const json parsed = json::parse(*value);
        // JSON null and {} both mean that no sale is configured, and end quietly; malformed text
        // is logged below and also shows no sale.
        if (parsed.is_null() || (parsed.is_object() && parsed.empty())) return;
        Json::Read(parsed, sale);
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        return;
    }
    const std::int64_t serverNow = CustomerDataController::Instance().ServerTimeMilliseconds();
    if (nowMilliseconds() >= sale.Sale_Start_Timestamp && sale.Sale_End_Timestamp - serverNow > 0)
        Events.Emit(ShopSaleModalOpts(sale.Header, sale.Description, sale.Sale_Start_Timestamp,
                                      sale.Sale_End_Timestamp, sale.Sale_Product_Image, sale.Sale_Background_Image));
}

void GVXController::SubscribeReAssignModalControllerCanvas() {
    // An id of zero or more means a listener is already waiting, so repeated calls before the next
    // scene load register just one.
    if (canvasListener_ >= 0) return;
    canvasListener_ = SceneManager::AddSceneLoadedListener(&GVXController::ReAssignModalControllerCanvas);
}

void GVXController::ReAssignModalControllerCanvas(Scene& /*scene*/, LoadSceneMode /*mode*/) {
    // The active scene decides, not the scene passed in.
    const bool match = IsMatchScene();
    GameObject* overlay = GameObject::Find(match ? "OverlayCanvasMatch" : "OverlayCanvas");
    UIRoot::overlayCanvas = overlay;
    if (match && Instance) {
        // The match scene cleared the bus; the match-time cards listen again.
        Instance->Events.AddListener(Instance.get(), &GVXController::showControledPlayerCard);
        Instance->Events.AddListener(Instance.get(), &GVXController::showPlayerScoreCard);
    }
    // Yields null when the overlay or the path is missing, so the UI root never keeps pointers
    // from the scene before.
    auto child = [overlay](std::string_view path) -> GameObject* {
        Transform* found = overlay ? overlay->transform()->Find(path) : nullptr;
        return found ? found->gameObject() : nullptr;
    };
    UIRoot::wifiIcon = child("ModalContainer/WifiIcon");
    UIRoot::modalPanel = child("ModalContainer/ModalPanel");
    SceneManager::RemoveSceneLoadedListener(canvasListener_);
    // Back to -1, which lets the next match loader subscribe again.
    canvasListener_ = -1;
}

void GVXController::showControledPlayerCard(const PlayerPossessionEvent& e) { UIRoot::ShowControledPlayerCard(e); }
void GVXController::showPlayerScoreCard(const PlayerScoredEvent& e) { UIRoot::ShowPlayerScoreCard(e); }

void GVXController::ShowPostMatchScreen() {
    if (!GVXaccount.postMatchData) {
        Debug::LogError("Returned to match without any PostMatchData being set.");
        return;
    }
    // Leaves the post-match data in place, so a later call can still show it.
    if (!UIRoot::overlayCanvas) return;
    // The button callback needs the screen that the call below has yet to return, so it gets a
    // shared holder that is filled afterwards. If the screen is already gone at the press, the
    // handle reads as none and only the data is cleared.
    auto screen = std::make_shared<Handle<GameObject>>();
    *screen = UIRoot::MakePostMatchScreen(*UIRoot::overlayCanvas, *GVXaccount.postMatchData, [screen] {
        if (GameObject* made = screen->get()) Object::Destroy(made);
        GVXaccount.ClearPostMatchData();
    });
}

// The match is exact and case-sensitive. Without a name or an active scene the text stays empty,
// and the answer is false.
bool GVXController::IsMatchScene(const std::optional<std::string>& currentSceneName) {
    std::string name;
    if (currentSceneName) {
        name = *currentSceneName;
    } else if (const Scene* active = SceneManager::GetActiveScene()) {
        name = active->name();
    }
    return name == "Match" || name == "MatchNight";
}

void GVXController::PostMatchScene() {
    if (!Instance || !Instance->MainSceneLaunchFlow) return;
    // Listening is restored before the state changes, so events raised by the new state find their
    // listeners.
    Instance->MainSceneLaunchFlow->ResubscribeEventsAfterSceneLoad();
    Instance->MainSceneLaunchFlow->SetNewFlow(GameStatePending::PostMatch);
}

bool GVXController::UserIsNew() {
    const std::string name = GVXaccount.Club().Name;
    // An empty name passes all_of and so counts as new, as does a name of blanks only. The
    // unsigned char parameter matters: isspace is undefined for negative values.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); });
}

void GVXController::UpdateItems(const json& reply) { ReplyApplication::UpdateItems(reply); }

void GVXController::UpdateAccountRewardPack(const json& reply) { ReplyApplication::UpdateAccountRewardPack(reply); }

void GVXController::UserSetup(const std::vector<PlayerData>& playerData) {
    GVXaccount.PopulateUsersPlayerData(playerData, true);
}

void GVXController::FirstTimeUserSetup(const json& packResult) {
    AppControllerServices::ScheduleNotification(43200, Translation::GetText("gvx-pn-title-newuser1"),
                                                Translation::GetText("gvx-pn-startpack"), 402);
    AppControllerServices::LoadPackOpeningScene(packResult, "Initial");
    AppControllerServices::AutoPickTeam();
}

void GVXController::CurrencyErrorChecking(std::int64_t userCurrency, std::int64_t cost, const std::string& currencyType) {
    // An exact balance is enough: 250 against 250 passes, while 200 against 250 leaves -50 and
    // throws. Callers must make this check before they spend, since the exception is what stops
    // them.
    if (userCurrency - cost >= 0) return;
    ServerCallServices::ShowToast(Translation::GetText("insufficient-funds"));
    throw std::runtime_error("Not Enough " + currencyType);
}

}  // namespace GVX
