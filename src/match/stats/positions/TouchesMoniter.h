#pragma once
// The match's ball touches, one for each change of the player on the ball,
// with the engine's action and state information of the touching state,
// sorted per side and player on request.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "platform/scene/Component.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ME {
class cState;
}  // namespace ME

namespace stats {

using ME::TeamID;


struct BallTouch {
    // The ball where it was touched: the touch's own vector, not the state's.
    ME::Ref<ME::v3d> posOfTouch;
    TeamID teamTouch = TeamID::HOME;
    int teamMember = 0;
    float timeOfTouch = 0.0f;
    // Each touch keeps its own copy of the texts of its state.
    std::vector<std::string> actionData;
    std::vector<std::string> stateData;

    TeamID Team() const { return teamTouch; }
    int Player() const { return teamMember; }
    float TimeOfTouch() const { return timeOfTouch; }
};

class MatchTouches {
public:
    explicit MatchTouches(TeamID team) : team(team) {}
    void AddTouch(const BallTouch& touch) { allPlayerTouches[touch.teamMember].push_back(touch); }
    // None for a player without touches.
    const std::vector<BallTouch>* GetPlayersTouches(int player) const;
    void ManyMatchesCleanup() { allPlayerTouches.clear(); }

    TeamID team;
    std::map<int, std::vector<BallTouch>> allPlayerTouches;
};

class TouchesMoniter : public Component {
public:
    static bool CanRecordTouches;
    static bool RecordDetailedTouches;

    // The monitor of the current scene, made on a new scene object
    // "Touch Moniter" when there is none.
    static TouchesMoniter* Instance();

    void KickBall(const ME::cState& stateToCheck);
    bool IsNewTouch(const ME::cState& newTouch) const;
    const std::vector<BallTouch>& GetMatchTouchesSequential() const { return ballTouches; }
    // Built on the first request; later touches are not added to it.
    const std::map<TeamID, MatchTouches>& GetAllMatchTouchesSorted();
    // None for a player without touches and for sides other than HOME and AWAY.
    const std::vector<BallTouch>* GetAllTouchesForPlayer(TeamID team, int player);

    static void ManyMatchesCleanup();
    static void Cleanup();

protected:
    void OnDestroy() override;

private:
    std::vector<std::string> actionInfo, stateInfo;
    std::vector<BallTouch> ballTouches;
    bool hasLastTouch_ = false;
    TeamID lastTeam_ = TeamID::HOME;
    int lastPlayer_ = 0;
    std::optional<std::map<TeamID, MatchTouches>> sortedTouchesCache;
};

}  // namespace stats
