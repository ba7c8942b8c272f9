/*
 * Works out what an objective's row shows and runs the claim of its reward. A claim ends in one of
 * three ways: the request's reply callback, a refusal thrown while sending, or a server error
 * followed by the fail modal's event. Each of them draws a row and passes it to end, which stops
 * the bus listeners and calls the caller back.
 */
#include "economy/seasonpass/ObjectiveRows.h"

#include "app/account/GVXAccount.h"
#include "app/backend/requests/ClaimCompletedObjective.h"

namespace GVX {
namespace {

// Only the first element of Value counts. A fraction is cut off, so 10.5 gives 10, and std::stoll
// reads leading digits, so "12abc" gives 12. Text without a leading number, or one out of range,
// throws and ends as no target.
std::optional<std::int64_t> targetOf(const Objective& objective) {
    if (objective.Value.empty()) return std::nullopt;
    const auto& first = objective.Value[0];
    if (first.is_number_integer()) return first.get<std::int64_t>();
    if (first.is_number()) return static_cast<std::int64_t>(first.get<double>());
    if (first.is_string()) {
        try {
            return std::stoll(first.get<std::string>());
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

// A string is taken as it is, because dump would put quotes around it in the progress text.
std::string valueText(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// The objective of that ID in the account's lists.
std::optional<Objective> stored(std::int32_t id) {
    const GVXAccount account;
    for (const auto& list : {account.DailyObjectives(), account.SeasonalObjectives(), account.AccountObjectives()})
        for (const auto& objective : list)
            if (objective.ID == id) return objective;
    return std::nullopt;
}

}  // namespace

ObjectiveRowState DrawObjectiveRow(const Objective& objective) {
    ObjectiveRowState row;
    const auto target = targetOf(objective);
    // A target of at least 1 also keeps the division below away from zero. Progress 3 with target
    // 4 gives "3/4" and a fill of 0.75.
    if (!objective.complete && target && *target >= 1) {
        row.progressShown = true;
        row.progressText = std::to_string(objective.ProgressValue) + "/" + valueText(objective.Value[0]);
        row.fill = static_cast<float>(objective.ProgressValue) / static_cast<float>(*target);
    }
    row.claimButton = objective.complete && !objective.claimed;
    row.claimedIcon = objective.claimed;
    return row;
}

ObjectiveClaim::~ObjectiveClaim() { stopListening(); }

void ObjectiveClaim::stopListening() {
    if (!listening_) return;
    listening_ = false;
    appBus_.RemoveListener(EventDelegate<ServerCallError>(this, &ObjectiveClaim::onError));
    appBus_.RemoveListener(EventDelegate<ServerFailModalOpts>(this, &ObjectiveClaim::onFailModal));
}

void ObjectiveClaim::end(const ObjectiveRowState& row) {
    // Cleared before the callback runs, so the callback sees Running as false and may start
    // another claim.
    running_ = false;
    stopListening();
    // Moved into a local first, so a new Claim made inside the callback does not replace the
    // function being run.
    if (auto ended = std::move(ended_)) ended(row);
}

void ObjectiveClaim::Claim(const Objective& objective, Ended ended) {
    objective_ = objective;
    ended_ = std::move(ended);
    running_ = true;
    awaitingReason_ = false;
    auto request = std::make_shared<ClaimCompletedObjective>(objective.ID, objective.Category, [this](const std::any& reply) {
        // The row follows the account as the reply left it.
        const auto now = stored(objective_.ID);
        ObjectiveRowState row = DrawObjectiveRow(now.value_or(objective_));
        const auto* json = std::any_cast<nlohmann::json>(&reply);
        // An error that is not a string leaves the reason empty.
        if (json && json->contains("error")) row.reason = (*json)["error"].is_string() ? (*json)["error"].get<std::string>() : "";
        end(row);
    });
    request_ = request;
    // Drops the listeners of an earlier claim, so that a second call does not register them twice.
    stopListening();
    request->AddServerErrorListener(appBus_, EventDelegate<ServerCallError>(this, &ObjectiveClaim::onError));
    appBus_.AddListener(this, &ObjectiveClaim::onFailModal);
    // Set before sending, because a claim that ends inside send_ relies on this flag to have its
    // listeners removed.
    listening_ = true;
    try {
        send_(request);
    } catch (const ServerCallException& refused) {
        ObjectiveRowState row = DrawObjectiveRow(objective_);
        row.reason = refused.Reason();
        end(row);
    }
}

void ObjectiveClaim::onError(const ServerCallError& e) {
    // This event only marks the failure as ours; the text for the row comes with the fail modal's
    // event.
    if (e.ServerCall == request_.lock()) awaitingReason_ = true;
}

void ObjectiveClaim::onFailModal(const ServerFailModalOpts& e) {
    // Modals raised for other calls are ignored.
    if (!awaitingReason_) return;
    awaitingReason_ = false;
    // The claim failed: the row shows the objective as the account holds it, unclaimed.
    ObjectiveRowState row = DrawObjectiveRow(stored(objective_.ID).value_or(objective_));
    row.reason = e.FailMessage;
    end(row);
}

}  // namespace GVX
