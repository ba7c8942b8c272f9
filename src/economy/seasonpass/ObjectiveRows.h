#pragma once
// What a row of the objectives tab shows for an objective (its progress
// bar, claim button and claimed mark), and the claim of its reward through
// the backend. A row shows an objective claimed only once the backend's
// reply says so: a claim the backend refuses, or one that fails, leaves it
// unclaimed with the reason.
#include "app/backend/RequestModalOptions.h"
#include "app/backend/ServerCallBase.h"
#include "app/records/Objective.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace GVX {

struct ObjectiveRowState {
    bool progressShown = false;
    std::string progressText; // "ProgressValue/target"
    float fill = 0.0f;
    bool claimButton = false;
    bool claimedIcon = false;
    std::string reason; // why the last claim did not go through
};

// The row of an objective: no bar once complete or with a target below 1;
// the claim button while complete and not claimed; the claimed mark when
// claimed.
ObjectiveRowState DrawObjectiveRow(const Objective& objective);

// One claim of one objective's reward.
class ObjectiveClaim {
public:
    using Send = std::function<void(const std::shared_ptr<ServerCallBase>&)>;
    using Ended = std::function<void(const ObjectiveRowState&)>;

    ObjectiveClaim(EventManager& appBus, Send send) : appBus_(appBus), send_(std::move(send)) {}
    ~ObjectiveClaim();
    ObjectiveClaim(const ObjectiveClaim&) = delete;
    ObjectiveClaim& operator=(const ObjectiveClaim&) = delete;

    // Sends the claim; `ended` gets the row as the backend's answer leaves it.
    void Claim(const Objective& objective, Ended ended);
    bool Running() const { return running_; }

private:
    void onError(const ServerCallError& e);
    void onFailModal(const ServerFailModalOpts& e);
    void stopListening();
    void end(const ObjectiveRowState& row);

    EventManager& appBus_;
    Send send_;
    Objective objective_;
    Ended ended_;
    std::weak_ptr<ServerCallBase> request_;
    bool running_ = false;
    bool listening_ = false;
    bool awaitingReason_ = false;
};

}  // namespace GVX
