/*
 * Posts with the same data title and field as SaveUserProfile, but lets the video type choose
 * which sections go in. The values are read from the account when the call is set up, so a
 * shortened time must be in the account by then.
 */
#include "app/backend/requests/SaveUserProfileAfterAds.h"

#include "app/account/GVXAccount.h"
#include "app/json/JsonFields.h"
#include "app/json/TacticsJson.h"

namespace GVX {

SaveUserProfileAfterAds::SaveUserProfileAfterAds(RewardVideoType videoType, std::shared_ptr<EventBase> event) {
    dataTitle = AjaxRequest::DataTitles::gvx_SaveUser;
    VideoType = videoType;
    PostCallbackEvent = std::move(event);
}

void SaveUserProfileAfterAds::SetupServerCall() {
    GVXAccount account;
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    switch (VideoType) {
        case RewardVideoType::StadiumUpgradeTimer: profile["GVX_Facility"] = Json::Write(account.Stadium()); break;
        case RewardVideoType::MatchPackTimer: profile["TimedPacks"] = Json::Write(account.TimedPacks()); break;
        case RewardVideoType::TrainingFacilitiesUpgradeTimer:
            profile["GVX_TrainingFacilityUpgradeTime"] = account.TrainingFacilityTimer();
            break;
        // Any type without a case of its own sends the club, tactics and stadium together, in the
        // order SaveUserProfile uses.
        default:
            profile["GVX_Club"] = Json::Write(account.Club());
            profile["GVX_Tactics"] = TacticsJson{}.WriteJson(account.Tactics());
            profile["GVX_Facility"] = Json::Write(account.Stadium());
            break;
    }
    postData->Add("userprofile", profile.dump(2));
    ServerCallBase::SetupServerCall();
}

}  // namespace GVX
