// Which completed pass is a cross, and which kind of pass a pass is.
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "support/StatsStates.h"

#include <gtest/gtest.h>

namespace {

using statstest::StateBuilder;
using statstest::StatsMatchFixture;
using stats::PassType;
using stats::StatsVector;
using ME::TeamID;

// A cross needs four things at once: both players in the final third of the side's attack, the
// passer in a wide channel, the receiver in the central one, and the receiver in the box. The
// failing rows each break the rule in one place, so a row that fails points to the condition at
// fault.
TEST(CrossRule, NeedsSameEndThirdWideToCentreIntoTheBox) {
    StatsMatchFixture fixture;
    // Direction 1 makes positive x the attacking end. The rule depends on it: the last row is the
    // first one mirrored in x and must not be a cross.
    fixture.match().team(TeamID::HOME)->goalDirection = 1;
    struct Case {
        StatsVector passer, receiver;
        bool cross;
        const char* why;
    };
    const Case cases[] = {
        {{40, 20}, {44, 0}, true, "wide in the final third to the box"},
        {{40, 20}, {44, 14}, false, "receiver in a wide channel"},
        {{10, 20}, {44, 0}, false, "passer in the middle third"},
        {{40, 5}, {44, 0}, false, "passer in the central channel"},
        // The channels are taken of -y: a channel value of 13 is central, -13 wide.
        {{40, -20}, {44, -13}, true, "a receiver at y -13 is central"},
        {{40, -20}, {44, 13}, false, "a receiver at y 13 is wide"},
        {{40, -13}, {44, 0}, false, "a passer at y -13 is central (the rule mirrors y)"},
        {{-40, 20}, {-44, 0}, false, "the box the side defends"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        StateBuilder s;
        s.player(TeamID::HOME, 7, c.passer.x, c.passer.y).player(TeamID::HOME, 9, c.receiver.x, c.receiver.y);
        // Player 9 has the ball now and 7 had it before, which is how the rule finds receiver and
        // passer.
        s.onBall(TeamID::HOME, 9, 7);
        stats::CrossEvent cross;
        // The event is built empty and the rule is called directly, so the side has to be set by
        // hand first.
        cross.team = TeamID::HOME;
        EXPECT_EQ(cross.IsCrossEvent(*s), c.cross);
        // IsCrossEvent also stores the passer's position as it works, and does so even when the
        // answer is no. The check therefore runs for each row.
        const StatsVector stored = cross.PasserPosition();
        EXPECT_NEAR(stored.x, c.passer.x, 0.01f);
    }
}

TEST(CrossRule, APassThatIsNoCrossTakesTheCrossesPlaceInTheList) {
    StatsMatchFixture fixture;
    fixture.match().team(TeamID::HOME)->goalDirection = 1;
    stats::MatchEventManager& manager = stats::MatchEventManager::Instance();
    StateBuilder first;
    // The passer at y 5 is in the central channel, so this state is no cross; the later state,
    // with y 20, is one.
    first.player(TeamID::HOME, 7, 40, 5).player(TeamID::HOME, 9, 44, 0).onBall(TeamID::HOME, 9, 7);
    StateBuilder later;
    later.player(TeamID::HOME, 7, 40, 20).player(TeamID::HOME, 9, 44, 0).onBall(TeamID::HOME, 9, 7);

    auto notACross = std::make_shared<stats::CrossEvent>();
    manager.AddNewEvent(notACross, false);
    auto shot = std::make_shared<stats::ShotEvent>(*first, false, false);
    manager.AddNewEvent(shot, false);
    // Completed out of order on purpose: the first cross is settled after a
    // later event was listed, and keeps its place.
    notACross->index = 0;
    const int placed = 0;
    // The swap done by hand: remove first, then insert at the same index, so the pass lands in
    // front of the shot and the order in time is kept. Inserting first would push the unsettled
    // cross to index 1 and the removal would then take out the new pass.
    manager.RemoveEvent(placed);
    manager.InsertEvent(placed, std::make_shared<stats::PassEvent>(*first, 7));
    ASSERT_EQ(manager.AllEvents().size(), 2u);
    EXPECT_EQ(manager.AllEvents()[0]->eventType, stats::MatchEventType::Pass);

    auto cross = std::make_shared<stats::CrossEvent>();
    manager.AddNewEvent(cross, false);
    // InitEvent settles an event that is already listed. This one is a cross, so it stays in its
    // place and is counted for the passer, although it was listed without statistics.
    cross->InitEvent(*later);
    ASSERT_EQ(manager.AllEvents().size(), 3u);
    EXPECT_EQ(manager.AllEvents()[2]->eventType, stats::MatchEventType::Cross);
    EXPECT_EQ(manager.GetEventData(TeamID::HOME)->GetCrosses(7), 1);

    auto central = std::make_shared<stats::CrossEvent>();
    manager.AddNewEvent(central, false);
    // The same call on a central pass: the event fails the rule and InitEvent puts a pass in its
    // place, so the list keeps its length of 4. The result has to be read from the list, since
    // central still points to the replaced event.
    central->InitEvent(*first);
    ASSERT_EQ(manager.AllEvents().size(), 4u);
    const auto& pass = static_cast<const stats::PassEvent&>(*manager.AllEvents()[3]);
    EXPECT_EQ(pass.eventType, stats::MatchEventType::Pass);
    EXPECT_EQ(pass.playerPassing, 7);
    EXPECT_EQ(manager.GetEventData(TeamID::HOME)->GetPassesMade(7), 2);
}

// A pass event from F to T, classified against the defenders standing where given.
PassType classify(StatsMatchFixture& fixture, StatsVector from, StatsVector to,
                  std::initializer_list<StatsVector> defenders) {
    // The given positions go to the first players of AWAY in the order of its map. A list longer
    // than the side would have its last positions dropped without notice.
    ME::cTeam* away = fixture.match().team(TeamID::AWAY);
    auto d = defenders.begin();
    for (auto& entry : away->players) {
        ME::cPlayer* p = entry.second;
        if (d != defenders.end()) {
            p->type = ME::formPlayerTypes::defender;
            p->livePosition = ME::makeRef<ME::v3d>(d->x, d->y, 0.0f);
            ++d;
        } else {
            // Everyone left over becomes a forward, so that defenders placed by an earlier case on
            // the same fixture no longer count.
            p->type = ME::formPlayerTypes::forward;
        }
    }
    stats::PassEvent pass;
    pass.team = TeamID::HOME;
    // This field holds the stored form of a position, so the start is converted by hand.
    pass.passedFromPosition = stats::StatsPositionConverter::ConvertPosition(from);
    pass.SetBallPosition(to);
    StateBuilder s;
    // The state is left empty: start, end and side come from the event, and the defenders from the
    // match.
    pass.CalculatePassType(*s);
    return pass.passType;
}

TEST(PassClassification, ShortLongThroughAndNormal) {
    StatsMatchFixture fixture;
    fixture.match().team(TeamID::HOME)->goalDirection = 1;
    struct Case {
        StatsVector from, to;
        std::initializer_list<StatsVector> defenders;
        PassType type;
        const char* why;
    };
    // Short is under 12 m and long starts at 40 m inclusive. Between them a forward pass is
    // through if defenders stand on both sides of its line and between its ends. From x 0 to 30,
    // defenders at x 15 and 10 with y 20 and -25 qualify; at x 35 and -5 they are past the ends,
    // and with y 5 and 6 they share one side.
    const Case cases[] = {
        {{0, 0}, {11.99f, 0}, {}, PassType::Short, "under 12 m"},
        {{0, 0}, {12, 0}, {}, PassType::Normal, "exactly 12 m is not short"},
        {{-20, 0}, {20, 0}, {}, PassType::Long, "exactly 40 m"},
        {{0, 0}, {30, 0}, {{15, 20}, {10, -25}}, PassType::Through, "defenders either side, however far"},
        {{0, 0}, {30, 0}, {{15, 5}, {10, 6}}, PassType::Normal, "both defenders on one side"},
        {{30, 0}, {0, 0}, {{15, 5}, {10, -6}}, PassType::Normal, "a backward pass is never through"},
        {{0, 0}, {30, 0}, {{35, 5}, {-5, -6}}, PassType::Normal, "defenders beyond the ends"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(classify(fixture, c.from, c.to, c.defenders), c.type);
    }
}

}  // namespace
