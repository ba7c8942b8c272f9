/*
 * Runs one rewarded video at a time as a chain of callbacks: a first post opens a view, its reply
 * puts up the advert, the advert's end posts for the reward, and the last reply is written to the
 * account. The file-wide `busy` flag spans the whole chain; `refused` and `rewarded` are its two
 * ends, and both clear it. The backend's view id links the two posts, while the reward kind
 * travels along in the captures. Consent is kept apart from this and only read when the advert is
 * put up.
 */
#include "economy/ads/AdsController.h"

#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/AjaxRequest.h"
#include "app/backend/PostData.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/GetSpotlightPlayers.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"
#include "app/launch/AudioController.h"
#include "economy/ads/StandInAdvert.h"
#include "platform/Debug.h"
#include "platform/Preferences.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/UIController.h"

#include <memory>
#include <optional>

namespace GVX {

namespace {

// The choice made in this run, if any; else the user's recorded one.
std::optional<bool> consent;
// Set before the first post and held until `refused` or `rewarded` runs, so a new path out of the
// chain must end in one of them or no further video can start.
bool busy = false;

using json = nlohmann::json;

// Posts to the backend with the user's identity; `then` gets the reply
// when the backend reports success, else the failure's reason.
void post(AjaxRequest::DataTitles title, const json& fields, std::function<void(const json&)> then,
          std::function<void(const std::string&)> failed) {
    // The completion callback captures `ajax` and `body`, which keeps both alive after this
    // function has returned and until the answer is in.
    auto ajax = std::make_shared<AjaxRequest>();
    auto body = std::make_shared<PostData>();
    for (const auto& [key, value] : fields.items()) body->Add(key, value);
    // Shared by two callbacks: the first stores the json, the last hands it on. It stays a null
    // json if the first never runs.
    auto reply = std::make_shared<json>();
    ajax->PostAsyncGVXData(
        *body, title, [reply](const json& r) { *reply = r; },
        [](const HttpOutcome& outcome) { Debug::LogError("Advert request failed: " + outcome.error); },
        [ajax, body, reply, then = std::move(then), failed](const DataFromServerOpts& outcome) {
            // A failure without a message reaches `failed` as an empty reason.
            if (outcome.Success) then(*reply);
            else failed(outcome.ErrorMessage.value_or(std::string()));
        },
        [failed](std::exception_ptr) { failed("the advert reply could not be applied"); });
}

// The reason goes to the log only; the user sees the same translated toast for each failure.
void refused(const std::string& reason) {
    busy = false;
    Debug::Log("AdsController: no rewarded video: " + reason);
    ServerCallServices::ShowToast(Translation::GetText("reward-ad-failed-msg"));
}

// The reward as the backend granted it.
void rewarded(RewardVideoType kind, const json& reply) {
    busy = false;
    Debug::Log("AdsController: the backend granted the reward of kind " + RewardVideoTypeName(kind));
    GVXAccount account;
    // Only the spotlight is told by its kind. The other rewards are told by the field the reply
    // carries, and the first one present with the right type is applied.
    if (kind == RewardVideoType::PlayerSpotlight) {
        FirebaseEventLogger::LogEvent("refreshSpotlightAd", false);
        // The backend has refreshed the offers: they are fetched as they are now.
        if (GVXController* app = GVXController::Instance.get(); app && app->ServerCallController)
            app->ServerCallController->RequestServerCall(
                std::make_shared<GetSpotlightPlayers>(std::make_shared<RefreshSpotlight>(), 0, std::string()));
    } else if (auto stadium = reply.find("facilityUpgradeEndTime"); stadium != reply.end() && stadium->is_number_integer()) {
        // The stadium's upgrade ends when the backend now says.
        ClubStadium record = account.Stadium();
        // Only the end time changes; the rest of the stadium record goes back as it was read.
        record.BuildTime = stadium->get<std::int64_t>();
        account.SetStadium(record);
    } else if (auto training = reply.find("updatedTrainingFacilityUpgradeTime");
               training != reply.end() && training->is_number_integer()) {
        account.SetTrainingFacilityTimer(training->get<std::int64_t>());
    } else if (auto packs = reply.find("TimedPacks"); packs != reply.end() && packs->is_object()) {
        // The reply's whole map replaces the timed packs, and the event follows the write so that
        // its listeners find the new timers. A slot may be null, hence the optional.
        account.SetTimedPacks(Json::ReadAs<std::map<std::int32_t, std::optional<TimedPack>>>(*packs));
        EmitOnAppBus(UpdateMatchPacks());
    }
    ServerCallServices::ShowToast("Ad reward given for AD type: " + RewardVideoTypeName(kind));
}

}  // namespace

// The canvas is looked up at each call, not once at startup when the UI need not exist yet. Null
// means there is nowhere to draw, which `ShowRewardVideo` turns into a refusal.
std::function<Transform*()> AdsController::AdvertParent = [] {
    UIController* ui = UIController::Instance.get();
    GameObject* overlay = ui ? ui->OverlayCanvas.get() : nullptr;
    return overlay ? overlay->transform() : nullptr;
};

void AdsController::ShowRewardVideo(RewardVideoType kind) {
    Debug::Log("AdsController: rewarded video of kind " + RewardVideoTypeName(kind));
    // A request made while a view is running is dropped with no toast, and the running one goes
    // on.
    if (busy) return;
    busy = true;
    post(AjaxRequest::DataTitles::StartAdView, {{"kind", static_cast<int>(kind)}},
         [kind](const json& view) {
             // Parent and id are checked only now that the backend has answered; without either,
             // the chain ends here and no reward is asked for.
             Transform* parent = AdvertParent ? AdvertParent() : nullptr;
             const std::string id = view.value("viewId", std::string());
             if (!parent || id.empty()) {
                 refused("nowhere to show the advert");
                 return;
             }
             // A little past the backend's length, so that it has run there too.
             const float seconds = static_cast<float>(view.value("advertMs", 0)) / 1000.0f + 0.25f;
             // The sound holds while the advert shows.
             if (AudioController::Instance) AudioController::Instance->ChangeStateForAdvert(true);
             // With `advertMs` at 5000 the advert runs 5.25 seconds; if the field is missing it
             // runs 0.25.
             StandInAdvert::Show(parent, RewardVideoTypeName(kind), ConsentGiven(), seconds, [kind, id] {
                 // The sound comes back as soon as the advert ends, without waiting for the grant;
                 // `busy` stays set until that is answered.
                 if (AudioController::Instance) AudioController::Instance->ChangeStateForAdvert(false);
                 post(AjaxRequest::DataTitles::GrantAdReward, {{"viewId", id}},
                      [kind](const json& reply) { rewarded(kind, reply); }, refused);
             });
         },
         refused);
}

// Tells only that no view is running; the backend may still refuse the kind.
bool AdsController::IsRewardVideoAvailable() { return !busy; }
// The choice is held in memory and outranks the stored preference for the rest of the run; it is
// not written back here.
void AdsController::AcceptConsent() { consent = true; }
void AdsController::RejectConsent() { consent = false; }
bool AdsController::ConsentGiven() {
    // The profile's consent to targeted adverts, as the customer data load
    // mirrors it.
    return consent.value_or(Preferences::GetString("hasacceptedtargetedadsnew", "0") == "1");
}
bool AdsController::Busy() { return busy; }

}  // namespace GVX
