#pragma once
// The per-match set-up record: period ends, pitch and goal sizes, kick speed
// ranges, restart and stoppage timings and the corner templates. Built once
// with the engine root and read-only afterwards. The class-wide tuning is
// inherited, so that it reads as members of the set-up.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/setup/cMatchSetupTuning.h"
#include "me/setup/cPeriods.h"

#include <array>
#include <vector>

namespace ME {

class cMatchSetup : public cMatchSetupTuning {
public:
    static constexpr int NUM_STARTING_PLAYERS = 11;
    static constexpr int NUM_SUB_PLAYERS = 5;
    static constexpr int NUM_SUBS_PERMITTED = 5;
    static constexpr int CONST_TIMING_KO = 1;
    static constexpr int CONST_TIMING_HT = 2;
    static constexpr int CONST_TIMING_FT = 3;
    static constexpr int CONST_TIMING_ETKO = 4;
    static constexpr int CONST_TIMING_ETHT = 5;
    static constexpr int CONST_TIMING_ETFT = 6;
    static constexpr float HEADER_HEIGHT = 2.5f;
    static constexpr float MIN_FRESHNESS = 0.82f;
    static constexpr float MAX_FRESHNESS = 0.85f;
    static constexpr int FRESHNESS_UPDATE_TICK = 60;

    struct StateDurations {
        static constexpr float FIRST_STATE = 2.5f;
        static constexpr float KICK_OFF_DECISION = 3.0f;
    };

    class cDimensions {
    public:
        v2d pitchmin;
        v2d pitchmax;
        v2d penaltyarea;   // depth, width
        v2d goalarea;      // depth, width
        float penaltyspot; // distance of the spot from the goal line
        Ref<v3d> goal;     // depth, width, height
        float post;
        float centreCircle;
        float wall;        // free-kick wall distance
        float cornerwall;
        float penwall;     // keep-out distance at kick-off positions
        float cornerarc;
        Ref<v3d> tunnel;   // where players walk out from and back to

        cDimensions();
    };

    class cKick {
    public:
        cRange touch;
        cRange roll;
        cRange place;
        cRange pass;
        cRange shortPass;
        cRange fastPass;
        cRange strike;
        cRange drive;
        cRange head;
        float maxCurl;

        cKick();
    };

    class cTimings {
    public:
        // Base seconds [0] plus a random fraction of [1].
        std::array<float, 2> goalKickReturn;
        std::array<float, 2> cornerReturn;
        std::array<float, 2> throwInReturn;
        float replayMaxTime;
        float subStoppageTime;
        float goalStoppageTime;
        float redCardStoppageTime;

        cTimings();
    };

    // Points a corner position is measured from.
    struct cRelPos {
        static constexpr int centreSpot = 0;
        static constexpr int penaltySpot = 1;
        static constexpr int frontPost = 2;
        static constexpr int backPost = 3;
    };

    // Directions of a corner position's +y.
    struct cRelDir {
        static constexpr int towardRight = 0;
        static constexpr int awayFromBall = 1;
        static constexpr int towardLeft = 2;
        static constexpr int towardBall = 3;
    };

    class cCornerPos {
    public:
        float x;
        float y;
        int rel;       // a cRelPos value
        int plusYDir;  // a cRelDir value or -1

        cCornerPos(float x_, float y_, int rel_, int plusYDir_) : x(x_), y(y_), rel(rel_), plusYDir(plusYDir_) {}
    };

    class cCornerPlayer {
    public:
        int playerNum;                // team position 2 to 11
        std::vector<cCornerPos> pos;  // by corner detail type 0 to 2

        cCornerPlayer(int playerNum_, std::vector<cCornerPos> pos_) : playerNum(playerNum_), pos(std::move(pos_)) {}
    };

    class cCorner {
    public:
        int takerL;
        int takerR;
        std::vector<cCornerPlayer> players;  // team positions 2 to 11 in order

        cCorner(int takerL_, int takerR_, std::vector<cCornerPlayer> players_)
            : takerL(takerL_), takerR(takerR_), players(std::move(players_)) {}
    };

    cPeriods periods;
    cDimensions dimensions;
    cKick kick;
    cTimings timings;
    std::vector<cCorner> corners;
    std::vector<std::vector<cCornerPos>> cornerDefencePos;

    cMatchSetup();
};

}  // namespace ME
