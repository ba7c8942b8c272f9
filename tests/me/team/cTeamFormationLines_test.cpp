// Formation lines and compression: restart back lines, how the back lines
// follow the ball, the defensive squeeze, the shape between the lines, line
// counts and wide influence, the player offsets, the dead-ball edges, the
// noise seeds and the developer lines.
#include "support/ShapeScene.h"

#include "me/flow/cStateInfo.h"
#include "me/geometry/DebugLineRecorder.h"
#include "me/setup/cFormationConstants.h"
#include "me/team/cFormation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::ShapeScene;
using TacticalPos = MatchdayTacticsData::TacticalPos;

namespace {

// The next state's restart with its planned kick length.
void restart(cMatch* m, eFormationSetPiece piece, int kickType) {
    m->currentSetPiece = piece;
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->setEnum("kickType",
                  piece == eFormationSetPiece::GOAL_KICK ? eInfoDictionaryTypes::gkType : eInfoDictionaryTypes::kkType,
                  kickType);
    m->nextEngineStateInfo = info;
}

// The ball at distance a from the side's own goal line, in the pitch frame.
Ref<v3d> ballAt(const cTeam* t, float a, float y = 0.0f) {
    const float dir = static_cast<float>(t->goalDirection);
    return makeRef<v3d>((a - 52.0f) * dir, y * dir, 0.0f);
}

}  // namespace

TEST(FormationLines, RestartsSetTheBackLinesByKickLength) {
    struct Case {
        eFormationSetPiece piece;
        int kick;
        float kicking, defending;
    };
    const Case cases[] = {
        {eFormationSetPiece::GOAL_KICK, 0, 17.0f, 50.0f},  {eFormationSetPiece::GOAL_KICK, 1, 30.0f, 43.0f},
        {eFormationSetPiece::GOAL_KICK, 2, 42.0f, 35.0f},  {eFormationSetPiece::KEEPER_KICK, 0, 17.0f, 50.0f},
        {eFormationSetPiece::KEEPER_KICK, 1, 25.0f, 40.0f}, {eFormationSetPiece::KEEPER_KICK, 2, 42.0f, 24.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.piece) << " kick " << c.kick);
        ShapeScene s;
        restart(s.m, c.piece, c.kick);
        s.home->formationReport.defensiveSqueeze = 0.4f;
        s.home->AttackingBackline(ballAt(s.home, 10.0f), false);
        s.away->DefendingBackline(ballAt(s.away, 94.0f), false);
        EXPECT_EQ(s.home->formationReport.formationEdges.backline, c.kicking);
        EXPECT_EQ(s.away->formationReport.formationEdges.backline, c.defending);
        EXPECT_EQ(s.home->formationReport.defensiveSqueeze, 0.4f);  // nothing else changes
    }
}

TEST(FormationLines, TheAttackingBackLineFollowsTheBallByTheStateLength) {
    ShapeScene s(11, 10.0f);
    s.home->prevFormationFromX = 10.0f;
    s.home->prevFormationToX = 60.0f;
    // Ball deep in the opponents' half: the line reaches its furthest target.
    s.home->AttackingBackline(ballAt(s.home, 80.0f), false);
    EXPECT_FLOAT_EQ(s.home->formationReport.formationEdges.backline, 50.0f);
    EXPECT_FLOAT_EQ(s.home->formationBallX, ballAt(s.home, 80.0f)->vx);

    // A short state moves it a tenth of the way (3 s to settle beyond a third).
    s.setStateLength(0.3f);
    s.home->AttackingBackline(ballAt(s.home, 80.0f), false);
    EXPECT_NEAR(s.home->formationReport.formationEdges.backline, 14.0f, 1e-4f);
}

TEST(FormationLines, TheDefendingBackLineDropsWithTheBallInItsBox) {
    ShapeScene s(11, 1.0f);
    s.away->prevFormationFromX = 30.0f;
    s.away->prevFormationToX = 60.0f;
    // Ball 10 m from its goal line, behind the line: the line drops at once to
    // max(a - 5, 5).
    s.away->DefendingBackline(ballAt(s.away, 10.0f), false);
    EXPECT_FLOAT_EQ(s.away->formationReport.formationEdges.backline, 5.0f);
    // The forwards track back with the ball that deep.
    EXPECT_FLOAT_EQ(s.away->formationReport.forwardsTrackback, 1.0f);
}

TEST(FormationLines, BackPlayersGoalSideOfTheBallSetTheSqueezeAndTheSprint) {
    ShapeScene s;
    s.away->prevFormationFromX = 20.0f;
    s.away->prevFormationToX = 60.0f;
    Ref<v3d> ball = ballAt(s.away, 30.0f);  // pitch x 22 for the side attacking -x
    s.place(s.player(TeamID::AWAY, 3), 30.0f, 5.0f);
    s.place(s.player(TeamID::AWAY, 4), 35.0f, -5.0f);
    s.away->DefendingBackline(ball, false);
    EXPECT_FLOAT_EQ(s.away->formationReport.defensiveSqueeze, 1.0f - 20.0f / 45.0f);
    EXPECT_FALSE(s.away->formationReport.defendersSprint);

    s.place(s.player(TeamID::AWAY, 4), 10.0f, -5.0f);
    s.away->DefendingBackline(ball, false);
    EXPECT_EQ(s.away->formationReport.defensiveSqueeze, 1.0f);
    EXPECT_TRUE(s.away->formationReport.defendersSprint);
}

TEST(FormationLines, TheShapeIsStretchedBetweenTheLines) {
    ShapeScene s;
    FormationReport& r = s.home->formationReport;
    r = FormationReport();
    r.formationEdges.backline = 20.0f;
    r.formationEdges.frontline = 70.0f;
    r.formationEdges.wideR = 10.0f;
    r.formationEdges.wideL = 68.0f;
    s.home->CalculateWidePlayerAttackingInfluences();
    for (const auto& [pos, p] : s.home->teamPos) p->wideAttackingInfluence = 0.0f;
    const std::vector<v2d> shape = s.home->CompressFormation(s.home->formationMetres, true, TeamID::HOME);
    ASSERT_EQ(shape.size(), 11u);
    EXPECT_FLOAT_EQ(shape[0].x, -52.0f);  // the keeper on his line
    EXPECT_FLOAT_EQ(shape[0].y, 0.0f);
    for (int i : {2, 3}) EXPECT_FLOAT_EQ(shape[static_cast<std::size_t>(i)].x, 20.0f - 52.0f) << i;  // DC
    for (int i : {9, 10}) EXPECT_FLOAT_EQ(shape[static_cast<std::size_t>(i)].x, 70.0f - 52.0f) << i;  // FC
    // Across, the places lie between the two width edges.
    const float e = (68.0f - 10.0f) / 78.0f;
    EXPECT_FLOAT_EQ(shape[2].y, 10.0f + e * s.home->formationMetres[2].y - 39.0f);
    EXPECT_EQ(s.home->formationToX, 70.0f);
    EXPECT_EQ(s.home->formationFromX, 20.0f);
}

TEST(FormationLines, LineCountsAreTakenAfreshAndOneFullBackNarrowsTheWideDefensiveMidfielders) {
    ShapeScene s;
    cTeam* t = s.home;
    t->CalculateFormationPositionLines();
    t->CalculateFormationPositionLines();
    EXPECT_EQ(t->formationCounts.defenders, 4);
    EXPECT_EQ(t->formationCounts.totalDLR, 2);
    EXPECT_EQ(t->formationCounts.midfielders, 4);
    EXPECT_EQ(t->formationCounts.forwards, 2);

    FormationReport& r = t->formationReport;
    r.formationEdges.backline = 20.0f;
    r.formationEdges.frontline = 70.0f;
    r.formationEdges.wideR = 0.0f;
    r.formationEdges.wideL = 78.0f;
    r.defensiveSqueeze = 1.0f;
    for (const auto& [pos, p] : t->teamPos) p->wideAttackingInfluence = 0.0f;
    cPlayer* wide = s.player(TeamID::HOME, 6);
    wide->currentTacticalPos = TacticalPos::DMLR;
    const float wideY = t->CompressFormation(t->formationMetres, false, TeamID::AWAY)[5].y;

    s.player(TeamID::HOME, 2)->currentTacticalPos = TacticalPos::DC;
    t->CalculateFormationPositionLines();
    EXPECT_EQ(t->formationCounts.totalDLR, 1);
    const float narrowY = t->CompressFormation(t->formationMetres, false, TeamID::AWAY)[5].y;
    EXPECT_LT(std::fabs(narrowY), std::fabs(wideY));
}

TEST(FormationLines, FlankPlayersInfluenceByHowFarForwardTheyStand) {
    ShapeScene s;
    s.home->CalculateWidePlayerAttackingInfluences();
    // 4-4-2: on each flank a full-back (row 0) and a wide midfielder (row 2).
    EXPECT_FLOAT_EQ(s.player(TeamID::HOME, 2)->wideAttackingInfluence, 0.5f);
    EXPECT_FLOAT_EQ(s.player(TeamID::HOME, 6)->wideAttackingInfluence, 1.0f);
    EXPECT_FLOAT_EQ(s.player(TeamID::HOME, 3)->wideAttackingInfluence, 0.0f);
    EXPECT_FLOAT_EQ(s.player(TeamID::HOME, 10)->wideAttackingInfluence, 0.0f);

    scene::PitchScene::tactics(s.home).mentality.value = 1;
    s.home->CalculateWidePlayerAttackingInfluences();
    EXPECT_FLOAT_EQ(s.player(TeamID::HOME, 2)->wideAttackingInfluence, 0.25f);
    EXPECT_FLOAT_EQ(s.player(TeamID::HOME, 6)->wideAttackingInfluence, 1.0f);
}

TEST(FormationLines, OffsetsStayOnThePitchAndSeeTheSameLineFromEitherEnd) {
    std::vector<v2d> noise[2];
    for (int k = 0; k < 2; ++k) {
        const int dir = k == 0 ? 1 : -1;
        ShapeScene s(11, 2.0f);
        s.home->setGoalDirection(dir);
        s.away->setGoalDirection(-dir);
        // The opponents' shape in their own frame: their last outfield line 12 m into their half.
        std::vector<v2d>& theirs = s.away->formationReport.formationPositions;
        for (std::size_t i = 0; i < theirs.size(); ++i) theirs[i] = v2d(-12.0f + static_cast<float>(i), 0.0f);
        theirs[0] = v2d(-52.0f, 0.0f);
        std::vector<v2d>& ours = s.home->formationReport.formationPositions;
        for (std::size_t i = 0; i < ours.size(); ++i) ours[i] = v2d(60.0f - 3.0f * static_cast<float>(i), 45.0f);
        for (const auto& [pos, p] : s.home->teamPos) {
            p->formationNoiseValues.fill(0.9f);
            p->prevFormationNoise = v2d(0.0f, 0.0f);
        }
        s.home->UpdateFormationOffset(makeRef<v3d>(5.0f * static_cast<float>(dir), 0.0f, 0.0f), true);
        for (const v2d& p : ours) {
            EXPECT_LE(std::fabs(p.x), 50.0f);
            EXPECT_LE(std::fabs(p.y), 38.0f);
        }
        for (const auto& [pos, p] : s.home->teamPos) noise[k].push_back(p->formationNoise);
    }
    ASSERT_EQ(noise[0].size(), noise[1].size());
    for (std::size_t i = 0; i < noise[0].size(); ++i) {
        EXPECT_EQ(noise[0][i].x, noise[1][i].x) << i;
        EXPECT_EQ(noise[0][i].y, noise[1][i].y) << i;
    }
}

TEST(FormationLines, DeadBallEdgesAndTheOwnHalfShape) {
    ShapeScene s;
    // Ball on the own goal line: the back line at the goal, the front line 50 m
    // out for the side in play and 25 m out for the other.
    Ref<v3d> onLine = makeRef<v3d>(-52.0f, 0.0f, 0.0f);
    std::array<float, 5> e = s.home->getFormationEdges(onLine, TeamID::HOME, 0.0f);
    EXPECT_FLOAT_EQ(e[0], 0.0f);
    EXPECT_FLOAT_EQ(e[1], 50.0f);
    EXPECT_FLOAT_EQ(e[2], 8.0f);   // width instruction 2: 8 m each side of the ball's y
    EXPECT_FLOAT_EQ(e[3], 70.0f);
    EXPECT_FLOAT_EQ(e[4], 0.6f);
    e = s.home->getFormationEdges(onLine, TeamID::AWAY, 0.25f);
    EXPECT_FLOAT_EQ(e[1], 25.0f);
    EXPECT_FLOAT_EQ(e[4], 0.85f);

    const std::vector<v2d> half = s.home->formationToOwnHalf(s.home->formationMetres);
    EXPECT_FLOAT_EQ(half[0].x, -52.0f);
    EXPECT_FLOAT_EQ(half[0].y, 0.0f);
    EXPECT_FLOAT_EQ(half[9].x, 0.0f);  // the forwards on the halfway line
    EXPECT_FLOAT_EQ(half[1].x, 28.5f - 52.0f);  // the defenders 12 m beyond the box
}

TEST(FormationLines, NoiseSeedsAreRenewedWhenTheirTimeRunsOut) {
    ShapeScene s(11, 2.0f);
    int expired = 0;
    int i = 0;
    for (const auto& [pos, p] : s.home->teamPos) {
        p->noiseSeedUpdateTime = (i++ % 2 == 0) ? 1.0f : 5.0f;
        if (p->noiseSeedUpdateTime < 2.0f) ++expired;
    }
    const int before = s.seed();
    s.home->UpdateOffsetSeeds();
    EXPECT_EQ(s.stepsSince(before), 14 * expired);
    for (const auto& [pos, p] : s.home->teamPos) {
        if (p->noiseSeedUpdateTime == 3.0f) continue;  // counted down, not renewed
        EXPECT_GE(p->noiseSeedUpdateTime, 4.0f);
        EXPECT_LT(p->noiseSeedUpdateTime, 10.0f);
    }
}

TEST(FormationLines, TheBackLineCanDrawItsLinesForTheDevelopers) {
    ShapeScene s;
    s.home->prevFormationFromX = 20.0f;
    s.home->prevFormationToX = 60.0f;
    DebugLineRecorder& lines = DebugLineRecorder::current();
    lines.clear();
    s.home->AttackingBackline(ballAt(s.home, 40.0f), false);
    EXPECT_EQ(lines.size(), 0u);
    s.home->AttackingBackline(ballAt(s.home, 40.0f), true);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.lines()[0].colour, DebugLineRecorder::BLUE);
    EXPECT_FLOAT_EQ(lines.lines()[0].x0, 20.0f - 52.0f);
    EXPECT_EQ(lines.lines()[1].colour, DebugLineRecorder::RED);
    EXPECT_EQ(lines.lines()[2].colour, DebugLineRecorder::WHITE);
    EXPECT_FLOAT_EQ(lines.lines()[2].x0, ballAt(s.home, 40.0f)->vx);
    EXPECT_EQ(lines.lines()[3].colour, DebugLineRecorder::CYAN);
    EXPECT_EQ(lines.lines()[4].colour, DebugLineRecorder::GREEN);
    EXPECT_FLOAT_EQ(lines.lines()[4].x0, s.home->formationReport.formationEdges.backline - 52.0f);
    EXPECT_EQ(lines.lines()[4].y0, 39.0f);
    EXPECT_EQ(lines.lines()[4].y1, -39.0f);
    EXPECT_FLOAT_EQ(lines.lines()[4].duration, 1.0f);
    lines.clear();
}

TEST(FormationLines, TheFormationKindOfTheSide) {
    ShapeScene s;
    s.home->CreateQuickTeamPos();
    EXPECT_EQ(s.home->GetFormationTactic(), cFormationConstants::FormationTactic::_442);
    s.player(TeamID::HOME, 7)->currentTacticalPos = TacticalPos::DM;
    EXPECT_EQ(s.home->GetFormationTactic(), cFormationConstants::FormationTactic::_442Diamond);
    s.player(TeamID::HOME, 2)->currentTacticalPos = TacticalPos::MLR;
    EXPECT_EQ(s.home->GetFormationTactic(), cFormationConstants::FormationTactic::_352);
}
