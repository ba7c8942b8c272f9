#pragma once
// The match commentary producer, one per match, made by the match root when
// the match is initialised and kept for the whole match. It has three jobs:
// - the sound data: each state the match root applies live is recorded in
//   `soundData`, which the match sound reads every frame; in every match;
// - the bar colours: from the two kit colours it builds each side's pair of
//   commentary bar colours (background, text);
// - on request (the commentary bar, once a frame, while the match-day
//   feature that shows it is on) it turns the engine state in force into one
//   line: a translation key chosen by the state, and for open play by the
//   situation bits and a draw from the line tables (cActionCommentary), the
//   key's text with the names filled in, the colours of the side concerned
//   and whether the bar flashes.
//
// The line draws use the engine's own seeded generator; every request that
// gets as far as drawing puts the generator's seed back before it returns, so
// asking for lines, however often, never changes the simulated match or a
// re-simulation after a rollback. Main thread only, between engine steps.
#include "me/flow/actions.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "platform/Color.h"
#include "platform/math/ColorConversions.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ME {

class cMatch;
class cNewComm;
class cSoccerEngine;
class cState;
class cStateInfo;
class SeFixtureInfo;

// A commentary bar colour pair: [0] the background, [1] the text.
using cCommentaryColours = std::array<Color32, 2>;

// One commentary line as the bar shows it.
class cCommentaryRes {
public:
    std::string text;  // empty when the state calls for no line
    // The pair held by the commentary (a side's entry or a card pair), not a
    // copy; never null.
    std::shared_ptr<cCommentaryColours> colours;
    bool flashing = false;  // the bar swaps the two colours every 0.25 s
};

class cCommentary {
public:
    // ---- situation bits, one enumeration per event family ----
    struct saveFlags {
        enum : std::int32_t { Dive = 2, Catch = 4, Bar = 8, Post = 16, High = 32, Corner = 64 };
    };
    struct goalFlags {
        enum : std::int32_t {
            OffPost = 2,
            OffBar = 4,
            OverKeeper = 8,
            Dived = 16,
            Touched = 32,
            Corner = 64,
            Top = 128,
            Fast = 256
        };
    };
    struct shotFlags {
        enum : std::int32_t {
            Header = 2,
            LongRange = 4,
            ShortRange = 8,
            NarrowAngle = 16,
            ChestDown = 32,
            FirstTouch = 64,
            GoalCorner = 128,
            GoalTop = 256,
            Penalty = 512
        };
    };
    struct missFlags {
        enum : std::int32_t {
            OverBar = 2,
            Wide = 4,
            HitPost = 8,
            HitBar = 16,
            NearPost = 32,
            NearBar = 64,
            Dived = 128,
            WrongWay = 256,
            Fast = 512
        };
    };
    struct passFlags {
        // No member has the bit 2097152, which some pass lines test.
        enum : std::int32_t {
            high = 2,
            toWing = 4,
            toSpace = 8,
            header = 16,
            counterAttack = 32,
            longPass = 64,
            forward = 128,
            backward = 256,
            square = 512,
            movingForward = 1024,
            intoPenArea = 2048,
            throughBall = 4096,
            infield = 8192,
            crossfield = 16384,
            onWing = 32768,
            underPressure = 65536,
            marked = 131072,
            oneTwo = 262144,
            bothInBox = 524288,
            toRunner = 1048576,
            wonChallenge = 4194304
        };
    };
    struct foulFlags {
        enum : std::int32_t { InArea = 2, BoxEdge = 4 };
    };

    // The facts of the state last applied live, as the match sound reads them.
    class cSoundData {
    public:
        std::int32_t engineState = 0;
        std::int32_t prevEngineState = 0;
        actions action = static_cast<actions>(0);
        actions prevAction = static_cast<actions>(0);
        TeamID teamInPlay = TeamID::HOME;
        TeamID prevTeamInPlay = TeamID::HOME;
        TeamID nextTeamInPlay = TeamID::HOME;
        std::int32_t playerOnBall = 0;
        std::int32_t prevPlayerOnBall = 0;
        std::int32_t nextPlayerOnBall = 0;
        // The ball on the ground at the state's time and at the next state's
        // time (with no next state, the very same vector as the start).
        Ref<v3d> ballStartPos;
        Ref<v3d> ballEndPos;
        Ref<v3d> ballVel;  // never filled
        bool forward = false;
        Ref<cStateInfo> engineStateInfo;  // the state's own map, not a copy
        float startTime = 0.0f;
        float endTime = 0.0f;
        std::int32_t gt = 0;       // never filled
        std::int32_t postIdx = 0;  // the post last hit, kept until the next one
    };

    float lastMatchTime = 0.0f;
    cCommentaryRes comRes;
    cSoccerEngine* soccerEngine = nullptr;  // not owned
    bool showingCommentary = false;
    // The fixture record the names are said from; not owned.
    SeFixtureInfo* fixInfo = nullptr;
    std::map<TeamID, std::shared_ptr<cCommentaryColours>> teamColours;
    std::shared_ptr<cCommentaryColours> ycColours;
    std::shared_ptr<cCommentaryColours> rcColours;
    bool enabled = false;
    bool hasChanges = false;
    int gt = 0;  // goal type of the state last applied live; 4 an own goal
    bool soundChanges = false;
    cSoundData soundData;

    // Keeps the engine and takes the fixture record from its scene
    // controller. Throws std::invalid_argument without an engine.
    explicit cCommentary(cSoccerEngine* soccerEngine_);

    // The line for the state in force, or null when there is nothing new
    // (nobody on the ball, or the same match time as the last request). A
    // returned record may hold an empty text. `time` is not consulted.
    cCommentaryRes* updateCommentary(float time);

    // Records a state applied live; state2 is the state after it, or null.
    void setSoundData(cMatch* match, cState* state, cState* state2);

    // Both sides' bar colours from the home and away kit colours.
    void SetupHomeAwayColours(const Color& home, const Color& away);

    // ---- line choice and situation bits ----
    // One key drawn from the groups of comments that fit flags (one draw on
    // the engine's generator); "" without a draw when none fits.
    std::string getComment(std::int32_t flags, const std::vector<cNewComm>& comments);
    std::int32_t getSaveFlags(cMatch* match) const;
    std::int32_t getGoalFlags(cMatch* match) const;
    std::int32_t getShotFlags(cMatch* match) const;
    std::int32_t getMissFlags(cMatch* match) const;
    std::int32_t getPassFlags(cMatch* match) const;
    std::int32_t getFoulFlags(cMatch* match) const;
    // The surname of a fixture player (numbers above 100 count from 100) and
    // the club name of a side; AWAY names the away side, anything else home.
    // "" where the fixture has no such side or player.
    std::string getPlayerName(TeamID team, int playerNum) const;
    std::string getTeamName(TeamID team) const;

private:
    // A player said in a line: the number and the side it is named from.
    struct Role {
        int playerNum = 0;
        TeamID team = TeamID::HOME;
    };
    // A line being made: its key, the people and club it names, its colours.
    struct Line {
        std::string key;
        Role first;
        TeamID clubSide = TeamID::HOME;
        Role second, keeper, third;  // absent while the number is 0
        TeamID colourSide = TeamID::HOME;
        std::shared_ptr<cCommentaryColours> colours;
        bool flashing = false;
    };

    std::shared_ptr<cCommentaryColours> coloursOf(TeamID side);
    std::string pick(const std::vector<std::string>& keys);
    void chooseLine(cMatch& m, Line& line);
    void foulLine(cMatch& m, Line& line);
    void outOfPlayLine(cMatch& m, Line& line);
    void substitutionLine(cMatch& m, Line& line);
    void actionLine(cMatch& m, Line& line);
    std::string heightFallback(cMatch& m, const std::string& word, bool boundaryKeys) const;
    std::string compose(const cMatch& m, const Line& line) const;

    // The pair of a side whose colours are not set up yet: all channels 0.
    std::shared_ptr<cCommentaryColours> noColours;
};

}  // namespace ME
