#pragma once
// The open-play shape of both sides: the order in which a state builds the
// two shape reports (the attackers' lines from the ball further forward of
// the formation ball and the live one, the defenders' from the formation
// ball), the keeper's place for a ball, and one player's target and run in
// the movement passes. The object holds nothing; its operations act on the
// sides and players they are given, and the records of the shape code are
// named through it.
#include "me/geometry/DebugLineRecorder.h"
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/team/FormationCounts.h"
#include "me/team/FormationReport.h"
#include "me/team/FormationScenario.h"
#include "me/team/cFormationEdges.h"
#include "me/team/cFormationOptions.h"
#include "me/team/cFormationParams.h"

namespace ME {

class cPlayer;
class cTeam;

class cFormation {
public:
    using cFormationParams = ME::cFormationParams;
    using cFormationOptions = ME::cFormationOptions;
    using cFormationEdges = ME::cFormationEdges;
    using FormationReport = ME::FormationReport;
    using FormationCounts = ME::FormationCounts;
    using FormationScenario = ME::FormationScenario;

    // Not read: a typical formation run, s.
    static constexpr float AVERAGE_FORMATION_TIME = 4.0f;
    // The longest formation run made on this thread, for the developer views.
    static thread_local float formationRunMaxTimeTaken;

    // Both shape reports of the state, for the given ball (pitch frame).
    static void CalculateFormations(cTeam* attackers, cTeam* defenders, v3d* ballPos);
    // The keeper's formation place (his side's frame) for a ball in his
    // side's frame, into his formation position.
    static void CalculateKeeperFormationPosition(cPlayer* player, v3d* ballPos);
    // The keeper's place (his side's frame) for a ball in his side's frame:
    // near goal on the line to the ball or on an arc in front of the goal, else
    // up the pitch with the ball. A modern keeper stands further out. Flags
    // the place as changed, and asks for the distance-based run speed when
    // standingAt is within 7 m of his own goal's centre.
    static Ref<v3d> KeeperPlacement(cPlayer* player, v3d* ballPos, bool modernKeeper, v3d* standingAt);
    // The player's target for the ball (his side's frame): his run's target
    // when his attacking decision makes one, else his place in the shape
    // report. Returns his target in the pitch frame.
    static Ref<v3d> CalculateFormationPosition(cPlayer* player, v3d* ballPos, cFormationOptions* options);
    // The run to that target; the run time.
    static float MakeFormationRun(cPlayer* player, v3d* ballPos, cFormationOptions* options);
    // A marker at team position 4's formation position while his side is in
    // play, lasting 5 s; nothing in the engine asks for it.
    static void DrawDebugFormationPoint(cPlayer* player, const DebugLineRecorder::Colour& colour);
};

}  // namespace ME
