#pragma once
// The visible side of the persons and the ball in the match scene: one
// scene object per player model (16 a side, named "PlayerModelHome<n>" and
// "PlayerModelAway<n>" after the shirt number less one), the referee, both
// linesmen, the physio, and the ball ("BallSprite", with its visual child
// "BallVisual" that takes the height and spin). Every frame the controller
// places them where the engine has its persons and ball at the display
// time, shows exactly the players on the pitch in the state on display, and
// asks the models' animators (through MatchAnimationCalls) for what the
// moment shows: the referee's cards, the linesmen's flags, the physio, the
// players' looks, disappointment, clapping, the defensive wall and name
// labels, the keeper's hold on the ball (in his palm, let go as he releases
// it); then the pitch details (the goal nets, the keepers' readiness, the
// flag cloths, the ball trail and path line, the time per view).
//
// It only reads the match, but for the players' live positions and the
// engine's body-collision pass over them, which nothing the engine
// simulates reads: the marks that remember what an animator shows live
// here, on the visuals, never on the engine's players, and every random
// draw comes from its own generator.
#include "match/scene/MatchAnimationCalls.h"
#include "match/scene/MatchCrowd.h"
#include "match/scene/MatchModelBuilder.h"
#include "match/scene/PresentationFrame.h"
#include "platform/Quaternion.h"
#include "platform/RandomGenerator.h"
#include "platform/Vector3.h"
#include "platform/scene/Handle.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameObject;

namespace ME {

class cMatch;
class cPerson;
class cPlayer;
struct v3d;

class MatchSceneVisuals {
public:
    enum class LookTarget { BALL = 0, REFEREE = 1, MARKER = 2, CELEBRATOR = 3, CROWD = 4 };
    // A player's part in a goal's celebration.
    enum class CelebrateRole { NONE = 0, SCORER = 1, BACKGROUND = 2 };

    // One person's model and what its animator was last asked.
    struct PersonVisual {
        GameObject* object = nullptr;
        std::string name;
        TeamID side = TeamID::UNDEFINED;
        int number = 0;  // shirt number (players)
        bool shown = false;
        bool readyToAct = false;
        bool upset = false;
        bool facingScorer = false;
        bool celebrating = false;
        bool clapping = false;
        bool inWall = false;
        bool holdingBall = false;
        bool releasingBall = false;
        bool fouled = false;
        bool injured = false;
        bool diving = false;
        bool hitGroundAfterDive = false;
        // The name label over him, and the part a substitution's name
        // override has played (shown through the walk, then used up).
        bool nameShown = false;
        bool subStarted = false;
        bool nameOverrideUsed = false;
        // The fitness display of his details circle (the model is built
        // with it showing).
        bool fitnessShown = true;
        CelebrateRole celebrationRole = CelebrateRole::NONE;
        // The celebration's cap on the weight of the animator's layer 2.
        float celebrationLayerWeight = 1.0f;
        // The celebration's clip turns his head itself.
        bool animatedLookDirection = false;
        LookTarget lookTarget = LookTarget::BALL;
        std::string lookAt;  // the model looked at (a celebrator, the referee, a marker)
        Vector3 velocity;    // scene metres per second, this frame
    };

    static constexpr float BALL_MIN_SCENE_Y = 0.11f;

    // Builds the scene objects under a root "MatchVisuals" (which goes with
    // this object); the animation seam is shared with the controller.
    MatchSceneVisuals(std::shared_ptr<MatchAnimationCalls> animation, std::uint32_t seed);
    ~MatchSceneVisuals();
    MatchSceneVisuals(const MatchSceneVisuals&) = delete;
    MatchSceneVisuals& operator=(const MatchSceneVisuals&) = delete;

    // The models on the scene objects: a side's 16 players from its team
    // record's entries 1 to 16 (hidden until they are on the pitch), the
    // referee, both linesmen and the physio.
    void CreateModels(const SeFixtureInfo& fixture, MatchModelBuilder& builder);
    // A line-up change: each side's current line-up is built again from
    // its records; a player on the bench (squad index past 10) waits below
    // the pitch until he is shown.
    void UpdatePlayerVisuals(cMatch& match, const SeFixtureInfo& fixture, MatchModelBuilder& builder);

    // The ball, the players, the crowd and the officials at the display time.
    void UpdateBallPlayersAndOfficials(const PresentationFrame& frame);
    // The goal nets, the keepers' readiness, the flag cloths, the ball
    // trail and the time per view; also once the match has finished.
    void UpdatePitchDetails(const PresentationFrame& frame);
    // The scene's clock jumped (a replay began or ended): every player's
    // animator and marks are brought back to a plain state.
    void ResetPlayerAnimations();
    // One player's part of that: his marks cleared (the animator's bools
    // following), then, while his model is shown, the animator's layers
    // back in their plain states.
    void ResetPlayerAnimationFlags(PersonVisual& v);
    void HardResetPlayerAnimators(PersonVisual& v);

    // The two players of each side nearest the ball at the live time:
    // [0] and [1] the home side's nearest and second, [2] and [3] the
    // away side's. A place nobody takes keeps an infinite distance and
    // number 0.
    struct NearestPlayers {
        std::array<float, 4> distances{};
        std::array<int, 4> numbers{};
    };
    // Reads the nearest players from the engine (each player's position
    // clamped inside the stadium walls); it moves nobody.
    void ClampPlayers(const PresentationFrame& frame);
    const NearestPlayers& nearestPlayers() const { return nearest_; }

    // Shows the captain's armband of each side, moving it when the
    // engine's captain changes (a substitution, a sending-off).
    void UpdateCaptainsArmbands(const cMatch& match);
    // The shirt number whose armband is shown, 0 for none ([0] home).
    const std::array<int, 2>& captains() const { return captains_; }
    // The part of a player's model that is his armband.
    static std::string ArmbandOf(const std::string& model) { return model + "ArmBand"; }

    // Puts the point that celebrating players look at above the crowd
    // near a scene position, a little apart each time.
    void SetCrowdLookTargetPosition(const Vector3& scenePos);

    // A goal's celebrations as the players' animation timelines ask for
    // them: the scorer's (a slide, or a trotting celebration of its
    // number), his flourish and a team-mate's background flourish. A type
    // outside its list sets no number.
    void MakePlayerDoCelebration(PersonVisual& v, int type);
    // The player's disappointment: a first reaction, or the repeated one.
    void MakePlayerUpset(PersonVisual& v, bool repeat);
    void MakePlayerDoFlourish(PersonVisual& v, int type);
    void MakePlayerDoBackgroundFlourish(PersonVisual& v, int type);
    // The other one-shot calls of the timelines: a foul and its getting up,
    // a keeper's dive (prepared, then started at the ball's position, pitch
    // metres), his kicks and throws, a fall and a jump in the wall.
    void SetPlayerFouledState(PersonVisual& v, bool fouled);
    void SetPlayerInjured(PersonVisual& v);
    void MakePlayerPrepare(PersonVisual& v, const v3d* position, bool diveLeft);
    void MakePlayerDive(PersonVisual& v, const v3d* position, bool diveLeft);
    void MakePlayerDropKick(PersonVisual& v);
    void MakePlayerLongThrow(PersonVisual& v);
    void MakePlayerShortThrow(PersonVisual& v);
    void MakePlayerFallOver(PersonVisual& v);
    void MakePlayerWallJump(PersonVisual& v);
    // A keeper's saves (a dive at a height marks him diving until he is
    // reset), a standing save, his catches and getting up from the ground.
    void MakePlayerDiveHigh(PersonVisual& v, bool diveLeft);
    void MakePlayerDiveMid(PersonVisual& v, bool diveLeft);
    void MakePlayerDiveLow(PersonVisual& v, bool diveLeft);
    void MakePlayerStandingSave(PersonVisual& v, bool diveLeft);
    void MakePlayerCatchHigh(PersonVisual& v);
    void MakePlayerCatchMid(PersonVisual& v);
    void MakePlayerCatchLow(PersonVisual& v);
    void MakeKeeperGetUp(PersonVisual& v);
    // The calls of the family that no step of the match makes: kicks,
    // headers, controls, tackles, throw-ins and saves reach the animator as
    // clips blended on the action layers instead. A control is not asked of
    // a player whose animator stands in a sliding state.
    void MakePlayerStandingHeader(PersonVisual& v);
    void MakePlayerShoot(PersonVisual& v);
    void ResetMainAnimatorLayer(PersonVisual& v);
    void MakePlayerPass(PersonVisual& v, float power);
    void MakePlayerTackle(PersonVisual& v);
    void MakePlayerJumpingHeader(PersonVisual& v);
    void MakePlayerVolley(PersonVisual& v);
    void MakePlayerControlBall(PersonVisual& v);
    void MakePlayerThrowIn(PersonVisual& v);
    void MakePlayerJumpToSave(PersonVisual& v);

    // The parts of a player's model that are his name label and the
    // fitness display of his details circle.
    static std::string NameLabelOf(const std::string& model) { return model + "NameLabel"; }
    static std::string FitnessDisplayOf(const std::string& model) { return model + "FitnessDisplay"; }
    // Called in every frame of a goal on display that shows its scorer's
    // name (the scorer's card listens); none: nobody listens.
    std::function<void(TeamID side, int number)> onScorerShown;
    // The ball's path over the last 2.5 s of the display (scene points:
    // the newest first, then every tenth of a second back), as the dashed
    // line shows it; at most 27 points.
    const std::vector<Vector3>& ballPathLine() const { return ballPathLine_; }
    static constexpr std::size_t BALL_PATH_POINTS = 27;

    // Entry number - 1 of a side's models; none outside 1..16.
    PersonVisual* GetPlayerVisual(int number, bool home);
    const PersonVisual* GetPlayerVisual(int number, bool home) const;
    const PersonVisual& referee() const { return referee_; }
    const PersonVisual& linesman(int i) const { return linesmen_[static_cast<std::size_t>(i)]; }
    const PersonVisual& physio() const { return physio_; }
    GameObject* ball() const { return ball_; }
    GameObject* ballVisual() const { return ballVisual_; }
    GameObject* crowdLookTarget() const { return crowdLookTarget_; }
    // The ball at the display time (pitch metres) and half a second on.
    const Vector3& ballPos() const { return ballPos_; }
    const Vector3& ballPosFuture() const { return ballPosFuture_; }
    // Where the broadcast camera's ball-ahead point should be (scene).
    const Vector3& adjPosAhead() const { return adjPosAhead_; }
    const Quaternion& ballRot() const { return ballRot_; }
    float liveTime() const { return liveTime_; }
    // The display time of the last pass.
    float shownTime() const { return prevMatchTime_; }
    // The colour of the card in the referee's hand ("yellow", "red", "").
    const std::string& refereeCardColour() const { return cardColour_; }
    bool physioVisible() const { return physioVisible_; }
    // The skips these passes offer: the physio's treatment and a substitution walk.
    bool physioSkipOffered() const { return physioSkip_; }
    bool subSkipOffered() const { return subSkip_; }
    // Seconds shown in the 2D view and in the 3D view.
    const std::array<float, 2>& matchViewTimes() const { return matchViewTimes_; }
    const MatchCrowd& crowd() const { return crowd_; }
    // Which goal shows its moving net ([0] home, [1] away).
    const std::array<bool, 2>& dynamicNets() const { return dynamicNets_; }

    // A pitch position (x along, y across, z up) in the scene.
    static Vector3 PitchToScene(float x, float y, float z = 0.0f) { return {x, z, -y}; }

private:
    void updatePlayers(const PresentationFrame& frame);
    void updatePlayer(const PresentationFrame& frame, PersonVisual& v, const cPerson& person, bool inPlaySide,
                      int keeperNumber);
    void updateReferee(const PresentationFrame& frame);
    void updateLinesmen(const PresentationFrame& frame);
    void updatePhysio(const PresentationFrame& frame);
    void updateBall(const PresentationFrame& frame);
    // Sets the model where the person's run has him at the time; with a
    // live person, also that person's live position and velocity.
    void place(PersonVisual& v, const cPerson& person, float time, cPerson* live = nullptr);
    void show(PersonVisual& v, bool shown);
    void setActive(const std::string& part, bool& current, bool active);
    void updateNameLabel(const PresentationFrame& frame, PersonVisual& v, const cPlayer& player, int closest);
    void updateBallPath(const PresentationFrame& frame);
    void keeperSave(PersonVisual& v, const char* trigger, bool diveLeft);

    // The family of animator calls for the players.
    void SetPlayerReadyToAct(PersonVisual& v, bool ready);
    void MakePlayerStopBeingUpset(PersonVisual& v);
    void MakePlayerStopCelebrating(PersonVisual& v);
    void MakePlayerClap(PersonVisual& v, bool high);
    void MakePlayerStopClapping(PersonVisual& v);
    void RandomiseDisappointment(const std::string& model, bool repeat);

    std::shared_ptr<MatchAnimationCalls> anim_;
    RandomGenerator random_;
    // The root may go before this object does (the scene is torn down first).
    Handle<GameObject> root_;
    std::array<std::array<PersonVisual, 16>, 2> players_{};
    PersonVisual referee_, physio_;
    std::array<PersonVisual, 2> linesmen_{};
    GameObject* ball_ = nullptr;
    GameObject* ballVisual_ = nullptr;
    GameObject* crowdLookTarget_ = nullptr;
    Vector3 ballPos_, ballPosFuture_, adjPosAhead_;
    Quaternion ballRot_{};
    float liveTime_ = 0.0f;
    float prevMatchTime_ = 0.0f;
    int lastRefereeState_ = 0;
    std::string cardColour_;
    bool cardShown_ = false;
    std::array<int, 2> lastLinesmenStates_{0, 0};
    std::array<bool, 2> flagging_{false, false};
    bool physioVisible_ = false;
    int lastPhysioState_ = -1;
    bool physioSkip_ = false;
    bool subSkip_ = false;
    std::optional<std::pair<TeamID, int>> holder_;  // the player marked as holding the ball
    std::array<float, 2> matchViewTimes_{0.0f, 0.0f};
    MatchCrowd crowd_;
    std::array<bool, 2> dynamicNets_{false, false};
    std::array<bool, 2> staticNets_{true, true};
    std::array<bool, 2> keepersPrepare_{false, false};
    bool flagCloths_ = true;
    bool ballTrail_ = false;
    std::vector<Vector3> ballPathLine_;
    bool ballPathShown_ = false;
    NearestPlayers nearest_;
    std::array<int, 2> captains_{0, 0};
};

}  // namespace ME
