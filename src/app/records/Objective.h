#pragma once
// An objective of the account (daily, seasonal or account-long) or of the
// static data's available objectives: a task with up to three parameters,
// its progress and the reward claiming it gives. Replies replace an
// objective by its ID and mark it updated.
#include "app/core/GVXConstants.h"
#include "app/records/BattlePassReward.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

struct Objective {
    std::int32_t ID = 0;
    GVXConstants::ObjectiveType Type = GVXConstants::ObjectiveType::Daily;
    std::string Name;         // translation key of the title
    std::string Description;  // translation key of the text
    std::string RewardType;
    std::vector<nlohmann::json> Value = std::vector<nlohmann::json>(3);  // the parameters, of any kind
    bool complete = false;
    bool claimed = false;
    std::int32_t ProgressValue = 0;
    std::int32_t Category = 0;
    std::shared_ptr<BattlePassReward> Reward;  // shared by every reader of the objective
    bool updated = false;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ID", s.ID);
        v("Type", s.Type);
        v("Name", s.Name);
        v("Description", s.Description);
        v("RewardType", s.RewardType);
        v("Value", s.Value);
        v("complete", s.complete);
        v("claimed", s.claimed);
        v("ProgressValue", s.ProgressValue);
        v("Category", s.Category);
        v("Reward", s.Reward, RewardMember{});
        v("updated", s.updated);
    }
};

// A second objective shape: the area a result is checked in and its
// parameters. Nothing in the app builds or reads it; it has no name or
// description of its own.
struct UserObjectives {
    std::int32_t ID = 0;
    GVXConstants::AreaToCheck Area = GVXConstants::AreaToCheck::EndMatch;
    std::vector<nlohmann::json> ObjectiveData = std::vector<nlohmann::json>(3);
    nlohmann::json Progress;
    bool Completed = false;

    std::string GetName() const { return {}; }
    std::string GetDescription() const { return {}; }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ID", s.ID);
        v("Area", s.Area);
        v("ObjectiveData", s.ObjectiveData);
        v("Progress", s.Progress);
        v("Completed", s.Completed);
    }
};

}  // namespace GVX
