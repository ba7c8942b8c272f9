/*
 * Claims an objective's reward by ID and category. A reply with an error key ends in a toast and
 * leaves the account alone; otherwise the objective lists it contains are stored first and the
 * items are updated after them. Both paths return the whole reply.
 */
#include "app/backend/requests/ClaimCompletedObjective.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"
#include "app/backend/ServerCallServices.h"

namespace GVX {

ClaimCompletedObjective::ClaimCompletedObjective(std::int32_t objectiveID, std::int32_t objectiveCategory, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::ClaimCompletedObjective;
    ObjectiveID = objectiveID;
    ObjectiveCategory = objectiveCategory;
    UpdateUICallback = std::move(callback);
}

void ClaimCompletedObjective::SetupServerCall() {
    postData->Add("objectiveId", ObjectiveID);
    postData->Add("objectiveCategory", ObjectiveCategory);
    ServerCallBase::SetupServerCall();
}

std::any ClaimCompletedObjective::ServerCallBack(const json& reply) {
    if (reply.contains("error")) {
        const auto data = reply.find("data");
        // The message in data.error is preferred when it is a string. Otherwise the top-level
        // error is shown as JSON text, so a number 5 reads 5 and a string keeps its quotes.
        const bool text = data != reply.end() && data->is_object() && data->contains("error") && (*data)["error"].is_string();
        ServerCallServices::ShowToast(text ? (*data)["error"].get<std::string>() : reply["error"].dump());
        return reply;
    }
    GVXAccount account;
    if (auto u = reply.find("updatedData"); u != reply.end() && u->is_object()) {
        const auto& updated = *u;
        for (const char* key : {"ObjectivesAccount", "ObjectivesSeasonal", "ObjectivesDaily"}) {
            auto it = updated.find(key);
            // A list missing from the reply is skipped, so a claim that changed just the daily
            // objectives leaves the other two as they are.
            if (it == updated.end()) continue;
            // The key is a plain character pointer; wrapping it in std::string makes this compare
            // the text and not the addresses.
            if (std::string(key) == "ObjectivesAccount") account.UpdateAccountObjectives(GVXAccount::ReadObjectives(*it));
            else if (std::string(key) == "ObjectivesSeasonal") account.UpdateSeasonalObjectives(GVXAccount::ReadObjectives(*it));
            else account.UpdateDailyObjectives(GVXAccount::ReadObjectives(*it));
        }
    }
    ReplyApplication::UpdateItems(reply);
    return reply;
}

}  // namespace GVX
