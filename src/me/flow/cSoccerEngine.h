#pragma once
// The root of one simulated match: the seeded generator every draw comes
// from, the set-up, the pitch landmarks, the match itself and the hooks of
// the other subsystems the engine calls. The newest root is reachable as
// `instance`.
//
// The constructor used decides the role: a local match of the client
// (simulated here), the client of an online match (states come from the
// match server) or the server role.
#include "me/flow/cMatch.h"
#include "me/geometry/Ref.h"
#include "me/geometry/cRand.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/pitch/cPlaces.h"
#include "me/setup/EngineHooks.h"
#include "me/setup/cInjuries.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cMatchStats.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ME {

class SeController;
class ServerSide;

class cSoccerEngine {
public:
    enum class celebTypes : int {
        KNEE_SLIDE = 0, CHEST_SLIDE = 1, ARM_UP = 2, FIST_BOB = 3, HANDS_OUT = 4, POINT_TO_SKY = 5,
        CAN_YOU_HEAR_ME = 6, AEROPLANE = 7, HEART = 8, HANDS_BEHIND_HEAD = 9, SHUSH = 10, TELEPHONE = 11,
        SUCK_THUMB = 12
    };
    enum class flourishTypes : int {
        CHEERING = 0, CLAPPING = 1, FIST_PUMP = 2, FLEX = 3, NUMBER1 = 4, KISS_FINGER = 5, MEXICAN_WAVE = 6
    };
    enum class backgroundFlourishTypes : int {
        ARMS_UP = 0, ARMS_OUT = 1, PUMP = 2, FIST_PUMP = 3, CLAPPING = 4, POINT_SKY = 5, FINGER_POINT = 6
    };
    // NULL is a macro name in C++, so the no-type member is spelt NULL_.
    enum class specialShotTypes : int { NULL_ = 0, OPEN_PLAY = 1, FREE_KICK = 2, PEN = 3, CORNER = 4, KICKOFF = 5 };
    enum class shotTypes : int {
        NULL_ = 0, KICK = 1, PLACED = 2, DRIVE = 3, HEADER = 4, CHIP = 5, VOLLEY = 6, FLYING_VOLLEY = 7,
        OVERHEAD_KICK = 8, BACKHEEL = 9, DIVING_HEADER = 10, NONE = 11
    };
    enum class goalTypes : int { OPEN_PLAY = 0, PENALTY = 1, OWN_GOAL = 4 };
    enum class runTypes : int { SPEED = 1, TIME = 2 };
    enum class kickPlacements : int {
        TO_FEET = 1, FRONT_GOAL = 2, FRONT_GOALLINE = 3, FRONT_DIRECTION = 4, FRONT_POINT = 5, SHOT = 6
    };
    enum class shotAimWidth : int { LEFT = 0, MIDDLE = 1, RIGHT = 2 };
    enum class shotAimHeight : int { LOW = 0, MIDDLE = 1, HIGH = 2 };
    enum class saveMethods : int { NULL_ = 0, NO_REACT = 1, EASY_MOVE_TO_POSITION = 2, DIVE = 3, RUN_AND_DIVE = 4 };

    // Pitch measures in metres.
    static constexpr float pitchLength = 104.0f;
    static constexpr float pitchHalfLength = 52.0f;
    static constexpr float pitchThirdLength = 104.0f / 3.0f;
    static constexpr float pitchQuarterLength = 26.0f;
    static constexpr float pitchSixthLength = 52.0f / 3.0f;
    static constexpr float pitchLengthMinusThird = 104.0f - pitchThirdLength;
    static constexpr float pitchHalfMinusThird = 52.0f - pitchThirdLength;
    static constexpr float pitchWidth = 78.0f;
    static constexpr float pitchHalfWidth = 39.0f;
    static constexpr float pitchQuarterWidth = 19.5f;
    static constexpr float goalDepth = 1.8f;
    static constexpr float goalY = 7.32f;
    static constexpr float goalZ = 2.44f;
    static constexpr float linesmenOffset = 1.5f;

    // Weights of the celebration and flourish draws.
    static constexpr float KNEE_SLIDE_CHANCE = 1.0f;
    static constexpr float CHEST_SLIDE_CHANCE = 1.0f;
    static constexpr float ARM_UP_CHANCE = 1.0f;
    static constexpr float FIST_BOB_CHANCE = 1.0f;
    static constexpr float HANDS_OUT_CHANCE = 1.0f;
    static constexpr float POINT_TO_SKY_CHANCE = 1.0f;
    static constexpr float CAN_YOU_HEAR_ME_CHANCE = 0.3f;
    static constexpr float AEROPLANE_CHANCE = 1.0f;
    static constexpr float HEART_CHANCE = 0.5f;
    static constexpr float HANDS_BEHIND_HEAD_CHANCE = 0.7f;
    static constexpr float SHUSH_CHANCE = 0.3f;
    static constexpr float TELEPHONE_CHANCE = 0.5f;
    static constexpr float SUCK_THUMB_CHANCE = 0.5f;
    static constexpr float FLOURISH_CHEERING_CHANCE = 1.0f;
    static constexpr float FLOURISH_CLAPPING_CHANCE = 1.0f;
    static constexpr float FLOURISH_FIST_PUMP_CHANCE = 1.0f;
    static constexpr float FLOURISH_FLEX_CHANCE = 1.0f;
    static constexpr float FLOURISH_NUMBER1_CHANCE = 1.0f;
    static constexpr float FLOURISH_KISS_FINGER_CHANCE = 1.0f;
    static constexpr float FLOURISH_MEXICAN_WAVE_CHANCE = 1.0f;
    static constexpr float BACKGROUND_FLOURISH_ARMS_UP_CHANCE = 1.0f;
    static constexpr float BACKGROUND_FLOURISH_ARMS_OUT_CHANCE = 1.0f;
    static constexpr float BACKGROUND_FLOURISH_PUMP_CHANCE = 1.0f;
    static constexpr float BACKGROUND_FLOURISH_FIST_PUMP_CHANCE = 1.0f;
    static constexpr float BACKGROUND_FLOURISH_CLAPPING_CHANCE = 1.0f;
    static constexpr float BACKGROUND_FLOURISH_POINT_SKY_CHANCE = 1.0f;
    static constexpr float BACKGROUND_FLOURISH_FINGER_POINT_CHANCE = 1.0f;
    static constexpr float TOTAL_CELEBRATION_CHANCE = 9.8f;
    static constexpr float TOTAL_FLOURISH_CHANCE = 7.0f;
    static constexpr float TOTAL_BACKGROUND_FLOURISH_CHANCE = 7.0f;

    // Marks the constructor of an online match's client.
    struct OnlineClient {};

    // The other subsystems' services; empty ones are the headless defaults.
    EngineHooks hooks;
    SeController* seController = nullptr;  // client role only; not owned
    ServerSide* serverPlug = nullptr;      // server role only; not owned
    // Server role: the scene controller that is never attached to a scene and
    // holds only the defaults the match reads. Declared before the match so
    // that it outlives it.
    std::unique_ptr<SeController> detachedController;
    std::unique_ptr<cPlaces> places;
    std::unique_ptr<cMatch> match;
    std::unique_ptr<cMatchStats> matchStats;
    std::unique_ptr<cMatchSetup> matchSetup;
    std::unique_ptr<cInjuries> injuries;
    std::unique_ptr<cRand> rand;
    // Weight tables, walked in this order by the draws.
    std::vector<std::pair<celebTypes, float>> celebrationChances;
    std::vector<std::pair<flourishTypes, float>> flourishChances;
    std::vector<std::pair<backgroundFlourishTypes, float>> backGroundFlourishChances;

    // The engine root built last on this thread; cleared when that root is destroyed.
    static thread_local cSoccerEngine* instance;
    // 31 attribute names, each 1.5; read by no engine operation.
    static const std::vector<std::pair<std::string, float>> skillSkews;

    // Client role, a local match: the match is built from the scene
    // controller's match record (`seFixInfo`) and simulated here. Without a
    // controller the root stands bare, its match made but not initialised
    // (tools and tests).
    cSoccerEngine(int seed, SeController* controller, EngineHooks hooks_ = {});
    // Client role, an online match: built the same way, but its states come
    // from the match server.
    cSoccerEngine(int seed, SeController* controller, OnlineClient, EngineHooks hooks_ = {});
    // Server role: the match is built from the given record and simulated
    // here for the clients.
    cSoccerEngine(int seed, const SeFixtureInfo& fixture, ServerSide* serverPlug_, EngineHooks hooks_ = {});
    ~cSoccerEngine();
    cSoccerEngine(const cSoccerEngine&) = delete;
    cSoccerEngine& operator=(const cSoccerEngine&) = delete;

    // Fills `places` from the set-up's dimensions.
    void createPlaces();
    // Replaces the substitutes' entrances by numToCreate points along the tunnel-side touchline.
    void InitSubEntrancePlaces(int numToCreate);

    // The hooks of a root; the headless ones without a root.
    static const EngineHooks& hooksOf(const cSoccerEngine* engine) {
        return engine ? engine->hooks : EngineHooks::headless();
    }

    // AWAY for HOME, and HOME for anything else.
    static TeamID otherTeam(TeamID homeAway);
    // Strictly inside the penalty area that a side with this goal direction attacks.
    bool inPenaltyArea(v3d* pos, int goalDirection) const;
    bool InSixYardBox(v3d* pos, int goalDirection) const;
    // Strictly inside the lines by delta (a negative delta admits points outside).
    static bool isOnPitch(v3d* pos, float delta);

    // Weighted picks, one draw each from `rand`.
    celebTypes GetRandomCelebration();
    flourishTypes GetRandomFlourish();
    backgroundFlourishTypes GetRandomBackgroundFlourish();

private:
    void fillWeightTables();
    // What every root is made of, in the order its constructors make it: the
    // places and weight tables, the root made current, the generator, the
    // set-up, the statistics (of the fixture, where there is one), the
    // injuries and the match.
    void makeParts(int seed, SeFixtureInfo::SeFixtureInfoData* fixtureInfo);
    void buildClient(int seed, SeController* controller, bool online);
    // Runs a constructor's building; one that throws is taken down again and
    // leaves the roots current before it current.
    template <class Build>
    void buildOrUndo(Build&& build);
};

}  // namespace ME
