// A player's animation timeline: requests entering it, the frame's playback
// onto the two action layers, the hand-over of state kinds to the scene, and
// the pruning of old requests and of those a rollback abandons.
#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/player/cPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

using ClipData = PlayerAnimationData::ClipData;

constexpr float kDegToRad = 0.0174532924f;
constexpr float kRadToDeg = 57.29578f;

// [start, start + length) of a queued request meets [time, time + otherLength).
bool meets(float start, float length, float time, float otherLength) {
    // Both spans are half open, so clips that only touch do not meet. A clip queued at 10.0 for
    // 2.0 s meets one asked for at 11.9 but not one asked for at 12.0.
    return start < time + otherLength && start + length > time;
}

}  // namespace

// Callers get a usable reference either way, so none of them has to test for a missing scene.
PlayerAnimationScene& cPlayer::AnimationScene() const {
    return animationScene ? *animationScene : PlayerAnimationScene::Headless();
}

// ---------------------------------------------------------------- adding

void cPlayer::TryAddPlayerAnimationBlended(cPlayerAnimation* request, bool /*allowOverlap*/) {
    if (!request) throw std::invalid_argument("cPlayer::TryAddPlayerAnimationBlended: no request");
    Ref<cPlayerAnimation> keep(request);  // the removal below may drop the list's hold on it
    // The adding action gives the time of the ball contact; the clip starts
    // that much earlier.
    const float delay = SeController::GetAnimationDelay(request->animationID);
    animDelay = delay;
    // A contact wanted at 100.0 with a delay of 0.4 gives a start of 99.6. A zero or negative
    // delay leaves the asked time as it is.
    const float start = delay > 0.0f ? request->time - delay : request->time;
    // The value in moved counts only when the call reports a collision; otherwise the request
    // keeps the start worked out above.
    float moved = start;
    request->time = GetOverlappingPlayerAnimationTime(request->animationID, cMatch::simTime, moved) ? moved : start;
    // Walking backwards keeps the positions still to be visited valid after an erase.
    for (std::size_t i = animationList.size(); i-- > 0;) {
        const cPlayerAnimation& queued = *animationList[i];
        // Only an exact match of kind and final time counts as a duplicate, so this test has to
        // come after the time has been settled. The newer request takes the older one's place.
        if (queued.animationID == request->animationID && queued.time == request->time) {
            // A replaced request is remembered with the moment of its replacement, so that
            // RollBackAnimations can bring it back. The same object queued again is not recorded:
            // it returns to the list below, and a rollback could otherwise add it a second time.
            if (animationList[i] != keep) replacedAnimations.push_back({animationList[i], cMatch::simTime});
            animationList.erase(animationList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // This growing number records the order of entry. RollBackAnimations sorts by it to put
    // restored requests back in their old places.
    keep->listOrder = ++animationsQueued;
    animationList.push_back(keep);
}

// ---------------------------------------------------------------- playback

void cPlayer::UpdateAnimations(float time) {
    // Both are positions in animationList, with -1 for none. They are found afresh on each call
    // because erasing entries shifts positions.
    currAnimationIndex = -1;
    prevAnimationIndex = -1;
    highestWeight = 0.0f;

    // Weights on the blend curves; the curve's own ends hold outside the clip.
    for (std::size_t i = animationList.size(); i-- > 0;) {
        cPlayerAnimation& request = *animationList[i];
        // A request with no showable clip is passed over here and keeps the weight it already had.
        const ClipData* clip = request.ShowableClip();
        if (!clip) continue;
        clipLength = clip->PlayingLength();
        // The curve is read at the share of the clip that has passed: a request at 10.0 with a
        // playing length of 2.0 is read at 0.25 when time is 10.5. Before the start the share is
        // negative.
        request.currentWeight = clip->blendCurve.Evaluate((time - request.time) / clipLength);
    }

    // Choice and pruning, from the newest entry back: of equal weights the
    // later entry wins, and the previous layer gets the best one met before
    // the winner. Requests still ahead are left alone.
    for (int i = static_cast<int>(animationList.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(animationList.size())) continue;  // a scene call shortened the list
        // This is an owning copy, because the scene call made through PlayPlayerAnimation may take
        // the request off the list while it is still in use here.
        Ref<cPlayerAnimation> request = animationList[static_cast<std::size_t>(i)];
        // The comparison is strict, so a request whose time equals the current time waits for a
        // later update.
        if (!(request->time < time)) continue;
        bool remove = false;
        // Non-state kinds compete for the two action layers by weight. State kinds never do: they
        // are handed to the scene once and afterwards only wait to be pruned.
        if (IsNonStateAnimation(request->animationID)) {
            if (request->time < time - STATE_LIFETIME) {
                remove = true;
            } else if (request->currentWeight > highestWeight) {
                // The dethroned winner moves to the previous layer. With weights 0.5, 0.8 and 0.3
                // from oldest to newest, the 0.3 entry leads first, then 0.8 takes over and 0.3
                // becomes the previous one; 0.5 changes nothing. Since highestWeight starts at
                // zero, an entry of zero weight is never chosen.
                prevAnimationIndex = currAnimationIndex;
                currAnimationIndex = i;
                highestWeight = request->currentWeight;
            }
        } else if (!request->played) {
            // This test comes before the age test, so a state request that is already past its
            // lifetime is still played once and is pruned by a later update.
            PlayPlayerAnimation(request, time);
        } else if (request->time < time - STATE_LIFETIME) {
            remove = true;
        }
        if (remove) {
            animationList.erase(animationList.begin() + i);
            // The chosen entries were met earlier in this backward walk and so lie above i; the
            // erase moves them down by one. With the winner at 4, removing entry 2 makes it 3.
            if (currAnimationIndex > i) --currAnimationIndex;
            if (prevAnimationIndex > i) --prevAnimationIndex;
        }
    }

    // These are cleared before the fast-mode return, so nothing counts as playing in that mode and
    // StopCurrentAnimation then returns without doing anything.
    prevPlayingAction = false;
    currPlayingAction = false;
    prevActionNrmTime = 0.0f;
    currActionNrmTime = 0.0f;

    PlayerAnimationScene& scene = AnimationScene();
    // By now the weights, the pruning and the hand-over of state kinds are done, so fast mode
    // skips only the work on the layers.
    if (scene.InFastMode()) return;

    // The members are mostly references to the player's own fields, so one loop body serves both
    // layers and its writes land directly in the player. The index is a copy taken after pruning
    // has finished.
    struct Layer {
        std::int32_t index;
        Ref<cPlayerAnimation>& action;
        const ClipData*& clip;
        float& length;
        float& normalisedTime;
        float& targetWeight;
        std::int32_t& hash;
        const char* slot;
        int layer;
        bool& playing;
        float& layerWeight;
    };
    Layer layers[] = {
        {prevAnimationIndex, prevPlayerAction, prevClipData, prevClipLength, prevActionNrmTime, prevTargetLayerWeight,
         prevActionHash, PlayerAnimationScene::PREV_ACTION_SLOT, PlayerAnimationScene::PREV_ACTION_LAYER,
         prevPlayingAction, prevActionLayerWeight},
        {currAnimationIndex, currentPlayerAction, currentClipData, clipLength, currActionNrmTime, targetLayerWeight,
         currentActionHash, PlayerAnimationScene::CURRENT_ACTION_SLOT, PlayerAnimationScene::CURRENT_ACTION_LAYER,
         currPlayingAction, currActionLayerWeight},
    };
    // The previous layer first, so the current layer's mirror flag holds.
    for (Layer& l : layers) {
        if (l.index < 0 || l.index >= static_cast<std::int32_t>(animationList.size())) continue;
        cPlayerAnimation* request = animationList[static_cast<std::size_t>(l.index)];
        const ClipData* clip = request->ShowableClip();
        if (!clip) continue;
        // Action, clip and length are recorded even if the time turns out to lie outside the clip;
        // in that case the layer is just not marked as playing.
        l.action = request;
        l.clip = clip;
        l.length = clip->PlayingLength();
        if (!(request->time <= time && time <= request->time + l.length)) continue;
        // The start position is taken once, on the first frame the request is shown, and later
        // frames keep it. getPosition expects an offset from the simulation time, hence the
        // subtraction, and the clone gives the request a position of its own.
        if (!request->hasStartPos) {
            request->startPos = v3d::clone(getPosition(time - cMatch::simTime));
            request->hasStartPos = true;
        }
        l.normalisedTime = (time - request->time) / l.length;
        l.targetWeight = clip->blendCurve.Evaluate(l.normalisedTime);
        // The clip in the slot is swapped only when its hash differs from the last one set, so a
        // clip that runs over many frames is not set again each time.
        if (l.hash != clip->clipHash) {
            scene.OverrideClip(*this, l.slot, clip);
            l.hash = clip->clipHash;
        }
        scene.SetBool(*this, PlayerAnimationScene::MIRROR_PARAMETER, request->mirror);
        scene.SetLayerWeight(*this, l.layer, l.targetWeight * clip->maxLayerWeight);
        scene.Play(*this, PlayerAnimationScene::ACTION_STATE, l.layer, l.normalisedTime);
        l.playing = true;
        // The curve's weight is kept here without the clip's maximum. The loop below needs it only
        // to tell whether the layer still has to be faded out.
        l.layerWeight = l.targetWeight;
    }
    // A layer that shows nothing this frame fades out at once.
    for (Layer& l : layers) {
        // Once the stored weight is zero the scene is not called again, so an idle layer costs one
        // call and not one per frame.
        if (l.playing || l.layerWeight == 0.0f) continue;
        scene.SetLayerWeight(*this, l.layer, 0.0f);
        l.layerWeight = 0.0f;
    }
}

void cPlayer::PlayPlayerAnimation(cPlayerAnimation* request, float /*matchTime*/) {
    if (!request) throw std::invalid_argument("cPlayer::PlayPlayerAnimation: no request");
    // UpdateAnimations checks this mark, which is what keeps a state request from being presented
    // again on the next frame.
    request->played = true;
    // The engine's own marks first, then what the scene shows of it.
    switch (request->animationID) {
    case PlayerAnimation::KEEPER_KICK:
    case PlayerAnimation::KEEPER_THROW:
    case PlayerAnimation::KEEPER_ROLL: passPos = request->targetPos; break;
    case PlayerAnimation::SENT_OFF:
        isSentOff = true;
        hasBeenSentOff = true;
        break;
    default: break;
    }
    AnimationScene().Present(*this, *request);
    lastAnimPlayed = request;
}

// Cuts short the action on show, but only if it is a kick; other kinds play on. The request leaves
// the list as well, since the next UpdateAnimations would otherwise choose it again.
void cPlayer::StopCurrentAnimation() {
    if (!currPlayingAction || !currentPlayerAction) return;
    const PlayerAnimation kind = currentPlayerAction->animationID;
    // The first part relies on the numeric order of the enumeration: every kind with a value from
    // 0 to 14 counts as a kick. Inserting or reordering kinds there changes what this method
    // stops.
    const bool kick = static_cast<int>(kind) < 15 || kind == PlayerAnimation::RUNNING_PASS45 ||
                      kind == PlayerAnimation::RUNNING_PASS || kind == PlayerAnimation::PASS_STRAIGHT2;
    if (!kick) return;
    // The request shown is the one at the chosen position; should the list
    // have changed since, it is found by itself.
    const auto shown = static_cast<std::size_t>(currAnimationIndex);
    if (currAnimationIndex >= 0 && shown < animationList.size() && animationList[shown] == currentPlayerAction) {
        animationList.erase(animationList.begin() + currAnimationIndex);
    } else {
        for (std::size_t i = 0; i < animationList.size(); ++i) {
            if (animationList[i] != currentPlayerAction) continue;
            animationList.erase(animationList.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    targetLayerWeight = 0.0f;
    prevTargetLayerWeight = 0.0f;
    prevActionLayerWeight = 0.0f;
    currActionLayerWeight = 0.0f;
    prevPlayingAction = false;
    currPlayingAction = false;
    PlayerAnimationScene& scene = AnimationScene();
    scene.OverrideClip(*this, PlayerAnimationScene::PREV_ACTION_SLOT, nullptr);
    scene.OverrideClip(*this, PlayerAnimationScene::CURRENT_ACTION_SLOT, nullptr);
}

// ---------------------------------------------------------------- pruning by history

namespace {

// The kept state at a history position, when the history is long enough to
// prune by (three states, the second present) and that state exists.
const cState* keptState(const cMatch* match, int position) {
    // A null result means that nothing may be pruned, and both callers then leave the list
    // untouched.
    if (!match) return nullptr;
    const auto& history = match->stateHistory;
    if (history.size() < 3 || !history[1]) return nullptr;
    // The position can come from historyLength, which is held apart from the vector, so it is
    // checked against the real size. An empty history length gives -1 and is refused here.
    if (position < 0 || static_cast<std::size_t>(position) >= history.size()) return nullptr;
    return history[static_cast<std::size_t>(position)];
}

}  // namespace

// Drops requests that start after the last kept state. One that starts exactly at that state's
// time stays.
void cPlayer::RemoveEndAnimations() {
    const cState* last = keptState(match, match ? match->historyLength - 1 : -1);
    if (!last) return;
    const float end = last->time;
    std::erase_if(animationList, [end](const Ref<cPlayerAnimation>& a) { return a->time > end; });
}

// Takes the list back to what it was before time. For a rollback to 50, a request made at 52 goes,
// and one made at 40 but replaced at 55 comes back. One replaced at 45 stays replaced.
void cPlayer::RollBackAnimations(float time) {
    std::erase_if(animationList, [time](const Ref<cPlayerAnimation>& a) { return a->madeAt >= time; });
    bool restored = false;
    for (const ReplacedAnimation& r : replacedAnimations)
        if (r.at >= time && r.animation->madeAt < time) {
            animationList.push_back(r.animation);
            restored = true;
        }
    // The records just used are dropped, so a second rollback cannot restore the same request
    // twice.
    std::erase_if(replacedAnimations, [time](const ReplacedAnimation& r) { return r.at >= time; });
    // Restored requests were added at the end. Their old order matters because UpdateAnimations
    // lets the later entry win between equal weights.
    if (restored)
        std::stable_sort(animationList.begin(), animationList.end(),
                         [](const Ref<cPlayerAnimation>& a, const Ref<cPlayerAnimation>& b) {
                             return a->listOrder < b->listOrder;
                         });
    // A request sent along with an abandoned state is marked as unsent, so that it can go out
    // again.
    for (const Ref<cPlayerAnimation>& a : animationList)
        if (a->sentToClients && a->sentWith >= time) a->sentToClients = false;
}

// RollBackAnimations restores only replacements made at or after its own time, so the records
// dropped here are of no use to a rollback to this time or later. An earlier rollback could no
// longer restore them.
void cPlayer::ForgetReplacedAnimationsBefore(float time) {
    std::erase_if(replacedAnimations, [time](const ReplacedAnimation& r) { return r.at < time; });
}

// Drops requests that start before the second kept state, whatever their kind and whether or not
// they were played.
void cPlayer::RemoveOldAnimations() {
    const cState* second = keptState(match, 1);
    if (!second) return;
    const float start = second->time;
    std::erase_if(animationList, [start](const Ref<cPlayerAnimation>& a) { return a->time < start; });
}

// ---------------------------------------------------------------- queries

bool cPlayer::WillPlayerAnimationOverlap(PlayerAnimation kind, float time) const {
    // Queued and asked clip are of the same kind, so one length serves for both. At 1.5 s, a clip
    // queued at 10.0 overlaps one at 11.4 but not one at 11.5.
    const float length = SeController::GetAnimationLength(kind);
    for (const Ref<cPlayerAnimation>& queued : animationList)
        if (queued->animationID == kind && meets(queued->time, length, time, length)) return true;
    return false;
}

bool cPlayer::WillPlayerAnimationOverlapOthers(PlayerAnimation kind, std::span<const PlayerAnimation> ids,
                                               float time) const {
    const float length = SeController::GetAnimationLength(kind);
    for (const Ref<cPlayerAnimation>& queued : animationList) {
        // Kinds that are not in ids are ignored, so an empty ids always gives false.
        if (std::find(ids.begin(), ids.end(), queued->animationID) == ids.end()) continue;
        if (meets(queued->time, length, time, length)) return true;
    }
    return false;
}

bool cPlayer::WillPlayerAnimationsOverlap(PlayerAnimation, PlayerAnimation) const { return false; }

// Kinds not listed get false, so a newly added kind may not overlap until it is entered here.
bool cPlayer::CanAnimationsOverlap(PlayerAnimation kind) {
    using A = PlayerAnimation;
    switch (kind) {
    case A::TACKLE: case A::TACKLE_REACTION: case A::FOULED: case A::GET_UP: case A::GET_UP_INJURED:
    case A::SENT_OFF: case A::FALL_OVER: case A::GET_UPSET: case A::WALL_JUMP: case A::STOP_CELEBRATION:
    case A::DRIBBLE_RIGHT: case A::DRIBBLE_LEFT: case A::FOUL_FALL_ROLL: case A::FOUL_FALL_KNEES:
    case A::FOUL_FALL_KNEES_PROTEST: case A::TACKLE_BARGE: case A::FOUL_DENY_ANGRY: case A::FOUL_DENY:
    case A::SHOOT_HEADER:
        return true;
    default:
        return false;
    }
}

bool cPlayer::CheckAndRemoveShortDribbleAnimation(PlayerAnimation kind, float time) {
    const float length = SeController::GetAnimationLength(kind);
    for (std::size_t i = 0; i < animationList.size(); ++i) {
        const cPlayerAnimation& queued = *animationList[i];
        if (queued.animationID != PlayerAnimation::DRIBBLE_RIGHT && queued.animationID != PlayerAnimation::DRIBBLE_LEFT)
            continue;
        // A dribble touch that began more than 0.4 s before the asked time stays. For 20.0, one
        // queued at 19.7 can be removed and one at 19.5 cannot.
        if (queued.time < time - 0.4f) continue;
        if (!meets(queued.time, SeController::GetAnimationLength(queued.animationID), time, length)) continue;
        // Only the first match in list order goes. The method must return right after the erase,
        // as the reference queued is no longer valid.
        animationList.erase(animationList.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

bool cPlayer::RemovePlayerAnimationIfPresentAtTime(float time) {
    for (std::size_t i = 0; i < animationList.size(); ++i) {
        const cPlayerAnimation& queued = *animationList[i];
        // The start belongs to the clip and the end does not. If several clips cover the time,
        // only the first in list order is removed.
        if (queued.time <= time && time < queued.time + SeController::GetAnimationLength(queued.animationID)) {
            animationList.erase(animationList.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

bool cPlayer::GetOverlappingPlayerAnimationTimeFiltered(const std::vector<PlayerAnimation>& kinds, float time,
                                                        float& newTime) const {
    // The first queued request that fits decides the result. newTime is written only when the
    // method returns true, so callers keep their own value otherwise.
    for (const Ref<cPlayerAnimation>& queued : animationList) {
        for (PlayerAnimation kind : kinds) {
            if (queued->animationID != kind || !queued->hasClipData || !queued->clipData || !queued->hasContactPos)
                continue;
            const ClipData& clip = *queued->clipData;
            if (!(clip.playBackSpeed > 0.0f)) continue;
            const float length = SeController::GetAnimationLength(queued->animationID);
            if (!meets(queued->time, length, time, SeController::GetAnimationLength(kind))) continue;
            newTime = queued->time + length * (1.0f - clip.contactPoint.contactTime) * 0.5f / clip.playBackSpeed;
            return true;
        }
    }
    return false;
}

float cPlayer::GetPlayerAnimationsTimeRemainingPostContact(PlayerAnimation kind) {
    const ClipData* clip = PlayerAnimationData::instance().GetClipDataReference(kind);
    // Without a clip or with a speed that is not positive there is no time left to report, and the
    // test also keeps the division below from dividing by zero.
    if (!clip || !(clip->playBackSpeed > 0.0f)) return 0.0f;
    // A length of 2.0 at speed 1.25 plays for 1.6 s; with contact at 0.25 of the clip, 1.2 s
    // remain after it.
    return SeController::GetAnimationLength(kind) / clip->playBackSpeed * (1.0f - clip->contactPoint.contactTime);
}

bool cPlayer::IsPlayerAnimationLcomotionOverride(PlayerAnimation kind) {
    switch (kind) {
    case PlayerAnimation::DRIBBLE_RIGHT:
    case PlayerAnimation::DRIBBLE_LEFT:
    case PlayerAnimation::TURN_180DEG:
    case PlayerAnimation::DRIBBLE_RIGHT45:
    case PlayerAnimation::DRIBBLE_LEFT45:
    case PlayerAnimation::DRIBBLE_RIGHT135:
    case PlayerAnimation::DRIBBLE_LEFT135: return true;
    default: return false;
    }
}

// Adds the two directions as vectors of length d1 and d2 and returns the direction of the sum, in
// degrees from -180 to 180. This handles the wrap at 360: 350 and 10 with equal weights give about
// 0, where a plain average would give 180.
float cPlayer::MixAngles(float angle1, float angle2, float d1, float d2) {
    const float a1 = angle1 * kDegToRad;
    const float a2 = angle2 * kDegToRad;
    const float y = std::sin(a1) * d1 + std::sin(a2) * d2;
    const float x = std::cos(a1) * d1 + std::cos(a2) * d2;
    return std::atan2(y, x) * kRadToDeg;
}

void cPlayer::ApplyLocomotionOverride(float rotation, float /*liveTime*/) { playerRotation = rotation; }

void cPlayer::CheckAndStartRootAnimRotationOverride(cPlayerAnimation* /*request*/, float /*time*/) {}

}  // namespace ME
