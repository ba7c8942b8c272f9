#include "match/scene/MatchAnimationTimeline.h"

#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/cMatch.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerAnimation.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <vector>

namespace ME {

namespace {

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

void MatchAnimationTimeline::Install(cMatch& match) {
    forEachPlayer(match, [this](TeamID, cPlayer& player) { player.animationScene = &scene_; });
    played_.clear();
}

void MatchAnimationTimeline::Uninstall(cMatch& match) {
    forEachPlayer(match, [this](TeamID, cPlayer& player) {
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
            std::sort(queued.begin(), queued.end());
            std::erase_if(played, [&](const auto& entry) {
                return !std::binary_search(queued.begin(), queued.end(), entry.first);
            });
            // A copy of the list: a scene call must not meet a list in change.
            const std::vector<Ref<cPlayerAnimation>> requests = player->animationList;
            for (const Ref<cPlayerAnimation>& request : requests) {
                if (!request || cPlayer::IsNonStateAnimation(request->animationID) || !(request->time < time)) continue;
                if (!played.emplace(request->listOrder, request->time).second) continue;
                scene_.Present(*player, *request);
            }
        }
    }
}

void MatchAnimationTimeline::clearAnimationPlayedFlag(cPlayer& player, Played& played, float time) {
    for (auto it = played.begin(); it != played.end();) {
        if (it->second <= time) {
            ++it;
            continue;
        }
        for (const Ref<cPlayerAnimation>& request : player.animationList)
            if (request && request->listOrder == it->first && request->animationID == PlayerAnimation::FOULED)
                scene_.SetPlayerFouledState(player, false);
        it = played.erase(it);
    }
}

void MatchAnimationTimeline::ResetPlayerAnimations(cMatch& match, float time) {
    forEachPlayer(match, [&](TeamID side, cPlayer& player) {
        clearAnimationPlayedFlag(player, played_[{side, player.playerNum}], time);
        if (MatchSceneVisuals::PersonVisual* v = visuals_.GetPlayerVisual(player.playerNum, side == TeamID::HOME))
            visuals_.HardResetPlayerAnimators(*v);
    });
}

}  // namespace ME
