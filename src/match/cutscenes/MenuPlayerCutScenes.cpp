/*
 * Chooses what a cut-scene plays by switching the mute flags of tracks in the director's timeline.
 * The training scene unmutes one child track by card, plays, and cleans up after itself when the
 * director stops. A reveal is set up by InitPlayer, which has the subclass pick its tracks, then
 * started by PlayTrack; OnPostAnimation mutes the picks again. The tracks are shared with the
 * timeline asset, so a flag set here stays until something sets it back.
 */
#include "match/cutscenes/MenuPlayerCutScenes.h"

#include "match/cutscenes/CutSceneUtil.h"
#include "match/cutscenes/MenuCutSceneApp.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/scene/GameObject.h"

namespace GVX {

namespace {

std::shared_ptr<TimelineTrack> RootTrack(const ::PlayableDirector* director, const std::string& name) {
    // Only root tracks are searched, and the first of that name is taken; children of groups are
    // reached through the group found here.
    if (!director || !director->playableAsset) return nullptr;
    for (const auto& t : director->playableAsset->rootTracks)
        if (t->name == name) return t;
    return nullptr;
}

void SetMuted(const std::shared_ptr<TimelineTrack>& track, bool muted, ::PlayableDirector* director) {
    if (!track) return;
    track->muted = muted;
    // The flag is changed first so that the rebuilt graph takes it in. A null track causes no
    // rebuild.
    if (director) director->RebuildGraph();
}

std::shared_ptr<TimelineTrack> Draw(const std::vector<std::shared_ptr<TimelineTrack>>& tracks) {
    if (tracks.empty()) return nullptr;
    // The upper bound must be exclusive: three tracks give Range(0, 3), and only 0 to 2 are
    // indexes.
    return tracks[static_cast<std::size_t>(Random::Range(0, static_cast<int>(tracks.size())))];
}

}  // namespace

// ---- training ----

TrainingCutScene::TrainingType TrainingCutScene::TypeOf(int id) {
    // Cards come in blocks of five whose order differs from the enum's: card 12 is Technical (3),
    // card 22 is GoalKeeper (2). Ids 0 to 4 and those outside the blocks, such as -1 or 25, fall
    // through to Attacking.
    if (id >= 5 && id <= 9) return TrainingType::Defending;
    if (id >= 10 && id <= 14) return TrainingType::Technical;
    if (id >= 15 && id <= 19) return TrainingType::Physical;
    if (id >= 20 && id <= 24) return TrainingType::GoalKeeper;
    return TrainingType::Attacking;
}

bool TrainingCutScene::InitialiseScene(int trainingCardID) {
    director = GetComponent<::PlayableDirector>();
    const std::shared_ptr<TimelineTrack> group = RootTrack(director.get(), "TrainingAnimations");
    if (!group) {
        Debug::LogError("Training cut-scene: no \"TrainingAnimations\" track group");
        return false;
    }
    trackAssets = group->children;
    // The flags outlive a showing, so all are muted before one is picked; otherwise two drills
    // could play together.
    for (const auto& t : trackAssets) t->muted = true;
    // The enum's value is the child's index, so the group's order must follow the enum: card 17 is
    // Physical (4), the fifth child. With only four children no track is picked and all stay
    // muted.
    const auto index = static_cast<std::size_t>(TypeOf(trainingCardID));
    animationTrack = index < trackAssets.size() ? trackAssets[index] : nullptr;
    if (animationTrack) animationTrack->muted = false;
    // Without this, a second call on the same director would run OnAnimationEnd twice for one
    // stop.
    director->ClearListeners();
    director->AddStoppedListener([this](::PlayableDirector&) { OnAnimationEnd(); });
    director->Play();
    MenuCutSceneApp::Instance().CutSceneStarted();
    return true;
}

void TrainingCutScene::OnAnimationEnd() {
    SetMuted(animationTrack, true, director.get());
    MenuCutSceneApp& app = MenuCutSceneApp::Instance();
    // Pairs with the CutSceneStarted call in InitialiseScene.
    app.CutSceneEnded();
    app.UnloadScene("GVXTrainingCutscene", nullptr);
    Object::Destroy(gameObject());
}

// ---- level-up celebration ----

const std::vector<std::string>& LevelUpCelebration::Names() {
    static const std::vector<std::string> names{"Jump&Punch", "BackFlip", "DolpinDive", "RoundOff"};
    return names;
}

void LevelUpCelebration::Choose(::PlayableDirector* director, const std::string& chosen) {
    // All four are visited, so a name that is none of them leaves all four muted.
    for (const std::string& name : Names()) CutSceneUtil::MutePlayableDirectorTrack(director, name, name != chosen);
}

// ---- star-player reveals ----

void PlayerCutScene::InitPlayer(const PlayerData& mainPlayer) {
    director = GetComponent<::PlayableDirector>();
    player = mainPlayer;
    // The director and the player must be set by now: the overrides read the timeline's groups and
    // the player's position.
    CreateAssetTrackList();
    gameObject()->SetActive(true);
}

void PlayerCutScene::PlayTrack() {
    if (::PlayableDirector* d = director.get()) d->Play();
}

std::vector<std::shared_ptr<TimelineTrack>> PlayerCutScene::ChildrenOf(const std::string& group) const {
    const std::shared_ptr<TimelineTrack> g = RootTrack(director.get(), group);
    if (!g) Debug::LogError("Player cut-scene: no \"" + group + "\" track group");
    // An empty list is harmless further on: no track is picked, and SetMuted ignores a null one.
    return g ? g->children : std::vector<std::shared_ptr<TimelineTrack>>{};
}

void GoodPlayerCutScene::CreateAssetTrackList() {
    slowmotionTracks = ChildrenOf("PlayerAnimations");
    UnmuteTrack();
}

void GoodPlayerCutScene::UnmuteTrack() {
    slowmotionTrack = Draw(slowmotionTracks);
    SetMuted(slowmotionTrack, false, director.get());
}

void GoodPlayerCutScene::OnPostAnimation() { SetMuted(slowmotionTrack, true, director.get()); }

TopPlayerCutScene::AnimationType TopPlayerCutScene::SetAnimationType(int position) {
    // Each position is a single bit and is compared whole, so a combination such as 6 (2 and 4)
    // matches no case and counts as Forward, as does 0.
    switch (position) {
        case 1: return AnimationType::GoalKeeper;
        case 2: case 4: case 8: case 16: case 32: case 64: return AnimationType::Defender;
        case 128: case 256: case 512: case 2048: return AnimationType::CentreMid;
        case 1024: case 4096: return AnimationType::Winger;
        default: return AnimationType::Forward;
    }
}

void TopPlayerCutScene::CreateAssetTrackList() {
    slowmotionTracks = ChildrenOf("PlayerAnimations");
    walkOutTracks = ChildrenOf("PlayerWalkOuts");
    UnmuteTrack();
}

void TopPlayerCutScene::UnmuteTrack() {
    // The slow motion follows the position while the walk-out is drawn at random. Position 512 is
    // CentreMid (2), so the third child of "PlayerAnimations" plays; a missing child gives null.
    const auto index = static_cast<std::size_t>(SetAnimationType(player.Position));
    slowmotionTrack = index < slowmotionTracks.size() ? slowmotionTracks[index] : nullptr;
    SetMuted(slowmotionTrack, false, director.get());
    walkOutTrack = Draw(walkOutTracks);
    SetMuted(walkOutTrack, false, director.get());
}

void TopPlayerCutScene::OnPostAnimation() {
    SetMuted(slowmotionTrack, true, director.get());
    SetMuted(walkOutTrack, true, director.get());
}

}  // namespace GVX
