/*
 * Creates a friendly match for a clan, with a wager tier and an optional opponent. The tier is
 * posted as its number, and its name is used just for the analytics event set when the reply
 * arrives.
 */
#include "app/backend/requests/ClanFriendlyMatch.h"

#include "app/account/GVXAccount.h"

namespace GVX {

ClanFriendlyMatch::ClanFriendlyMatch(std::int32_t clanID, std::int32_t wagerTier, std::function<void(const std::any&)> callback, std::string oppUID) {
    dataTitle = AjaxRequest::DataTitles::CreateFriendlyMatch;
    ClanID = clanID;
    this->wagerTier = wagerTier;
    UpdateUICallback = std::move(callback);
    OppUID = std::move(oppUID);
}

void ClanFriendlyMatch::Validate() {
    ServerCallBase::Validate();
    if (ClanID < 0) throw ServerCallException("Clan ID cannot be less than 0");
}

void ClanFriendlyMatch::SetupServerCall() {
    postData->Add("clanID", ClanID);
    postData->Add("wager", wagerTier);
    // An empty opponent is left out of the post data altogether, so the key's absence marks a
    // challenge to the whole clan.
    if (!OppUID.empty()) postData->Add("opponentUid", OppUID);
    ServerCallBase::SetupServerCall();
}

std::any ClanFriendlyMatch::ServerCallBack(const json& reply) {
    static const char* const tiers[] = {"Low", "Medium", "High", "VeryHigh"};
    SetFireBaseEventParams("clanMatchCreate", std::map<std::string, std::string>{
        {"clanID", std::to_string(ClanID)}, {"creditsWager", wagerTier >= 0 && wagerTier < 4 ? tiers[wagerTier] : ""}});
    return reply;
}

}  // namespace GVX
