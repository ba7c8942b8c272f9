/*
 * On each update, presents the due animation requests of both teams and blends the clips on each
 * player's two action layers. State animations go to scene_.Present once each; the others go to
 * blendActionLayers, which picks up to two and drives the animators through calls_. played_ and
 * layers_ hold the notes for each side and player number, tied to requests by listOrder. After a
 * step back in time ResetPlayerAnimations must run, so that requests after the new time are
 * presented again.
 */
#include "match/scene/MatchAnimationTimeline.h"

#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/cMatch.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerAnimation.h"
#include "me/player/cPlayerConstants.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace ME {

namespace {

using ClipData = PlayerAnimationData::ClipData;

std::string clipName(const ClipData& clip) {
    return clip.clipReference ? clip.clipReference->name : PlayerAnimationData::NameOf(clip.animName);
}

// Visits home before away and passes over a missing team and empty player entries.
template <class Each>
void forEachPlayer(cMatch& match, Each each) {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        auto it = match.teams.find(side);
        if (it == match.teams.end() || !it->second) continue;
        for (const auto& [number, player] : it->second->players)
            if (player) each(side, *player);
    }
}

}  // namespace

// Starts without notes, so requests already queued are presented at the next update. The players
// keep a pointer to scene_, so Uninstall has to run before scene_ goes away.
void MatchAnimationTimeline::Install(cMatch& match) {
    forEachPlayer(match, [this](TeamID, cPlayer& player) { player.animationScene = &scene_; });
    played_.clear();
    layers_.clear();
}

void MatchAnimationTimeline::Uninstall(cMatch& match) {
    forEachPlayer(match, [this](TeamID, cPlayer& player) {
        // A player who has been given another scene meanwhile keeps it.
        if (player.animationScene == &scene_) player.animationScene = nullptr;
    });
}

void MatchAnimationTimeline::UpdateAllPlayerAnimations(cMatch& match, float time) {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        auto it = match.teams.find(side);
        if (it == match.teams.end() || !it->second) continue;
        for (const auto& [position, player] : it->second->teamPos) {
            if (!player) continue;
            player->animationScene = &scene_;  // a substitute comes on with the headless one
            Played& played = played_[{side, player->playerNum}];
            // What the engine has let go of is forgotten here too.
            std::vector<std::uint64_t> queued;
            queued.reserve(player->animationList.size());
            for (const Ref<cPlayerAnimation>& r : player->animationList)
                if (r) queued.push_back(r->listOrder);
            // binary_search below needs the numbers sorted; the list's own order is not relied on.
            std::sort(queued.begin(), queued.end());
            std::erase_if(played, [&](const auto& entry) {
                return !std::binary_search(queued.begin(), queued.end(), entry.first);
            });
            // A copy of the list: a scene call must not meet a list in change.
            const std::vector<Ref<cPlayerAnimation>> requests = player->animationList;
            for (const Ref<cPlayerAnimation>& request : requests) {
                // A request timed exactly now waits for a later update, and so does one whose time
                // is not a number.
                if (!request || cPlayer::IsNonStateAnimation(request->animationID) || !(request->time < time)) continue;
                // emplace fails for a number already noted, which keeps a request from being
                // presented twice. The time stored with it is what clearAnimationPlayedFlag
                // compares.
                if (!played.emplace(request->listOrder, request->time).second) continue;
                scene_.Present(*player, *request);
            }
            const MatchSceneVisuals::PersonVisual* v = visuals_.GetPlayerVisual(player->playerNum, side == TeamID::HOME);
            // Without a visual only the blending is left out; the state animations above were
            // still presented.
            if (!v) continue;
            ActionLayers& layers = layers_[{side, player->playerNum}];
            std::erase_if(layers.startPositions, [&](const auto& entry) {
                return !std::binary_search(queued.begin(), queued.end(), entry.first);
            });
            blendActionLayers(*player, v->name, layers, requests, time);
        }
    }
}

void MatchAnimationTimeline::blendActionLayers(cPlayer& player, const std::string& model, ActionLayers& layers,
                                               const std::vector<Ref<cPlayerAnimation>>& requests, float time) {
    // The weights on the blend curves (the curve's own ends hold outside the
    // clip), worked out here: the engine's requests keep theirs.
    std::vector<float>& weights = weights_;
    weights.assign(requests.size(), 0.0f);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (!requests[i]) continue;
        const ClipData* clip = requests[i]->ShowableClip();
        weights[i] = clip ? clip->blendCurve.Evaluate((time - requests[i]->time) / clip->PlayingLength())
                          : requests[i]->currentWeight;
    }
    // The choice, from the newest entry back: of equal weights the later
    // entry wins, and the previous layer gets the best one met before the
    // winner. Requests still ahead, and those past their lifetime (which
    // the engine forgets), are not shown.
    int current = -1, previous = -1;
    // With the strict comparison below, a weight of 0 is not chosen. For weights 0.9, 0.4, 0.6
    // from oldest to newest, 0.6 leads first, 0.4 is passed over, then 0.9 becomes current and 0.6
    // previous.
    float highest = 0.0f;
    for (int i = static_cast<int>(requests.size()) - 1; i >= 0; --i) {
        const cPlayerAnimation* r = requests[static_cast<std::size_t>(i)];
        if (!r || !(r->time < time) || !cPlayer::IsNonStateAnimation(r->animationID)) continue;
        if (r->time < time - cPlayerConstants::STATE_LIFETIME) continue;
        if (weights[static_cast<std::size_t>(i)] > highest) {
            previous = current;
            current = i;
            highest = weights[static_cast<std::size_t>(i)];
        }
    }
    for (ActionLayer* l : {&layers.previous, &layers.current}) {
        l->playing = false;
        l->normalisedTime = 0.0f;
    }
    // Comes after the flags are cleared, so in fast mode both layers read as not playing, and
    // before any call to an animator.
    if (scene_.InFastMode()) return;

    struct Slot {
        int index;
        ActionLayer& layer;
        const char* overrideSlot;
        int number;
    };
    const Slot slots[] = {
        {previous, layers.previous, PlayerAnimationScene::PREV_ACTION_SLOT, PlayerAnimationScene::PREV_ACTION_LAYER},
        {current, layers.current, PlayerAnimationScene::CURRENT_ACTION_SLOT,
         PlayerAnimationScene::CURRENT_ACTION_LAYER},
    };
    // The previous layer first, so the current layer's mirror flag holds.
    for (const Slot& s : slots) {
        if (s.index < 0) continue;
        const cPlayerAnimation& request = *requests[static_cast<std::size_t>(s.index)];
        const ClipData* clip = request.ShowableClip();
        if (!clip) continue;
        ActionLayer& l = s.layer;
        l.request = request.listOrder;
        l.kind = request.animationID;
        l.clip = clip;
        l.clipLength = clip->PlayingLength();
        l.mirror = request.mirror;
        // A request whose clip has ended can still be chosen above; it stops here with playing
        // false, and the last loop takes its layer down.
        if (!(request.time <= time && time <= request.time + l.clipLength)) continue;
        // Noted once and kept while the request is queued. If no position can be had, nothing is
        // stored and the next update tries again.
        if (!layers.startPositions.contains(request.listOrder)) {
            try {
                const Ref<v3d> at = player.getPosition(time - cMatch::simTime);
                layers.startPositions[request.listOrder] = {at->vx, at->vy, at->vz};
            } catch (const std::logic_error&) {
                // A player without a run yet has no place to begin at.
            }
        }
        // A clip of 2 seconds begun at 10 stands at 0.25 when the time is 10.5.
        l.normalisedTime = (time - request.time) / l.clipLength;
        l.targetWeight = clip->blendCurve.Evaluate(l.normalisedTime);
        // The clip is put into the slot only when it changes; weight and state are sent on every
        // update.
        if (l.clipHash != clip->clipHash) {
            calls_->OverrideClip(model, s.overrideSlot, clipName(*clip));
            l.clipHash = clip->clipHash;
        }
        calls_->SetBool(model, PlayerAnimationScene::MIRROR_PARAMETER, request.mirror);
        // The animator gets the weight scaled by maxLayerWeight, while layerWeight keeps the
        // unscaled one.
        calls_->SetLayerWeight(model, s.number, l.targetWeight * clip->maxLayerWeight);
        calls_->PlayState(model, PlayerAnimationScene::ACTION_STATE, s.number, l.normalisedTime);
        l.playing = true;
        l.layerWeight = l.targetWeight;
    }
    // A layer that shows nothing this frame fades out at once.
    for (const Slot& s : slots) {
        // The zero is sent once: with layerWeight at 0, later updates skip the layer.
        if (s.layer.playing || s.layer.layerWeight == 0.0f) continue;
        calls_->SetLayerWeight(model, s.number, 0.0f);
        s.layer.layerWeight = 0.0f;
    }
}

// Null until the player has been updated with a visual. Install clears the map and with it what
// the pointer refers to.
const MatchAnimationTimeline::ActionLayers* MatchAnimationTimeline::actionLayers(TeamID side, int number) const {
    auto it = layers_.find({side, number});
    return it == layers_.end() ? nullptr : &it->second;
}

// With a time of 50, a request noted at 40 stays and one at 60 is forgotten.
void MatchAnimationTimeline::clearAnimationPlayedFlag(cPlayer& player, Played& played, float time) {
    for (auto it = played.begin(); it != played.end();) {
        if (it->second <= time) {
            ++it;
            continue;
        }
        // The notes hold no animation kind, so it is looked up in the player's list by listOrder
        // before the fouled state is taken back.
        for (const Ref<cPlayerAnimation>& request : player.animationList)
            if (request && request->listOrder == it->first && request->animationID == PlayerAnimation::FOULED)
                scene_.SetPlayerFouledState(player, false);
        // erase returns the next entry, so only the branch that keeps an entry advances by itself.
        it = played.erase(it);
    }
}

void MatchAnimationTimeline::ResetPlayerAnimations(cMatch& match, float time) {
    forEachPlayer(match, [&](TeamID side, cPlayer& player) {
        clearAnimationPlayedFlag(player, played_[{side, player.playerNum}], time);
        // The animators are reset even when no request was forgotten.
        if (MatchSceneVisuals::PersonVisual* v = visuals_.GetPlayerVisual(player.playerNum, side == TeamID::HOME))
            visuals_.HardResetPlayerAnimators(*v);
    });
}

}  // namespace ME
