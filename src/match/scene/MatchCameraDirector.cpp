/*
 * Turns the frame the viewer is shown into camera requests and look-target positions. UpdateCamera
 * works out the look target afresh on each call, while EventOf only reads the frame and names the
 * event that its caller hands, with the one before it, to UpdateEvents. The two replay angles are
 * stored by ChooeseReplayCameraAngles or RandomiseReplayCameraAngles and used later, when
 * UpdateEvents meets a replay part, so they must be chosen before that event arrives; until then
 * the member defaults or the previous pair stand. All random picks share one seeded generator, so
 * adding or reordering draws changes the later ones.
 */
#include "match/scene/MatchCameraDirector.h"

#include "match/scene/MatchSceneVisuals.h"
#include "match/scene/SceneInfoReading.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/pitch/cPhysio.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace ME {

namespace {

using S = engineStates;

// One row of the table below. The type is a MatchCameraRig camera type, which is a different
// numbering from the director's own replay ids, although several names occur in both.
struct ReplayCamera {
    int type;
    int framing;  // 0 follow ball, 1 follow and zoom, 2 static
    int mirror;
};

// By replay camera id: the camera type, how it frames the goal and its mirror sign.
constexpr ReplayCamera REPLAY_CAMERAS[12] = {
    {MatchCameraRig::REPLAY_FOLLOW_BALL, 0, 0},         {MatchCameraRig::REPLAY_CROWD, 1, 1},
    {MatchCameraRig::REPLAY_CROWD_BEHIND, 1, 1},        {MatchCameraRig::REPLAY_BEHIND_GOAL, 1, 1},
    {MatchCameraRig::REPLAY_OPPOSITE_END, 1, -1},       {MatchCameraRig::REPLAY_GOAL_LINE, 2, 1},
    {MatchCameraRig::REPLAY_ABOVE_GOAL, 2, 1},          {MatchCameraRig::REPLAY_ABOVE_GOAL, 2, 1},
    {MatchCameraRig::REPLAY_FAR_WIDE, 1, -1},           {MatchCameraRig::REPLAY_PENALTY_FAR_CENTER, 2, -1},
    {MatchCameraRig::REPLAY_CORNER_CLOSE, 1, 1},        {MatchCameraRig::REPLAY_CORNER_FAR, 1, 1},
};

}  // namespace

// A null rig is replaced by a fresh one, so the other methods use rig_ without checking it. The
// four targets are parented to one root, which is the only object the destructor destroys.
MatchCameraDirector::MatchCameraDirector(std::shared_ptr<MatchCameraRig> rig, std::uint32_t seed)
    : rig_(rig ? std::move(rig) : std::make_shared<MatchCameraRig>()), random_(seed) {
    GameObject* root = GameObject::Create("MatchCameraTargets");
    root_ = root;
    ballAhead_ = GameObject::Create("BallAhead", root->transform());
    panoramicTarget_ = GameObject::Create("PanoramicTarget", root->transform());
    kickOffTarget_ = GameObject::Create("KickOffTarget", root->transform());
    subTarget_ = GameObject::Create("SubTarget", root->transform());
}

MatchCameraDirector::~MatchCameraDirector() {
    if (GameObject* root = root_.get()) Object::Destroy(root);
}

// Maps the look target's x to a panoramic x on the same side, at most 32 from the centre and
// reached at 47. The power of 1.2 makes the target move less near the middle: 23.5 is half of 47,
// 0.5 to the power 1.2 is about 0.435, and the result is about 13.9.
float MatchCameraDirector::PanoramicX(float lookX) {
    const float sign = lookX < 0.0f ? -1.0f : 1.0f;
    return sign * 32.0f * std::pow(std::clamp(std::fabs(lookX) / 47.0f, 0.0f, 1.0f), 1.2f);
}

Vector3 MatchCameraDirector::GetClosestPosToPointOnRect(const Vector3& p, const Vector3& b) {
    // The comparisons are strict, so a point exactly on an edge counts as outside and the clamp
    // returns its x and z unchanged.
    const bool inside = -b.x < p.x && p.x < b.x && -b.z < p.z && p.z < b.z;
    if (!inside) return {std::clamp(p.x, -b.x, b.x), 0.0f, std::clamp(p.z, -b.z, b.z)};
    // The nearest edge; ties go to +x, -x, +z, -z in that order.
    const float d[4] = {b.x - p.x, p.x + b.x, b.z - p.z, p.z + b.z};
    // Only a strictly smaller distance replaces the best, which is what keeps the tie order. With
    // bounds 52 by 39, the point (10, 5) has distances 42, 62, 34 and 44, so it moves to z = 39
    // and keeps x = 10.
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (d[i] < d[best]) best = i;
    switch (best) {
        case 0: return {b.x, 0.0f, p.z};
        case 1: return {-b.x, 0.0f, p.z};
        case 2: return {p.x, 0.0f, b.z};
        default: return {p.x, 0.0f, -b.z};
    }
}

void MatchCameraDirector::UpdateCamera(const PresentationFrame& frame, MatchSceneVisuals& visuals) {
    // Both are reset first, so a frame that matches no case below, or whose player has no visual,
    // looks at the ball-ahead point without priority.
    priorityTarget_ = false;
    lookTarget_ = "BallAhead";
    float c = 0.0f;
    const cState* shown = frame.shown;
    const cStateInfo* info = shown ? shown->engineStateInfo.get() : nullptr;
    const int state = frame.State();
    const int next = frame.NextState();
    // Stores the position along with the name, because the name lookup near the end of the method
    // does not cover players. Without a visual it changes nothing and returns false, which leaves
    // the default target in place.
    auto lookAtModel = [&](TeamID side, int number) {
        if (MatchSceneVisuals::PersonVisual* v = visuals.GetPlayerVisual(number, side == TeamID::HOME)) {
            lookTarget_ = v->name;
            lookTargetPosition_ = v->object->transform()->position();
            return true;
        }
        return false;
    };
    const std::optional<cPlayerID> scorer = sceneinfo::FirstPlayer(info, "players");
    // The first matching case wins, so the order is a ranking. A goal without a known scorer falls
    // through to the later cases. Cases that test the next state take effect while the state
    // before it is still shown.
    if (state == S::GOAL && scorer) {
        priorityTarget_ = lookAtModel(scorer->team, scorer->playerNum);
    } else if (state == S::KICK_OFF || state == S::KICK_OFF_PREPARE || state == S::KICK_OFF_DECISION) {
        kickOffTarget_->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        lookTarget_ = "KickOffTarget";
    } else if (next == S::SHOOTOUT_CELEBRATE) {
        if (std::optional<TeamID> winners = sceneinfo::Team(info, "winners"))
            priorityTarget_ = lookAtModel(*winners, sceneinfo::Int(info, "celebrator").value_or(0));
    } else if (state == S::THROW_IN || next == S::THROW_IN) {
        c = 5.0f;
    } else if (shown && shown->physio && shown->physio->physioState != 0) {
        lookTarget_ = visuals.physio().name;
    } else if (state == S::YELLOW_CARD || state == S::RED_CARD || state == S::CARD_DECISION || state == S::NO_CARD ||
               state == S::SECOND_YELLOW_CARD) {
        lookTarget_ = visuals.referee().name;
        priorityTarget_ = true;
    } else if (state == S::SENDING_OFF) {
        const std::optional<TeamID> side = sceneinfo::Team(info, "team");
        const int number = sceneinfo::Int(info, "playerNum").value_or(0);
        if (side) {
            MatchSceneVisuals::PersonVisual* v = visuals.GetPlayerVisual(number, *side == TeamID::HOME);
            // A player whose visual is not shown is not looked at, so the target stays on the
            // ball-ahead point.
            if (v && v->shown) lookAtModel(*side, number);
        }
        priorityTarget_ = true;
    } else if (state == S::SUB_START) {
        Vector3 sum;
        int count = 0;
        if (const std::optional<TeamID> side = sceneinfo::Team(info, "team")) {
            std::vector<std::int32_t> involved = sceneinfo::IntList(info, "playersOff");
            for (std::int32_t n : sceneinfo::IntList(info, "playersOn")) involved.push_back(n);
            // Only players moving at 0.1 or faster over the ground count, compared as squares to
            // avoid a root. Two such players at x = -10 and x = -20 put the target at x = -15.
            for (std::int32_t n : involved)
                if (MatchSceneVisuals::PersonVisual* v = visuals.GetPlayerVisual(n, *side == TeamID::HOME))
                    if (v->velocity.x * v->velocity.x + v->velocity.z * v->velocity.z >= 0.01f) {
                        sum = sum + v->object->transform()->position();
                        ++count;
                    }
        }
        // The count check avoids a division by zero; when nobody is moving the target goes to the
        // origin.
        subTarget_->transform()->SetLocalPosition(count > 0 ? sum * (1.0f / static_cast<float>(count)) : Vector3());
        lookTarget_ = "SubTarget";
        priorityTarget_ = true;
    }
    const Vector3& ahead = visuals.adjPosAhead();
    // The throw-in shift is added before the clamp, so it cannot push the target past the limit: z
    // = 36 becomes 41 and is then held at 39.
    ballAhead_->transform()->SetLocalPosition(
        {std::clamp(ahead.x, -52.0f, 52.0f), ahead.y, std::clamp(ahead.z + c, -39.0f, 39.0f)});
    // This has to follow the target moves above, or the position would be the one of the frame
    // before. A player's name matches none of these, and his position was already stored by
    // lookAtModel.
    if (lookTarget_ == "BallAhead") lookTargetPosition_ = ballAhead_->transform()->position();
    else if (lookTarget_ == "KickOffTarget") lookTargetPosition_ = Vector3();
    else if (lookTarget_ == "SubTarget") lookTargetPosition_ = subTarget_->transform()->position();
    else if (lookTarget_ == visuals.referee().name) lookTargetPosition_ = visuals.referee().object->transform()->position();
    else if (lookTarget_ == visuals.physio().name) lookTargetPosition_ = visuals.physio().object->transform()->position();
    // Only x is replaced; the height and depth the target already has are read back and kept.
    Vector3 panoramic = panoramicTarget_->transform()->localPosition();
    panoramic.x = PanoramicX(lookTargetPosition_.x);
    panoramicTarget_->transform()->SetLocalPosition(panoramic);
}

// Tests run from the highest rank down and the first match is returned: fast mode hides everything
// else, then come the goal events, open tactics, a user pause, the replay parts, the 2D view and
// last the viewer's camera mode.
MatchEvent MatchCameraDirector::EventOf(const PresentationFrame& frame, CameraMode mode, bool tacticsOpen) const {
    if (frame.fastMode) return frame.view2D ? MatchEvent::FAST_FORWARD_2D : MatchEvent::FAST_FORWARD;
    const cState* shown = frame.shown;
    if (shown && frame.replayPhase == 0) {
        const int state = shown->engineState;
        // The celebration point is read from the next state's info, and an own goal there rules
        // the event out. For a state shown from 100 to 110, the celebration holds after 104 and
        // its end event takes over at 109, when one second is left.
        if ((state == S::GOAL || shown->nextEngineState == S::SHOOTOUT_CELEBRATE) && shown->nextEngineStateInfo &&
            shown->nextEngineStateInfo->has("celebPoint") && !shown->nextEngineStateInfo->has("owngoal") &&
            frame.time > shown->time + 4.0f)
            return shown->nextStateTime - frame.time > 1.0f ? MatchEvent::GOAL_CELEBRATION
                                                             : MatchEvent::GOAL_CELEBRATION_END;
        if (state == S::GOAL && shown->engineStateInfo) {
            const InfoValue* celebrate = shown->engineStateInfo->find("celebrate");
            // Only an explicit false counts. An absent entry or one of another type is not taken
            // as a refusal to celebrate, and the checks further down decide.
            if (celebrate && std::holds_alternative<bool>(*celebrate) && !std::get<bool>(*celebrate) &&
                frame.time > shown->time + 1.5f)
                return MatchEvent::NO_CELEBRATION;
        }
    }
    if (tacticsOpen) return MatchEvent::TACTICS_OPEN;
    if (frame.userPause && frame.replayPhase == 0) return MatchEvent::INTERACTION;
    if (frame.replayPhase == 1) return MatchEvent::REPLAY_PART_1;
    if (frame.replayPhase == 2) return MatchEvent::REPLAY_PART_2;
    if (frame.view2D) return MatchEvent::NORMAL_2D;
    switch (mode) {
        case CameraMode::Panoramic: return MatchEvent::FREE_PLAY_PANORAMIC;
        case CameraMode::Overview: return MatchEvent::FREE_PLAY_OVERVIEW;
        case CameraMode::Stand: return MatchEvent::FREE_PLAY_STAND;
        default: return MatchEvent::FREE_PLAY_TV;
    }
}

void MatchCameraDirector::UpdateEvents(MatchEvent event, MatchEvent lastEvent, const PresentationFrame& frame,
                                       bool quickResult, MatchCutScenes* cutScenes, const PlayerIdOf& playerIdOf) {
    using R = MatchCameraRig;
    // The stand roof on the camera's side and the overview panel.
    switch (event) {
        // Kept apart from the camera switch below because one event may need both: a replay part
        // hides the panel here and picks its camera there. Events not listed leave the roof as it
        // was.
        case MatchEvent::FREE_PLAY_TV:
        case MatchEvent::FREE_PLAY_PANORAMIC:
        case MatchEvent::FREE_PLAY_OVERVIEW:
        case MatchEvent::FREE_PLAY_STAND: rig_->SetCameraSideRoofShown(false); break;
        case MatchEvent::REPLAY_PART_1:
        case MatchEvent::REPLAY_PART_2: rig_->HideOverviewPanel(); break;
        case MatchEvent::FAST_FORWARD: rig_->SetCameraSideRoofShown(true); break;
        default: break;
    }
    switch (event) {
        // FREE_PLAY_TV has no case in this switch, so it sends no behaviour request and its effect
        // ends with the roof.
        case MatchEvent::FREE_PLAY_PANORAMIC:
            rig_->SetCameraBehaviour({R::PANORAMIC_CAM, R::PANORAMIC, "PanoramicTarget", true, 0});
            break;
        case MatchEvent::FREE_PLAY_OVERVIEW: rig_->SetCameraBehaviour({R::OVERVIEW, R::STATIC, "", true, 0}); break;
        case MatchEvent::FREE_PLAY_STAND: rig_->SetCameraBehaviour({R::STAND_CAM, R::STATIC, "", true, 0}); break;
        case MatchEvent::FAST_FORWARD_2D:
        case MatchEvent::NORMAL_2D: rig_->SetCameraBehaviour({R::MODE_2D, R::STATIC, "", true, 0}); break;
        case MatchEvent::FAST_FORWARD: {
            // A quick result has a fixed camera type and draws no random number. Otherwise the
            // draw is added to the first fast-forward type, which relies on those types having
            // consecutive values.
            const int type = quickResult ? R::QUICK_MATCH : R::FAST_FORWARD_CLOSE_TO_GOAL + random_.Range(0, 4);
            rig_->SetCameraBehaviour({type, R::STATIC, "", true, 0});
            break;
        }
        case MatchEvent::GOAL_CELEBRATION:
        case MatchEvent::GOAL_CELEBRATION_END: {
            // Going from the celebration to its end event must not start the cut-scene a second
            // time. If the end event comes straight after some other event, the cut-scene still
            // starts.
            if (lastEvent == event || lastEvent == MatchEvent::GOAL_CELEBRATION) break;
            const cStateInfo* info = frame.shown ? frame.shown->engineStateInfo.get() : nullptr;
            if (std::optional<cPlayerID> scorer = sceneinfo::FirstPlayer(info, "players"); scorer && cutScenes) {
                // Without a lookup function the shirt number itself serves as the id.
                const int id = playerIdOf ? playerIdOf(scorer->team, scorer->playerNum) : scorer->playerNum;
                cutScenes->StartTZLGoalCelebration(scorer->team == TeamID::HOME, id, {});
            }
            break;
        }
        case MatchEvent::REPLAY_PART_1: SwitchToReplayCamera(replayPart1Camera_, frame.replayGoalLocation); break;
        case MatchEvent::REPLAY_PART_2: SwitchToReplayCamera(replayPart2Camera_, frame.replayGoalLocation); break;
        case MatchEvent::INTERACTION:
            rig_->SetCameraBehaviour({R::INTERACTION, R::BEHAVIOUR_INTERACTION, "BallVisual", true, 0});
            break;
        case MatchEvent::MULTIPLAYER_INTRO:
            rig_->SetCameraBehaviour({R::MULTIPLAYER_INTRO, R::STATIC, "", false, 0});
            break;
        default: break;
    }
}

void MatchCameraDirector::ChooeseReplayCameraAngles(const PresentationFrame& frame, float replayEndTime) {
    cMatch::GoalBuildup buildup;
    // The window is the nine seconds up to the replay's end, so an end time of 130 examines 121 to
    // 130.
    if (frame.match) buildup = frame.match->GetGoalBuildupType(replayEndTime - 9.0f, replayEndTime);
    switch (buildup.buildupType) {
        case cMatch::eGoalBuildup::PENALTY:
            replayPart1Camera_ = REPLAY_PENALTY_FAR_BEHIND;
            replayPart2Camera_ = REPLAY_ABOVE_GOAL;
            break;
        case cMatch::eGoalBuildup::CORNER:
            replayPart1Camera_ = buildup.positiveY ? REPLAY_CORNER_FAR : REPLAY_CORNER_CLOSE;
            replayPart2Camera_ = REPLAY_ABOVE_GOAL;
            break;
        default: RandomiseReplayCameraAngles(); break;
    }
}

// Draws again until an id is accepted. Penalty and corner angles are refused in both parts, since
// they suit only the build-ups that ChooeseReplayCameraAngles handles by name.
void MatchCameraDirector::RandomiseReplayCameraAngles() {
    auto refusedFirst = [](int id) {
        return id == REPLAY_CROWD || id == REPLAY_BEHIND_GOAL || id == REPLAY_PENALTY_FAR_BEHIND ||
               id == REPLAY_CORNER_CLOSE || id == REPLAY_CORNER_FAR;
    };
    do replayPart1Camera_ = random_.Range(0, 12);
    while (refusedFirst(replayPart1Camera_));
    // Needs part 1 to be settled already, because its id is refused here so that the parts differ.
    // Ids 2 to 8 are otherwise open, so at least six remain and the loop can end.
    auto refusedSecond = [this](int id) {
        return id == replayPart1Camera_ || id == REPLAY_FOLLOW_BALL || id == REPLAY_CROWD ||
               id == REPLAY_PENALTY_FAR_BEHIND || id == REPLAY_CORNER_CLOSE || id == REPLAY_CORNER_FAR;
    };
    do replayPart2Camera_ = random_.Range(0, 12);
    while (refusedSecond(replayPart2Camera_));
}

void MatchCameraDirector::SwitchToReplayCamera(int replayCam, bool replayGoalLocation) {
    // An id outside the table is ignored and the current camera stays; the check also guards the
    // array access below.
    if (replayCam < 0 || replayCam > 11) return;
    const ReplayCamera& c = REPLAY_CAMERAS[replayCam];
    // The table's signs hold for one goal and are flipped for the other: id 4 has -1, so it is
    // sent as 1 when replayGoalLocation is false. Following the ball ignores the sign and sends 0.
    const int mirror = replayGoalLocation ? c.mirror : -c.mirror;
    using R = MatchCameraRig;
    switch (c.framing) {
        case 0: rig_->SetCameraBehaviour({c.type, R::BEHAVIOUR_REPLAY_FOLLOW_BALL, "BallVisual", true, 0}); break;
        case 1: rig_->SetCameraBehaviour({c.type, R::REPLAY_FOLLOW_AND_ZOOM, "BallVisual", false, mirror}); break;
        default: rig_->SetCameraBehaviour({c.type, R::STATIC, "", false, mirror}); break;
    }
}

void MatchCameraDirector::PlayReplayCameraTransition() { rig_->PlayWipe(random_.Range(0, 2)); }

}  // namespace ME
