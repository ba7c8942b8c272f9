// The pitch markers: the name label's timing under each name setting, the
// puck's colours, the set-piece target on the pitch and on the goal, the
// referee's card and the interaction pop-up.
#include "match/day/MatchdayContext.h"
#include "match/markers/CamFacingBillboard.h"
#include "match/markers/CardShower.h"
#include "match/markers/MatchEventPopup.h"
#include "match/markers/PlayerDetailsCircleController.h"
#include "match/markers/PlayerPuck.h"
#include "match/markers/SetPieceTargetController.h"
#include "match/scene/MatchDebugPoints.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "support/ManualFrames.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Runtime = testsupport::ManualFrames;

// ---- the details marker's name label ----

struct NameLabel : Runtime {
    PlayerDetailsCircleController* marker = nullptr;
    GameObject* label = nullptr;
    ui::CanvasGroup* group = nullptr;
    // As the tests show, 0 shows no names, 1 shows the marked ones and 2 shows all of them.
    int setting = 1;
    // When true, the setting is ignored and showName decides, as under setting 1.
    bool editor = false;

    NameLabel() {
        GameObject* root = GameObject::Create("PlayerModelHome4Details");
        marker = root->AddComponent<PlayerDetailsCircleController>();
        marker->nameText = GameObject::Create("NameText", root->transform())->AddComponent<ui::Text>();
        marker->nameText2D = GameObject::Create("NameText2D", root->transform())->AddComponent<ui::Text>();
        group = marker->nameText2D->gameObject()->AddComponent<ui::CanvasGroup>();
        marker->nameCanvas2D = group;
        label = GameObject::Create("InControl", root->transform());
        marker->inControlBillboard = label->AddComponent<CamFacingBillboard>();
        marker->inControlText = GameObject::Create("InControlText", label->transform())->AddComponent<ui::Text>();
        // The callback reads the fixture's fields at each call, so a test can change the setting
        // between two steps.
        PlayerDetailsCircleController::nameScene = [this] {
            return std::optional<PlayerDetailsCircleController::NameScene>({editor, setting});
        };
        // Called after the text elements are wired up, since it writes the surname into them.
        marker->SetName("Okafor");
    }
    // The callback holds this fixture, so it must not outlive it.
    ~NameLabel() override { PlayerDetailsCircleController::nameScene = nullptr; }

    // Steps of 0.1 s; the alpha after each.
    std::vector<float> run(int steps) {
        // Drives UpdateNameLabel directly with a fixed step instead of running frames, so that
        // index i holds the alpha after (i + 1) * 0.1 s.
        std::vector<float> alphas;
        for (int i = 0; i < steps; ++i) {
            marker->UpdateNameLabel(0.1f);
            alphas.push_back(marker->currentAlpha);
        }
        return alphas;
    }
    // Both have to agree: the billboard's object is active and the marker itself counts the name
    // as visible.
    bool shown() const { return label->activeSelf() && marker->nameVisible; }
};

// The fade in takes 0.5 s after a delay of 0.5 s. Index 5 is at 0.6 s, giving (0.6 - 0.5) / 0.5 =
// 0.2; index 7 is at 0.8 s, giving 0.6; index 9 reaches 1.0 s and full alpha.
TEST_F(NameLabel, AWantedNameWaitsHalfASecondFadesInAndStaysTwoSecondsBeforeFadingOut) {
    EXPECT_EQ(marker->inControlText->text, "Okafor");
    EXPECT_FALSE(shown());
    marker->showName = true;
    const std::vector<float> in = run(10);
    // Index 4 falls exactly on the end of the delay and is left unchecked.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(in[i], 0.0f) << "step " << i;
    EXPECT_NEAR(in[5], 0.2f, 1e-5f);
    EXPECT_NEAR(in[7], 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(in[9], 1.0f);
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(marker->inControlText->color.a, 1.0f);

    marker->showName = false;
    const std::vector<float> out = run(26);  // 2.5 s, and a step for the sums' rounding
    // The hold lasts 2 s and the fade out 0.5 s. Index 21 is at 2.2 s, 0.2 s into the fade, so
    // alpha is 1 - 0.2 / 0.5 = 0.6.
    for (int i = 0; i < 19; ++i) EXPECT_FLOAT_EQ(out[i], 1.0f) << "held at step " << i;
    EXPECT_NEAR(out[21], 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(out[25], 0.0f);
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(marker->inControlArrow.color.a, 0.0f);
}

TEST_F(NameLabel, AnInterruptedFadeGoesOnFromTheAlphaReached) {
    marker->showName = true;
    run(7);  // alpha 0.4, fading in
    ASSERT_NEAR(marker->currentAlpha, 0.4f, 1e-5f);
    // The name was never fully shown, so it gets no two-second hold and starts to fall in the very
    // next step.
    marker->showName = false;
    EXPECT_NEAR(run(1)[0], 0.2f, 1e-5f);  // durationShown 0.2, less the step
    marker->showName = true;
    EXPECT_NEAR(run(1)[0], 0.4f, 1e-5f);  // from 0.2: 0.6 + 0.1
}

TEST_F(NameLabel, ANameWantedOnlyDuringTheDelayNeverFlashes) {
    marker->showName = true;
    // 0.3 s is still inside the delay, so alpha is 0 when the wish is withdrawn and there is
    // nothing to fade out.
    run(3);
    marker->showName = false;
    for (float a : run(10)) EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FALSE(shown());
}

TEST_F(NameLabel, ANameWantedAgainDuringItsHoldStaysFullyShown) {
    marker->showName = true;
    run(10);
    marker->showName = false;
    run(20);  // 0.5 s of hold left
    // Wanting the name again neither repeats the delay nor fades in afresh; alpha stays at 1
    // throughout.
    marker->showName = true;
    for (float a : run(5)) EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(NameLabel, TheNameSettingOverridesTheMarking) {
    setting = 0;
    marker->showName = true;
    // Fifteen steps make 1.5 s, longer than delay and fade in together, so a marked name would be
    // at full alpha by now.
    for (float a : run(15)) EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FALSE(shown());

    setting = 2;
    // Cleared to show that setting 2 does not need the mark. The update sets showName itself, as
    // checked below.
    marker->showName = false;
    EXPECT_FLOAT_EQ(run(1)[0], 1.0f);  // at once
    EXPECT_TRUE(shown());
    EXPECT_TRUE(marker->showName);

    // Names off while one is shown, then back to the marked ones: a name
    // still wanted shows again at once.
    setting = 0;
    // Setting 0 hides the label but leaves showName as it was, which is why the next change brings
    // the name straight back.
    run(1);
    EXPECT_FALSE(shown());
    setting = 1;
    EXPECT_FLOAT_EQ(run(1)[0], 1.0f);
    EXPECT_TRUE(shown());

    // In the match editor the marking decides again.
    editor = true;
    // Setting 0 would hide the name at once if it were consulted. Instead the cleared mark starts
    // the normal two-second hold, so alpha is still 1.
    setting = 0;
    marker->showName = false;
    EXPECT_FLOAT_EQ(run(1)[0], 1.0f);  // held
}

// SetName empties the texts for this surname, and the update then keeps alpha at 0 even with both
// the mark and setting 2 asking for the name.
TEST_F(NameLabel, TheReservedSurnameShowsNoLabel) {
    marker->SetName(PlayerDetailsCircleController::NO_LABEL_SURNAME);
    EXPECT_TRUE(marker->nameText->text.empty());
    EXPECT_TRUE(marker->nameText2D->text.empty());
    setting = 2;
    marker->showName = true;
    for (float a : run(15)) EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FALSE(marker->nameVisible);
}

TEST_F(NameLabel, TheMarkersOtherPartsFollowTheirSetters) {
    // The arrow's alpha belongs to the name's fade, so SetColour must replace red, green and blue
    // and leave the 0.25 alone. The feet circle takes the whole colour.
    marker->inControlArrow.color = {1, 1, 1, 0.25f};
    marker->SetColour({0, 1, 1, 1});
    EXPECT_EQ(marker->feetCircle.color, (Color{0, 1, 1, 1}));
    EXPECT_EQ(marker->inControlArrow.color, (Color{0, 1, 1, 0.25f}));

    GameObject* bar = GameObject::Create("FitnessBar", marker->transform());
    // SetFitnessVisible switches the fill's parent, so the fill needs the bar above it for the
    // whole bar to disappear.
    marker->longTermFitnessFill = GameObject::Create("Fill", bar->transform())->AddComponent<ui::Image>();
    marker->SetFitnessVisible(true);
    EXPECT_TRUE(bar->activeSelf());
    // The value 1.7 is over the full bar and ends as a fill of 1.
    marker->SetFitness(1.7f, 0.3f);
    EXPECT_FLOAT_EQ(marker->longTermFitnessFill->fillAmount(), 1.0f);
    marker->SetFitnessVisible(false);
    EXPECT_FALSE(bar->activeSelf());

    marker->transform()->SetPosition({4, 0, 2});
    Gradient independent;
    independent.SetKeys({{{1, 0, 0, 1}, 0.0f}}, {});
    // Passing true to DrawFormationLine selects entry 1 of the palette, recognisable here by its
    // single red key.
    marker->formationLinePalette[1] = independent;
    marker->DrawFormationLine({1, 0, 1}, true);
    ASSERT_EQ(marker->formationLine.positionCount(), 2);
    // The line runs from the given point to the marker's own position. Both ends are put at height
    // 0.02, whatever their y was.
    EXPECT_EQ(marker->formationLine.positions[0], (Vector3{1, 0.02f, 1}));
    EXPECT_EQ(marker->formationLine.positions[1], (Vector3{4, 0.02f, 2}));
    EXPECT_EQ(marker->formationLine.startColor, (Color{1, 0, 0, 1}));
    // Hiding empties the line of its points.
    marker->HideFormationLine();
    EXPECT_EQ(marker->formationLine.positionCount(), 0);
}

TEST_F(NameLabel, TheFormationZonesDebugPointGoesAfterFiveSeconds) {
    ME::MatchDebugPoints points;
    marker->debugPoints = &points;
    marker->ShowFormationZone(nullptr, {10, 0, -5});
    EXPECT_TRUE(marker->formationZone.enabled);
    ASSERT_EQ(points.markers().size(), 1u);
    // The handle turns false once the object is destroyed, which a plain pointer could not show.
    Handle<GameObject> point = points.markers()[0].object;
    EXPECT_EQ(point->transform()->position(), (Vector3{10, 0, -5}));
    EXPECT_EQ(point->transform()->localScale(), (Vector3{0.15f, 0.4f, 0.15f}));
    // 45 frames make 4.5 s, and the 7 further down bring it to 5.2 s, so the removal falls between
    // the two checks.
    for (int i = 0; i < 45; ++i) frame(0.1);
    EXPECT_TRUE(point);
    for (int i = 0; i < 7; ++i) frame(0.1);
    EXPECT_FALSE(point);
}

// ---- pucks ----

struct Pucks : Runtime {
    // The context is one shared instance, so the side and tutorial flags set here have to be reset
    // in the destructor, along with the puck's static list and callback.
    ME::MatchdayContext& context = ME::MatchdayContext::instance();
    GameObject* model = GameObject::Create("PlayerModelHome1");
    // Collects the colours handed to the boots callback, in order, so that tests can count how
    // often colouring happened.
    std::vector<Color> boots;
    QuietLog quiet;  // the template "PlayerPuck" is not installed

    ~Pucks() override {
        PlayerPuck::accountPlayer = nullptr;
        PlayerPuck::oppTeam.clear();
        context.ResetData();
    }
    PlayerPuck* make(int id, int team) {
        return PlayerPuck::GeneratePuckForPlayer(*model, id, team, [this](const Color& c) { boots.push_back(c); });
    }
};

// Red is 1 - t, green is t and blue stays 1, with t growing from 0 for role 1 to 1 for role 16384.
// Role 4 has t = 0.25, which gives (0.75, 0.25, 1).
TEST_F(Pucks, RoleColoursBlendFromMagentaToCyanByPosition) {
    const Color magenta{1, 0, 1, 1}, cyan{0, 1, 1, 1};
    EXPECT_EQ(PlayerPuck::GetColorForRole(1), magenta);         // GK
    EXPECT_EQ(PlayerPuck::GetColorForRole(16384), cyan);        // FC
    EXPECT_EQ(PlayerPuck::GetColorForRole(256), (Color{0.5f, 0.5f, 1, 1}));  // MC
    EXPECT_EQ(PlayerPuck::GetColorForRole(4), (Color{0.75f, 0.25f, 1, 1}));  // DC
    // Written as a subtraction because the comparison is exact: in float, 1 - 0.8 is not the same
    // number as 0.2.
    EXPECT_EQ(PlayerPuck::GetColorForRole(1024).r, 1.0f - 0.8f);           // AML
    // A value with two flags set matches no single role and gets plain cyan, not a mixture of the
    // two.
    EXPECT_EQ(PlayerPuck::GetColorForRole(4 | 256), cyan);  // several flags
    EXPECT_EQ(PlayerPuck::GetColorForRating(4), (Color{222 / 255.0f, 177 / 255.0f, 11 / 255.0f, 1}));
    EXPECT_EQ(PlayerPuck::GetColorForRating(0), (Color{166 / 255.0f, 166 / 255.0f, 166 / 255.0f, 1}));
}

TEST_F(Pucks, AnOwnPlayersPuckWaitsForTheAccountThenColoursOnce) {
    // Team 0 is the home side, so this makes the puck made below one of the user's own.
    context.SetIsHomeTeam(true);
    std::optional<PlayerPuck::OwnedPlayer> owned;
    // Holds a reference to the local, so the account can stay empty for some frames and be filled
    // in later.
    PlayerPuck::accountPlayer = [&owned](int id) { return id == 77 ? owned : std::nullopt; };
    PlayerPuck* puck = make(77, 0);
    EXPECT_EQ(puck->transform()->parent(), model->transform());
    EXPECT_EQ(puck->transform()->localPosition(), (Vector3{0, 0.1f, 0}));
    EXPECT_TRUE(puck->isMyPlayer);
    frame();
    frame();
    // An unanswered lookup is not a failure: the puck leaves setColours false and asks again in
    // the next frame.
    EXPECT_FALSE(puck->setColours);
    EXPECT_TRUE(boots.empty());

    // The first number is the rating, which colours the boots, and the second the role, which
    // colours the role part.
    owned = PlayerPuck::OwnedPlayer{1, 1};  // a green keeper
    frame();
    ASSERT_EQ(boots.size(), 1u);
    EXPECT_EQ(boots[0], PlayerPuck::GetColorForRating(1));
    EXPECT_EQ(puck->role.color, (Color{1, 0, 1, 1}));
    EXPECT_EQ(puck->outline1.color, (Color{0, 0, 0, 1}));
    EXPECT_TRUE(puck->rating.enabled);
    // Once setColours is true, later changes to the account's data no longer reach the puck.
    owned = PlayerPuck::OwnedPlayer{4, 16384};
    frame();
    EXPECT_EQ(boots.size(), 1u) << "coloured once";
}

TEST_F(Pucks, AnOpponentMissingFromTheListGetsBlackBootsAndNoPuck) {
    context.SetIsHomeTeam(false);  // the user plays away: home players are opponents
    // Each pair is a player's id and rating, so id 5 has rating 2 and id 6 is unknown.
    PlayerPuck::PopulateOppTeamData({{5, 2}});
    PlayerPuck* known = make(5, 0);
    PlayerPuck* unknown = make(6, 0);
    EXPECT_FALSE(known->isMyPlayer);
    frame();
    // The colours arrive in the order in which the pucks were made, so index 0 belongs to the
    // known opponent.
    ASSERT_EQ(boots.size(), 2u);
    EXPECT_EQ(boots[0], PlayerPuck::GetColorForRating(2));
    EXPECT_EQ(boots[1], (Color{0, 0, 0, 1}));
    // The parts are switched off for both opponents; being in the list affects the boots alone.
    for (PlayerPuck* p : {known, unknown})
        EXPECT_FALSE(p->rating.enabled || p->role.enabled || p->outline1.enabled || p->outline2.enabled);
    // A new opponent replaces the list.
    PlayerPuck::PopulateOppTeamData({{9, 4}});
    // Populating replaces the list instead of adding to it, so id 5 is now unknown and gets black.
    EXPECT_EQ(PlayerPuck::GetColorForOppTeamMember(5), (Color{0, 0, 0, 1}));
    // In the tutorial match the user's side is the home side.
    context.SetIsTutorialMatch(true);
    // The context still says that the user plays away, so the tutorial flag has to win over it.
    EXPECT_EQ(PlayerPuck::GetMyTeam(), 0);
}

// ---- the set-piece target ----

struct Target : Runtime {
    // Made by its initialiser, before the constructor's body adds the controller, because the
    // controller moves itself under this object.
    GameObject* holder = GameObject::Create("PitchHolder");
    SetPieceTargetController* target = nullptr;
    GameObject* pitchMark = nullptr;
    GameObject* circle = nullptr;

    Target() {
        GameObject* go = GameObject::Create("SetPieceTarget");
        // The two marks are created before the component is added, so that it can find them as it
        // starts.
        pitchMark = GameObject::Create("PitchTarget", go->transform());
        circle = GameObject::Create("AimingCircle", go->transform());
        target = go->AddComponent<SetPieceTargetController>();
    }
    // With the static pointer left set, the next test's target would be taken for a second one and
    // destroyed.
    ~Target() override { SetPieceTargetController::instance = nullptr; }
};

TEST_F(Target, StartsHiddenUnderThePitchHolderAsTheOnlyOne) {
    EXPECT_EQ(SetPieceTargetController::instance, target);
    EXPECT_EQ(target->transform()->parent(), holder->transform());
    EXPECT_FALSE(target->gameObject()->activeSelf());
    EXPECT_TRUE(pitchMark->activeSelf());
    EXPECT_FALSE(circle->activeSelf());
    GameObject* second = GameObject::Create("Second");
    // A second controller destroys its own object and leaves the first registered, so callers
    // holding the instance are unaffected.
    second->AddComponent<SetPieceTargetController>();
    EXPECT_TRUE(second->IsDestroying());
    EXPECT_EQ(SetPieceTargetController::instance, target);
}

TEST_F(Target, PastTheGoalLineItBecomesTheAimingCircleAtTheOvershootsHeight) {
    // The goal line is at 52, so vx 55 overshoots by 3. The overshoot becomes the height, giving 3
    // - 0.05 = 2.95, while x stays on the line. The pitch's vy of 2 turns into -2 on the scene's z
    // axis.
    target->ShowTarget(ME::v3d(55, 2, 0), SetPieceTargetController::TargetMode::NO_CONSTRAINT);
    EXPECT_TRUE(target->gameObject()->activeSelf());
    EXPECT_TRUE(circle->activeSelf());
    EXPECT_FALSE(pitchMark->activeSelf());
    const Vector3 at = target->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, 52.0f);
    EXPECT_NEAR(at.y, 3.0f - 0.05f, 1e-5f);  // height 3, in the scene less the pitch's 5 cm
    EXPECT_FLOAT_EQ(at.z, -2.0f);

    // Only on the pitch: held on the line, on the ground.
    target->ShowTarget(ME::v3d(-60, 0, 0), SetPieceTargetController::TargetMode::PITCH_ONLY);
    // The limit keeps the sign, so -60 stops at -52, and the overshoot of 8 is dropped instead of
    // turned into height.
    EXPECT_FLOAT_EQ(target->SetPieceTargetPoint().vx, -52.0f);
    EXPECT_TRUE(pitchMark->activeSelf());
    EXPECT_FALSE(circle->activeSelf());
    // Only on the goal: a point on the pitch goes to the line, at height 0.
    target->ShowTarget(ME::v3d(30, 1, 0), SetPieceTargetController::TargetMode::GOAL_ONLY);
    EXPECT_FLOAT_EQ(target->transform()->localPosition().x, 52.0f);
    EXPECT_NEAR(target->transform()->localPosition().y, -0.05f, 1e-5f);
    EXPECT_TRUE(circle->activeSelf());
}

TEST_F(Target, TheJoystickMovesItSlowerOnTheGoal) {
    target->ShowTarget(ME::v3d(10, 0, 0), SetPieceTargetController::TargetMode::NO_CONSTRAINT);
    // Full deflection moves the target 5 in 0.1 s on the pitch, which is 50 per second. The
    // stick's second component runs against the pitch's vy, hence -5.
    target->currentJoystickDirection = {1, 1};
    frame(0.1);
    EXPECT_NEAR(target->SetPieceTargetPoint().vx, 15.0f, 1e-4f);
    EXPECT_NEAR(target->SetPieceTargetPoint().vy, -5.0f, 1e-4f);
    // Starting at 53, past the line, the same step moves it 1.5, which is 15 per second. The
    // target point keeps its overshoot; it is the drawn position that stays on the line.
    target->ShowTarget(ME::v3d(53, 0, 0), SetPieceTargetController::TargetMode::NO_CONSTRAINT);
    frame(0.1);
    EXPECT_NEAR(target->SetPieceTargetPoint().vx, 54.5f, 1e-4f);
}

// ---- the referee's card and the pop-up ----

TEST_F(Runtime, TheRefereesCardShowsBetweenOneFifthAndFourFifthsOfTheAnimation) {
    GameObject* card = GameObject::Create("RefereeCard");
    card->SetActive(false);
    CardShower shower;
    shower.refereeCardObject = card;
    Animator animator;
    AnimatorStateInfo info;
    // One shower goes through the times in order, because it remembers in cardShown that the card
    // has been brought out.
    for (const auto& [time, visible] : std::vector<std::pair<float, bool>>{{0.1f, false}, {0.5f, true}, {0.9f, false}}) {
        info.normalizedTime = time;
        shower.OnStateUpdate(animator, info, 3);
        EXPECT_EQ(card->activeSelf(), visible) << "at " << time;
    }
    // Straight past four fifths in one step: shown and hidden in the same update.
    shower.cardShown = false;
    info.normalizedTime = 0.85f;
    shower.OnStateUpdate(animator, info, 3);
    EXPECT_FALSE(card->activeSelf());
    EXPECT_FALSE(shower.cardShown);
}

TEST_F(Runtime, ThePopUpShowsItsTextInEveryElementAndIsFoundWhenHidden) {
    // Before any pop-up exists, the lookup gives null instead of creating one.
    EXPECT_EQ(MatchEventPopup::Instance(), nullptr);
    GameObject* go = GameObject::Create("EventPopupUI");
    auto* popup = go->AddComponent<MatchEventPopup>();
    popup->textElements = {GameObject::Create("Text", go->transform())->AddComponent<ui::Text>(),
                           GameObject::Create("Shadow", go->transform())->AddComponent<ui::Text>()};
    // Hidden while idle, so the lookup has to take in inactive objects as well.
    go->SetActive(false);
    EXPECT_EQ(MatchEventPopup::Instance(), popup);
    // Activates the object itself, so callers need not show it first.
    popup->ShowEvent("GREAT PASS");
    EXPECT_TRUE(go->activeSelf());
    for (const auto& t : popup->textElements) EXPECT_EQ(t->text, "GREAT PASS");
    // The pop-up's object is switched off by this call, and it can still be read afterwards.
    popup->SelfDestruct();
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
