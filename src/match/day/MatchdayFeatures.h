#pragma once
// The set of enabled match-day features. Loaders add theirs when they are
// made and the match scene consults it; nothing removes a feature, so one
// enabled by any loader stays on for later matches of the thread.
#include <set>
#include <vector>

enum class MatchdayFeature : int {
    Minimap = 0,
    AssistantManager = 1,
    Stats = 2,
    Tactics = 3,
    Ratings = 4,
    Settings = 5,
    OverviewStats = 6,
    Commentery = 7,
    GoalHighlightsUI = 8,
    PausingMatch = 9,
    LiveTable = 10,
    TacticsOpposition = 11,
    NightMatch = 12,
    HomeKitsOnly = 13,
};

class MatchdayFeatures {
public:
    // The calling thread's set, empty on first use.
    static MatchdayFeatures& Instance();

    bool ShouldUseFeature(MatchdayFeature feature) const { return features_.count(feature) != 0; }
    void AddFeature(MatchdayFeature feature) { features_.insert(feature); }
    void AddFeatures(const std::vector<MatchdayFeature>& features) {
        for (MatchdayFeature f : features) AddFeature(f);
    }
    std::size_t Count() const { return features_.size(); }

private:
    MatchdayFeatures() = default;
    std::set<MatchdayFeature> features_;
};
