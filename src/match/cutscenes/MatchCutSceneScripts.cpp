/*
 * Dresses the people of the match cut-scenes and sets up their timelines. A controller's Init
 * takes the request, puts players and officials on the scene's people through CutSceneCast and may
 * mute timeline tracks; AssignCameras binds the camera tracks to a brain, and RemapReferences
 * redirects the handles when an asset is copied. CutSceneScriptRules holds the steps they share.
 * Sides are 0 for home and 1 for away. Slots count from 1 while line-up indices count from 0,
 * which is why index + 1 recurs in the lookups.
 */
#include "match/cutscenes/MatchCutSceneScripts.h"

#include "match/cutscenes/CutSceneUtil.h"
#include "match/cutscenes/CutScenesController.h"
#include "platform/Debug.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/scene/GameObject.h"

namespace {

using PT = CutSceneCast::PitchPlayerType;

// Without a controller instance a single static updater is used, so callers always get a valid
// reference. It lives for the whole program and is shared by such calls.
CutScenePlayerModelUpdater& Updater() {
    static CutScenePlayerModelUpdater fallback;
    CutScenesController* d = CutScenesController::instance();
    return d ? d->ModelUpdater : fallback;
}

PT KeeperType(int side) { return side == 0 ? PT::HOME_GOALKEEPER : PT::AWAY_GOALKEEPER; }
PT FieldType(int side) { return side == 0 ? PT::HOME_PLAYER : PT::AWAY_PLAYER; }

std::optional<std::string> Badge(int side) { return CutSceneCast::Instance().LogoFilename(side); }

// The older people of the fixed official record.
void ShowOlderOfficial(GameObject& person, std::int32_t skin, PT type, bool flag) {
    // The nullopt takes the place of the badge that players pass, and the final false that of the
    // captain's flag.
    CutSceneCast::Instance().ShowOlderPlayer(Updater(), person, CutScenePlayerModelUpdater::OfficialAppearance(skin),
                                             type, std::nullopt, false);
    if (flag) CutSceneScriptRules::GiveLinesmanFlag(person);
}

// Depth first, testing the object itself before its children; with duplicate names the first one
// met in child order wins.
Transform* FindNamed(Transform* t, std::string_view name) {
    if (!t) return nullptr;
    if (t->gameObject()->name == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (Transform* found = FindNamed(t->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

// Splits a value from 0 to 1 into rough thirds, with the outer limits inclusive: 0.2 gives track
// 1, 0.8 gives track 2 and 0.5, in the middle, gives track 3.
int CutSceneScriptRules::CameraTrackFor(float r) {
    if (r <= 0.33f) return 1;
    if (r >= 0.66f) return 2;
    return 3;
}

// The last argument is the mute flag, so n = 2 mutes tracks 1 and 3 and unmutes 2. An n outside 1
// to 3 mutes all three.
void CutSceneScriptRules::ChooseCameraTrack(PlayableDirector* director, int n) {
    for (int i = 1; i <= 3; ++i)
        CutSceneUtil::MutePlayableDirectorTrack(director, "Varlo Track " + std::to_string(i), i != n);
}

// Same scheme over "Celeb1" to "Celeb12": c = 5 leaves only "Celeb5" unmuted.
void CutSceneScriptRules::ChooseCelebration(PlayableDirector* director, int c) {
    for (int i = 1; i <= 12; ++i) CutSceneUtil::MutePlayableDirectorTrack(director, "Celeb" + std::to_string(i), i != c);
}

// The preference works as an off switch: a stored value other than 0 mutes the audio tracks, and a
// missing one reads as 0 and leaves them on.
void CutSceneScriptRules::ApplySoundRule(PlayableDirector* director) {
    CutSceneUtil::MutePlayableDirectorTracksThatStartsWith(director, "Audio Track", Preferences::GetInt("SFX", 0) != 0);
}

void CutSceneScriptRules::BindCameraTracks(PlayableDirector* director, CameraBrain* brain, int count) {
    for (int i = 1; i <= count; ++i)
        CutSceneUtil::AssignPlayableDirectorTrack(director, "Varlo Track " + std::to_string(i), brain);
}

Transform* CutSceneScriptRules::FlagHolder(GameObject& person) { return FindNamed(person.transform(), "FlagHolder"); }

void CutSceneScriptRules::GiveLinesmanFlag(GameObject& person) {
    Transform* holder = FlagHolder(person);
    // Without a holder the resource is not loaded at all; either failure ends in the same warning
    // and the person goes without a flag.
    GameObject* flag = holder ? Resources::Load("LinesmanFlag") : nullptr;
    if (!holder || !flag) {
        Debug::LogWarning("Cut-scene: no linesman flag for " + person.name);
        return;
    }
    Object::Instantiate(flag, holder, false);
}

// A null place is skipped but keeps its number: with people[0] empty, people[1] still gets slot 2.
// The first person who cannot be dressed stops the loop, leaving those after him untouched, and
// the caller gets false.
bool CutSceneScriptRules::ShowSideBySlot(const CutScenePeople& people, int side) {
    CutSceneCast& cast = CutSceneCast::Instance();
    for (std::size_t i = 0; i < people.size(); ++i) {
        GameObject* person = people[i].get();
        if (!person) continue;
        const int slot = static_cast<int>(i) + 1;
        if (!cast.ShowPlayer(*person, side, slot, slot, CutSceneCast::TypeOfSlot(side, slot))) return false;
    }
    return true;
}

// people may begin with officials, and from skips them: with from = 2, people[2] gets the first of
// the line-up order and people[3] the second. A null person still uses up his place in the order,
// and the loop ends with the shorter of the two lists.
void CutSceneScriptRules::ShowSideInLineup(CutScenePlayerModelUpdater& updater, const CutScenePeople& people,
                                           std::size_t from, int side, bool captainFlag) {
    CutSceneCast& cast = CutSceneCast::Instance();
    const CutSceneCast::Side* record = cast.GetSide(side);
    if (!record) return;
    const std::vector<int> order = CutSceneUtil::GetLineupIndices(*record, cast.EngineTeam(side));
    for (std::size_t k = 0; from + k < people.size() && k < order.size(); ++k) {
        GameObject* person = people[from + k].get();
        const CutSceneCast::Player* player = cast.PlayerAt(side, order[k] + 1);
        if (!person || !player) continue;
        // The two tests differ on purpose of data: the keeper is the player at index 0 of the
        // side, wherever he stands, while the captain's flag goes to whoever comes first in the
        // line-up order.
        cast.ShowOlderPlayer(updater, *person, *player, order[k] == 0 ? KeeperType(side) : FieldType(side), Badge(side),
                             captainFlag && k == 0);
    }
}

// ---- TZL intro ----

void TZLIntroCutsceneController::Init(const CutSceneRequest&) {
    CutSceneCast& cast = CutSceneCast::Instance();
    // The first official is the referee and the others are linesmen.
    for (std::size_t i = 0; i < Officials.size(); ++i)
        if (GameObject* o = Officials[i].get()) cast.ShowOfficial(*o, i == 0 ? PT::REFEREE : PT::LINESMAN);
    // The away side is dressed only if the whole home side could be.
    if (!CutSceneScriptRules::ShowSideBySlot(HomePlayers, 0)) return;
    CutSceneScriptRules::ShowSideBySlot(AwayPlayers, 1);
}

void TZLIntroCutsceneController::AssignCameras(CameraBrain* brain) {
    CutSceneScriptRules::BindCameraTracks(PlayableDirector.get(), brain, 1);
}

// ---- game entrance ----

void GameEntranceCutSceneController::Init(const CutSceneRequest&) {
    // The asset's "RefCollectBall" signal hands the ball to the referee.
    if (auto* receiver = GetComponent<SignalReceiver>())
        for (int i = 0; i < receiver->Count(); ++i)
            if (receiver->GetSignalAtIndex(i) == REF_COLLECT_BALL)
                receiver->ChangeReactionAtIndex(i, [self = Handle<GameEntranceCutSceneController>(this)] {
                    // The handle covers a signal that fires after this controller has been
                    // destroyed.
                    if (self) self->RefCollectBall();
                });
    // Officials share the lists with the players: HomePlayers starts with the referee and a
    // linesman, AwayPlayers with one linesman. Hence the offsets 2 and 1 passed to
    // ShowSideInLineup, which must change along with the layout of these lists.
    if (!HomePlayers.empty() && HomePlayers[0]) ShowOlderOfficial(*HomePlayers[0], 1, PT::REFEREE, false);
    if (HomePlayers.size() > 1 && HomePlayers[1]) ShowOlderOfficial(*HomePlayers[1], 4, PT::LINESMAN, true);
    CutSceneScriptRules::ShowSideInLineup(Updater(), HomePlayers, 2, 0, true);
    if (!AwayPlayers.empty() && AwayPlayers[0]) ShowOlderOfficial(*AwayPlayers[0], 1, PT::LINESMAN, true);
    CutSceneScriptRules::ShowSideInLineup(Updater(), AwayPlayers, 1, 1, true);
    CutSceneScriptRules::ChooseCameraTrack(PlayableDirector.get(), CutSceneScriptRules::CameraTrackFor(Random::value()));
}

void GameEntranceCutSceneController::AssignCameras(CameraBrain* brain) {
    CutSceneScriptRules::BindCameraTracks(PlayableDirector.get(), brain, 3);
}

// Reached through the signal reaction set in Init; does nothing if the ball or the hand is not
// there.
void GameEntranceCutSceneController::RefCollectBall() {
    if (Ball && RefHand) Ball->transform()->SetParent(RefHand->transform(), true);
}

// ---- pre-match line-up ----

void PrematchLineupCutSceneController::Init(const CutSceneRequest&) {
    CutSceneScriptRules::ShowSideInLineup(Updater(), HomePlayers, 0, 0, true);
    // The first three places of AwayPlayers are officials, with the referee in the middle (i = 1)
    // between two linesmen with flags. The away players therefore start at 3 below, while the home
    // list holds players from 0.
    for (std::size_t i = 0; i < 3 && i < AwayPlayers.size(); ++i) {
        GameObject* official = AwayPlayers[i].get();
        if (!official) continue;
        ShowOlderOfficial(*official, 4, i == 1 ? PT::REFEREE : PT::LINESMAN, i != 1);
        // The referee is given no flag, so his FlagHolder is free to carry the ball.
        if (i != 1 || !BallPrefab) continue;
        // The referee holds the match ball, its highlight off.
        if (Transform* holder = CutSceneScriptRules::FlagHolder(*official)) {
            GameObject* ball = Object::Instantiate(BallPrefab.get(), holder, false);
            ball->transform()->SetLocalPosition(BALL_IN_HAND);
            if (Transform* highlight = ball->transform()->Find("BallHighlight")) highlight->gameObject()->SetActive(false);
        }
    }
    CutSceneScriptRules::ShowSideInLineup(Updater(), AwayPlayers, 3, 1, true);
    CutSceneScriptRules::ChooseCameraTrack(PlayableDirector.get(), CutSceneScriptRules::CameraTrackFor(Random::value()));
    CutSceneScriptRules::ApplySoundRule(PlayableDirector.get());
}

void PrematchLineupCutSceneController::AssignCameras(CameraBrain* brain) {
    CutSceneScriptRules::BindCameraTracks(PlayableDirector.get(), brain, 3);
}

// ---- TZL goal celebration ----

void TZLGoalCelebrationCutscene::Init(const CutSceneRequest& request) {
    CutSceneCast& cast = CutSceneCast::Instance();
    // Since sides are 0 and 1, 1 - scoring is the other one: an away goal gives scoring 1 and
    // conceding 0.
    const int scoring = request.homeTeamScored ? 0 : 1, conceding = 1 - scoring;
    const int scorerSlot = cast.SlotOf(scoring, request.scorerID);
    // Slots start at 1, so 0 means the scorer was not found. Nobody is dressed then and no
    // celebration is chosen.
    if (scorerSlot == 0) {
        Debug::LogError("Goal celebration: no player " + std::to_string(request.scorerID) + " on the scoring side");
        return;
    }
    // The scorer, then his teammates in line-up order.
    std::vector<int> slots{scorerSlot};
    // The scorer is left out here because he already leads the list. With scorer slot 10 and
    // line-up indices 0, 9, 4 the slots become 10, 1, 5.
    if (const CutSceneCast::Side* side = cast.GetSide(scoring))
        for (int index : CutSceneUtil::GetLineupIndices(*side, cast.EngineTeam(scoring)))
            if (index + 1 != scorerSlot && cast.PlayerAt(scoring, index + 1)) slots.push_back(index + 1);
    for (std::size_t i = 0; i < TeamThatScored.size() && i < slots.size(); ++i)
        if (GameObject* person = TeamThatScored[i].get())
            if (!cast.ShowPlayer(*person, scoring, slots[i], slots[i], CutSceneCast::TypeOfSlot(scoring, slots[i])))
                return;
    if (!CutSceneScriptRules::ShowSideBySlot(TeamThatConceded, conceding)) return;
    // The number has to stay within the 12 tracks ChooseCelebration knows; anything else would
    // mute them all.
    CutSceneScriptRules::ChooseCelebration(PlayableDirector.get(), Random::Range(1, 13));
}

// Six tracks are bound here, and Init chooses none of them, unlike in the scenes that call
// ChooseCameraTrack.
void TZLGoalCelebrationCutscene::AssignCameras(CameraBrain* brain) {
    CutSceneScriptRules::BindCameraTracks(PlayableDirector.get(), brain, 6);
}

// ---- half time ----

void HalfTimeCutSceneController::Init(const CutSceneRequest&) {
    CutSceneCast& cast = CutSceneCast::Instance();
    // The || stops at the first failure: if the home side fails, the away side is not tried, and
    // the officials, camera choice and sound rule are skipped as well.
    if (!CutSceneScriptRules::ShowSideBySlot(HomePlayers, 0) || !CutSceneScriptRules::ShowSideBySlot(AwayPlayers, 1)) {
        Debug::LogError("Half time: the people could not all be dressed");
        return;
    }
    if (Referee) cast.ShowOfficial(*Referee, PT::REFEREE);
    for (const auto& l : Linesmen)
        if (l) cast.ShowOfficial(*l, PT::LINESMAN);
    CutSceneScriptRules::ChooseCameraTrack(PlayableDirector.get(), CutSceneScriptRules::CameraTrackFor(Random::value()));
    CutSceneScriptRules::ApplySoundRule(PlayableDirector.get());
}

void HalfTimeCutSceneController::AssignCameras(CameraBrain* brain) {
    CutSceneScriptRules::BindCameraTracks(PlayableDirector.get(), brain, 3);
}

// ---- post-match family ----

void TZLPostMatchCutSceneController::Init(const CutSceneRequest& request) {
    CutSceneCast& cast = CutSceneCast::Instance();
    // Anything but a home win counts as an away win, so the request must carry a decided result.
    const int winning = request.homeWon ? 0 : 1;
    if (!CutSceneScriptRules::ShowSideBySlot(WinningPlayers, winning) ||
        !CutSceneScriptRules::ShowSideBySlot(LosingPlayers, 1 - winning))
        return;
    if (Referee) cast.ShowOfficial(*Referee, PT::REFEREE);
    // At most two linesmen are dressed, even if the list is longer.
    for (std::size_t i = 0; i < 2 && i < Linesmen.size(); ++i)
        if (Linesmen[i]) cast.ShowOfficial(*Linesmen[i], PT::LINESMAN);
    CutSceneScriptRules::ApplySoundRule(PlayableDirector.get());
}

void TZLPostMatchCutSceneController::AssignCameras(CameraBrain* brain) {
    CutSceneScriptRules::BindCameraTracks(PlayableDirector.get(), brain, 1);
}

// The request is taken by value so that the coroutine owns its copy; a reference could dangle once
// the caller moves on. The dressing is done before the first wait, then one frame passes.
Routine TZLPostMatchCutSceneController::InitRoutine(CutSceneRequest request) {
    Init(request);
    co_await NextFrame{};
}

void TZLPostMatchWinLoseCutSceneController::Init(const CutSceneRequest& request) {
    // The base gives no result, so the camera choice below is made even when it returned early
    // because someone could not be dressed.
    TZLPostMatchCutSceneController::Init(request);
    const bool userWon = CutSceneCast::Instance().IsUserSide(request.homeWon ? 0 : 1);
    // Exactly one of the two tracks stays unmuted: the first when the user's side won, the second
    // when it did not.
    CutSceneUtil::MutePlayableDirectorTrack(PlayableDirector.get(), "Varlo Track 1", !userWon);
    CutSceneUtil::MutePlayableDirectorTrack(PlayableDirector.get(), "Varlo Track 2", userWon);
}

void TZLPostMatchWinLoseCutSceneController::AssignCameras(CameraBrain* brain) {
    CutSceneScriptRules::BindCameraTracks(PlayableDirector.get(), brain, 2);
}

// ---- trophy ----

void TrophyCelebrationCutSceneController::Init(const CutSceneRequest& request) {
    CutSceneCast& cast = CutSceneCast::Instance();
    const int side = request.homeWon ? 0 : 1;
    const CutSceneCast::Side* record = cast.GetSide(side);
    if (record) {
        const std::vector<int> order = CutSceneUtil::GetLineupIndices(*record, cast.EngineTeam(side));
        for (std::size_t k = 0; k < WinningPlayers.size() && k < order.size(); ++k) {
            const CutSceneCast::Player* player = cast.PlayerAt(side, order[k] + 1);
            if (!WinningPlayers[k] || !player) continue;
            // The keeper is recognised here by the lowest bit of pos and not by his place in the
            // side: pos 5 has it set, pos 4 does not.
            const bool keeper = (player->pos & 1) != 0;
            cast.ShowOlderPlayer(Updater(), *WinningPlayers[k], *player, keeper ? KeeperType(side) : FieldType(side),
                                 Badge(side), false);
        }
    }
    CutSceneScriptRules::ApplySoundRule(PlayableDirector.get());
}

// ---- shoot-out ----

std::vector<int> PenaltyShootoutCutSceneController::WinningOrder(int kickerNumber, int slots) {
    std::vector<int> order;
    if (kickerNumber >= 1 && kickerNumber <= slots) order.push_back(kickerNumber - 1);
    for (int i = 0; i < slots; ++i)
        if (i + 1 != kickerNumber) order.push_back(i);
    return order;
}

void PenaltyShootoutCutSceneController::AssignCameras(CameraBrain* brain) {
    // The director is fetched from this object on each call, and the single camera track has no
    // number in its name.
    CutSceneUtil::AssignPlayableDirectorTrack(GetComponent<PlayableDirector>(), "Varlo Track", brain);
}

void PenaltyShootoutCutSceneController::Init(const CutSceneRequest& request) {
    // Init binds the camera itself from the request's brain, so the binding happens even if
    // dressing finds nobody.
    AssignCameras(request.brain);
    CutSceneCast& cast = CutSceneCast::Instance();
    const int winning = request.homeWon ? 0 : 1, losing = 1 - winning;
    const CutSceneCast::Side* record = cast.GetSide(winning);
    // One entry of the record is not counted as a slot: 12 entries give 11 slots, 1 to 11. Without
    // a record there are no slots, and no winner is dressed.
    const int slots = record ? static_cast<int>(record->players.size()) - 1 : 0;
    const std::vector<int> order = WinningOrder(request.kickerID, slots);
    for (std::size_t k = 0; k < WinningPlayers.size() && k < order.size(); ++k) {
        const CutSceneCast::Player* player = cast.PlayerAt(winning, order[k] + 1);
        if (!WinningPlayers[k] || !player) continue;
        cast.ShowOlderPlayer(Updater(), *WinningPlayers[k], *player,
                             order[k] == 0 ? KeeperType(winning) : FieldType(winning), Badge(winning), false);
    }
    // The losers stand in plain slot order, person k getting slot k + 1, so the first one is the
    // keeper.
    for (std::size_t k = 0; k < LosingPlayers.size(); ++k) {
        const CutSceneCast::Player* player = cast.PlayerAt(losing, static_cast<int>(k) + 1);
        if (!LosingPlayers[k] || !player) continue;
        cast.ShowOlderPlayer(Updater(), *LosingPlayers[k], *player, k == 0 ? KeeperType(losing) : FieldType(losing),
                             Badge(losing), false);
    }
}

// ---- copies of an asset ----

namespace {

// Swaps one handle for what the map gives for its object. The overload below applies it to each
// handle of a list, so the controllers can treat both alike.
template <class T>
void remap(const CloneMap& map, Handle<T>& h) {
    h = map.Remap(h.get());
}
void remap(const CloneMap& map, CutScenePeople& people) {
    for (Handle<GameObject>& h : people) remap(map, h);
}

}  // namespace

// Runs on a controller whose handles may still refer to the asset it was copied from. A handle
// added to one of these classes for an object inside the asset needs an entry in its
// RemapReferences as well, or it would go on naming the source's object.
void TZLIntroCutsceneController::RemapReferences(const CloneMap& map) {
    remap(map, HomePlayers), remap(map, AwayPlayers), remap(map, Officials), remap(map, PlayableDirector);
}
void GameEntranceCutSceneController::RemapReferences(const CloneMap& map) {
    remap(map, HomePlayers), remap(map, AwayPlayers), remap(map, Ball), remap(map, RefHand);
    remap(map, PlayableDirector);
}
// BallPrefab is left out: Init only instantiates from it, so copies can share the same source.
void PrematchLineupCutSceneController::RemapReferences(const CloneMap& map) {
    remap(map, HomePlayers), remap(map, AwayPlayers), remap(map, PlayableDirector);
}
void TZLGoalCelebrationCutscene::RemapReferences(const CloneMap& map) {
    remap(map, TeamThatScored), remap(map, TeamThatConceded), remap(map, PlayableDirector);
}
void HalfTimeCutSceneController::RemapReferences(const CloneMap& map) {
    remap(map, HomePlayers), remap(map, AwayPlayers), remap(map, Linesmen), remap(map, Referee);
    remap(map, PlayableDirector);
}
void TZLPostMatchCutSceneController::RemapReferences(const CloneMap& map) {
    remap(map, WinningPlayers), remap(map, LosingPlayers), remap(map, Linesmen), remap(map, Referee);
    remap(map, PlayableDirector);
}
void TrophyCelebrationCutSceneController::RemapReferences(const CloneMap& map) {
    remap(map, WinningPlayers), remap(map, PlayableDirector);
}
// There is no director to remap, because AssignCameras looks it up on the controller's own object.
void PenaltyShootoutCutSceneController::RemapReferences(const CloneMap& map) {
    remap(map, WinningPlayers), remap(map, LosingPlayers);
}
