// The match cut-scene scripts with a cast that notes who each placeholder
// person became: the track choices and their edges, the celebration
// choice, the sound rule, the shoot-out's order, the line-up's officials
// and the referee's ball, the win-lose scene's track by the user's side,
// the goal celebration's scorer and the half-time script's early end.
#include "match/cutscenes/MatchCutSceneScripts.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/anim/CameraBrain.h"
#include "platform/anim/PlayableDirector.h"
#include "support/CutSceneTemplates.h"
#include "support/ManualFrames.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using PT = CutSceneCast::PitchPlayerType;

// Two sides of 18 players (fixture ids side × 100 + slot), no engine teams.
struct NotingCast : CutSceneCast {
    // Keyed by the person's name, so dressing the same name again overwrites its entry, and a
    // person nobody dressed has none.
    std::map<std::string, std::string> shown;  // person name -> what it became
    ME::Ref<Side> sides[2];
    int userSide = 0;
    int failAtSlot = 0;  // a missing static record at this slot (0: none)
    NotingCast() { testsupport::MakeEighteenASide(sides); }
    const Side* GetSide(int side) const override { return sides[side].get(); }
    std::string LogoFilename(int side) const override { return side == 0 ? "home.png" : "away.png"; }
    bool IsUserSide(int side) const override { return side == userSide; }
    // False stands for a player that could not be shown and leaves no entry in shown. The
    // half-time test relies on both to see where dressing stopped.
    bool ShowPlayer(GameObject& person, int side, int slot, int number, PitchPlayerType type) override {
        if (slot == failAtSlot) return false;
        shown[person.name] = "side " + std::to_string(side) + " slot " + std::to_string(slot) + " #" +
                             std::to_string(number) + " type " + std::to_string(static_cast<int>(type));
        return true;
    }
    void ShowOlderPlayer(CutScenePlayerModelUpdater&, GameObject& person, const Player& player, PitchPlayerType type,
                         const std::optional<std::string>& badge, bool captain) override {
        // The type is written as its enum value and a missing badge as a dash. Slot 1 of side 0 as
        // captain reads "id 1 type 0 home.png captain"; an official reads "id 0 type 13 -".
        shown[person.name] = "id " + std::to_string(player.id) + " type " + std::to_string(static_cast<int>(type)) +
                             (badge ? " " + *badge : std::string(" -")) + (captain ? " captain" : "");
    }
    void ShowOfficial(GameObject& person, PitchPlayerType type) override {
        shown[person.name] = "official " + std::to_string(static_cast<int>(type));
    }
};

// Gives each test one director on a bare root object, with a timeline of named, empty tracks. The
// scripts under test are added to the same root. The member order matters: director is initialised
// from root, so root must stay above it.
struct Scripts : testsupport::ManualFrames {
    std::shared_ptr<NotingCast> cast = std::make_shared<NotingCast>();
    GameObject* root = GameObject::Create("CutScene");
    PlayableDirector* director = root->AddComponent<PlayableDirector>();

    Scripts() {
        // The in-memory store starts empty for each test, so a sound setting made in one test does
        // not reach the next.
        Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
        CutSceneCast::Install(cast);
        auto asset = std::make_shared<TimelineAsset>();
        // The tracks carry names and no clips, because the tests look at which tracks are muted or
        // bound and not at playback. They start unmuted, so a muted track was muted by the code
        // under test.
        for (std::string name : {"Varlo Track", "Varlo Track 1", "Varlo Track 2", "Varlo Track 3", "Audio Track 1",
                                 "Audio Track 2"}) {
            auto t = std::make_shared<TimelineTrack>();
            t->name = name;
            asset->rootTracks.push_back(t);
        }
        for (int c = 1; c <= 12; ++c) {
            auto t = std::make_shared<TimelineTrack>();
            t->name = "Celeb" + std::to_string(c);
            asset->rootTracks.push_back(t);
        }
        director->playableAsset = asset;
        director->playOnAwake = false;
    }
    ~Scripts() override { CutSceneCast::Install(nullptr); }

    // Names count from 0 while squad slots count from 1, so with players in slot order "home0" is
    // slot 1 and "home2" is slot 3.
    CutScenePeople people(const std::string& prefix, int n) {
        CutScenePeople out;
        for (int i = 0; i < n; ++i) out.push_back(GameObject::Create(prefix + std::to_string(i), root->transform()));
        return out;
    }
    // The track must be one the constructor made, since the result of the lookup is used
    // unchecked.
    bool muted(const std::string& track) const { return director->FindTrack(track)->muted; }
};

TEST(CutSceneScriptRulesTest, TheCameraDrawPicksTrackOneTwoOrThree) {
    struct Case {
        float r;
        int track;
    };
    // The values sit on both sides of the edges: 0.33 still gives track 1 and 0.34 already gives
    // 3, while 0.66 gives 2. As the draw rises the tracks come in the order 1, 3, 2.
    for (const Case& c : {Case{0.0f, 1}, Case{0.33f, 1}, Case{0.34f, 3}, Case{0.5f, 3}, Case{0.66f, 2}, Case{1.0f, 2}})
        EXPECT_EQ(CutSceneScriptRules::CameraTrackFor(c.r), c.track) << c.r;
}

TEST_F(Scripts, TrackChoicesMuteTheOthersAndTheSoundFollowsThePreference) {
    CutSceneScriptRules::ChooseCameraTrack(director, 2);
    EXPECT_TRUE(muted("Varlo Track 1"));
    EXPECT_FALSE(muted("Varlo Track 2"));
    EXPECT_TRUE(muted("Varlo Track 3"));
    CutSceneScriptRules::ChooseCelebration(director, 7);
    // Exactly one of the twelve stays audible to the timeline: number 7 is unmuted and the other
    // eleven are muted.
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(muted("Celeb" + std::to_string(c)), c != 7) << c;
    Preferences::SetInt("SFX", 1);  // sound effects off
    CutSceneScriptRules::ApplySoundRule(director);
    EXPECT_TRUE(muted("Audio Track 1"));
    EXPECT_TRUE(muted("Audio Track 2"));
    Preferences::DeleteKey("SFX");  // absent: on
    CutSceneScriptRules::ApplySoundRule(director);
    EXPECT_FALSE(muted("Audio Track 1"));
}

TEST_F(Scripts, TheShootOutShowsTheKickerFirstThenTheOtherWinnersAndTheLosersBySlot) {
    // The kicker is given as a slot from 1 and the order comes back as indices from 0. Slot 5
    // becomes index 4 and goes first, then 0 to 7 follow without repeating 4, eight entries in
    // all.
    EXPECT_EQ(PenaltyShootoutCutSceneController::WinningOrder(5, 8), (std::vector<int>{4, 0, 1, 2, 3, 5, 6, 7}));
    auto* script = root->AddComponent<PenaltyShootoutCutSceneController>();
    script->WinningPlayers = people("win", 7);
    script->LosingPlayers = people("lose", 2);
    CameraBrain* brain = GameObject::Create("Brain")->AddComponent<CameraBrain>();
    script->Init({.homeWon = false, .kickerID = 5, .brain = brain});
    // Away won: slots 5, 1, 2, 3, 4, 6, 7 of the away side.
    const int slots[] = {5, 1, 2, 3, 4, 6, 7};
    for (int k = 0; k < 7; ++k) {
        // Slot 1 is dressed as the goalkeeper wherever it falls in the order. Here the kicker
        // comes first, so the goalkeeper is "win1" and not "win0".
        const int type = slots[k] == 1 ? static_cast<int>(PT::AWAY_GOALKEEPER) : static_cast<int>(PT::AWAY_PLAYER);
        EXPECT_EQ(cast->shown["win" + std::to_string(k)],
                  "id " + std::to_string(100 + slots[k]) + " type " + std::to_string(type) + " away.png");
    }
    // The losers are the home side in plain slot order, with no one moved to the front: ids 1 and
    // 2.
    EXPECT_EQ(cast->shown["lose0"], "id 1 type 0 home.png");
    EXPECT_EQ(cast->shown["lose1"], "id 2 type 8 home.png");
    const auto b = director->GetGenericBinding(director->FindTrack("Varlo Track").get());
    // The binding is a variant, so its type is asserted before std::get, which would throw on
    // another alternative.
    ASSERT_TRUE(std::holds_alternative<CameraBrain*>(b));
    EXPECT_EQ(std::get<CameraBrain*>(b), brain);
}

TEST_F(Scripts, TheLineupsRefereeHoldsTheBallAmongTheLinesmenAndTheCaptainsLead) {
    auto* script = root->AddComponent<PrematchLineupCutSceneController>();
    script->PlayableDirector = director;
    script->HomePlayers = people("home", 3);
    // The away row also holds the officials: its first three people become them, and away slot 1
    // starts at "away3". Five people therefore leave room for two players.
    script->AwayPlayers = people("away", 5);
    // The holder hangs under the middle official, the one expected with type 10, which is also the
    // type the half-time test expects for its referee.
    GameObject* holder = GameObject::Create("FlagHolder", script->AwayPlayers[1]->transform());
    GameObject* ball = GameObject::CreateTemplate("Ball");
    GameObject::Create("BallHighlight", ball->transform());
    script->BallPrefab = ball;
    script->Init({});
    EXPECT_EQ(cast->shown["home0"], "id 1 type 0 home.png captain");
    EXPECT_EQ(cast->shown["home1"], "id 2 type 8 home.png");
    EXPECT_EQ(cast->shown["away0"], "id 0 type 13 -");
    EXPECT_EQ(cast->shown["away1"], "id 0 type 10 -");
    EXPECT_EQ(cast->shown["away2"], "id 0 type 13 -");
    EXPECT_EQ(cast->shown["away3"], "id 101 type 1 away.png captain");
    EXPECT_EQ(cast->shown["away4"], "id 102 type 9 away.png");
    // Asserted before GetChild(0), and it also shows that exactly one ball was put in the holder.
    ASSERT_EQ(holder->transform()->childCount(), 1);
    Transform* held = holder->transform()->GetChild(0);
    EXPECT_FLOAT_EQ(held->localPosition().x, -0.1f);
    EXPECT_FLOAT_EQ(held->localPosition().y, 0.0256f);
    EXPECT_FLOAT_EQ(held->localPosition().z, 0.0612f);
    // Find goes by name, so the highlight must still be a child of the held ball, switched off and
    // not removed.
    EXPECT_FALSE(held->Find("BallHighlight")->gameObject()->activeSelf());
    GameObject::DestroyTemplate(ball);
}

TEST_F(Scripts, TheWinLoseSceneShowsTrackOneToTheUserWhoWon) {
    struct Case {
        int userSide;
        bool homeWon;
        bool trackOne;
    };
    // Track 1 belongs to a user whose side won. With homeWon false the winner is side 1, so user
    // side 1 gets track 1 and user side 0 gets track 2.
    for (const Case& c : {Case{1, false, true}, Case{0, false, false}, Case{0, true, true}}) {
        auto* script = root->AddComponent<TZLPostMatchWinLoseCutSceneController>();
        script->PlayableDirector = director;
        script->WinningPlayers = people("w", 2);
        script->LosingPlayers = people("l", 2);
        cast->userSide = c.userSide;
        script->Init({.homeWon = c.homeWon});
        EXPECT_EQ(muted("Varlo Track 1"), !c.trackOne);
        EXPECT_EQ(muted("Varlo Track 2"), c.trackOne);
        const int winning = c.homeWon ? 0 : 1;
        // The names repeat in each round and overwrite the last entries, so this reads the current
        // round. Slot 1 has type 0 at home and 1 away, which is why the side number serves as the
        // type too.
        EXPECT_EQ(cast->shown["w0"], "side " + std::to_string(winning) + " slot 1 #1 type " + std::to_string(winning));
        Object::Destroy(script);
    }
}

TEST_F(Scripts, TheGoalCelebrationShowsTheScorerFirstAndTheConcedingSideBySlot) {
    auto* script = root->AddComponent<TZLGoalCelebrationCutscene>();
    script->PlayableDirector = director;
    script->TeamThatScored = people("scored", 3);
    script->TeamThatConceded = people("conceded", 2);
    // Scorer 109 is side 1 × 100 + slot 9, so slot 9 is expected first and the remaining places
    // fill from slot 1.
    script->Init({.homeTeamScored = false, .scorerID = 109});
    EXPECT_EQ(cast->shown["scored0"], "side 1 slot 9 #9 type 9");
    EXPECT_EQ(cast->shown["scored1"], "side 1 slot 1 #1 type 1");
    EXPECT_EQ(cast->shown["scored2"], "side 1 slot 2 #2 type 9");
    EXPECT_EQ(cast->shown["conceded0"], "side 0 slot 1 #1 type 0");
    EXPECT_EQ(cast->shown["conceded1"], "side 0 slot 2 #2 type 8");
    // Any of the twelve will do, as the test does not fix the choice; it checks that a single one
    // is left playing.
    int unmuted = 0;
    for (int c = 1; c <= 12; ++c) unmuted += !muted("Celeb" + std::to_string(c));
    EXPECT_EQ(unmuted, 1);
}

TEST_F(Scripts, HalfTimeStopsDressingAtAMissingPlayerAndTheRestStaysAsItWas) {
    auto* script = root->AddComponent<HalfTimeCutSceneController>();
    script->PlayableDirector = director;
    script->HomePlayers = people("home", 3);
    script->AwayPlayers = people("away", 3);
    script->Referee = GameObject::Create("ref", root->transform());
    // Slot 2 is "home1", so dressing gets through "home0" and ends there, before "home2" and the
    // referee.
    cast->failAtSlot = 2;
    script->Init({});
    EXPECT_EQ(cast->shown.count("home0"), 1u);
    // Looked up with count, because operator[] would insert an empty entry for a missing name.
    EXPECT_EQ(cast->shown.count("home2"), 0u);
    EXPECT_EQ(cast->shown.count("ref"), 0u);
    // With the record back, the same script and people are initialised again and the run now
    // reaches the referee and the last away player.
    cast->failAtSlot = 0;
    script->Init({});
    EXPECT_EQ(cast->shown["ref"], "official 10");
    EXPECT_EQ(cast->shown["away2"], "side 1 slot 3 #3 type 9");
}

}  // namespace
