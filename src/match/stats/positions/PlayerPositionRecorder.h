#pragma once
// Samples every player's position from saved engine states into one store
// per player and side, mirrored so that the home side always reads as
// defending the positive-x end and the away side the negative-x end; feeds
// each sample into the player heatmaps, credits possession time and reports
// players seen at sprint speed. The stores are process-wide: the match's
// event manager starts and clears them, the statistics views read them.
#include "match/stats/positions/PlayerPositionStore.h"
#include "match/stats/positions/StatePositions.h"
#include "me/geometry/meConst.h"
#include "platform/scene/Component.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ME {
class cRun;
class cState;
}  // namespace ME

namespace stats {

using ME::TeamID;


class PlayerPositionRecorder : public Component {
public:
    static float sampleRate;

    // The recorder of the current scene, made on a new scene object
    // "Player Position Recorder" when there is none.
    static PlayerPositionRecorder* Instance();

    // Empties the stores, makes one per squad player of the live match,
    // listens for players coming on and allows sampling.
    void OnMatchStart();
    void StartSamplingPlayerPositions() { canSamplePositions = true; }
    static void OnTeamMakeupChange(TeamID team, int player);
    // Stores for players of the live match now on the pitch who have none.
    static void OnSubstitutionCheck();
    bool ShouldSamplePosition() const;
    static bool ShouldPositionBeRecorded(const ME::cState& state);
    void AddPositionsFromCurrentState(const ME::cState& state);
    // The same from the values taken out of a state.
    void AddPositions(const StatePositions& state);
    void CheckForPlayersSprinting();
    void AddPosition(float time, const ME::v3d& position, TeamID team, int playerOnBall, float runDist);
    void RecordPlayerInPosession(TeamID teamOnBall, int playerOnBall, float time);

    static float GetPlayerPosessionValue(TeamID team, int player);
    float GetTotalTeamPosessionTime(TeamID team) const;
    static float GetPlayerDistanceMoved(TeamID team, int player);
    static float GetTeamDistanceMoved(const std::string& team);
    static bool DoesPlayerExist(TeamID team, int player);
    static StatsVector GetLastPositionRecorded(TeamID team, int player);
    static StatsVector GetClosestPositionToAtTime(float time, TeamID team, int player);
    static float GetDistanceOfRun(const ME::cRun& run);
    static std::map<int, std::optional<RecordedPlayerPosition>> GetAllPlayersAtTime(float timeToGet, TeamID team);
    static std::vector<int> GetAllPlayersOnTeam(TeamID t);
    // The side's stores (none for sides other than HOME and AWAY).
    static const std::map<int, PlayerPositionStore>* Stores(TeamID team);

    static void ManyMatchesCleanup();
    static void Cleanup();

    bool canSamplePositions = false;
    float lastSample = 0.0f;
    bool HeatmapUpdatedThisFrame = false;
    bool gotHomeStartPos = false, gotAwayStartPos = false;
    float totalPosessionTime = 0.0f, homePosessionTime = 0.0f, awayPosessionTime = 0.0f;

protected:
    void Update() override { HeatmapUpdatedThisFrame = false; }
    void OnDestroy() override;

private:
    static std::map<int, PlayerPositionStore>* mapFor(TeamID team);
    bool mirrored(TeamID side, int period) const;
};

}  // namespace stats
