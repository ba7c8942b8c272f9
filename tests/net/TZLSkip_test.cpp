// The skip registry's periods and votes as the scene, the server and the
// online client ask them.
#include "net/ClientPlug.h"
#include "net/TZLSkip.h"
#include "net/TZLSkipEvents.h"

#include "match/day/MatchdayContext.h"

#include <gtest/gtest.h>

namespace {

struct Heard {
    std::vector<int> periods;
    std::vector<std::string> votes;
    void period(const TZLSkipEvent& e) { periods.push_back(e.ID); }
    void vote(const TZLSkipInputEvent& e) { votes.push_back(e.playerID); }
};

}  // namespace

TEST(SkipRegistry, WhichPeriodIsOfferedAtATime) {
    TZLSkip::DestroyInstance();
    TZLSkip& skips = TZLSkip::Instance();
    SkipPeriod* goal = skips.AddSkip(100.0f, 110.0f);
    struct Case {
        float time;
        bool replay;  // forward checks on
        SkipPeriod* offered;
    };
    const Case cases[] = {{100.0f, false, goal}, {110.0f, false, goal}, {110.5f, false, nullptr},
                          {85.5f, true, goal},   {85.0f, true, nullptr}, {85.5f, false, nullptr}};
    for (const Case& c : cases) {
        skips.checkFwds = c.replay;
        EXPECT_EQ(skips.GetCurrentSkip(c.time, false), c.offered) << c.time << " replay " << c.replay;
    }
    skips.checkFwds = false;
    // Overlapping periods: the later wins inside both.
    SkipPeriod* later = skips.AddSkip(105.0f, 115.0f);
    EXPECT_EQ(skips.GetCurrentSkip(107.0f, false), later);
    // After a reconnection nothing is offered up to 20 s of match time.
    SkipPeriod* early = skips.AddSkip(10.0f, 20.0f);
    QuillonSpace::ClientPlug::WasConnectionAReconnect = true;
    EXPECT_EQ(skips.GetCurrentSkip(15.0f, false), nullptr);
    QuillonSpace::ClientPlug::WasConnectionAReconnect = false;
    EXPECT_EQ(skips.GetCurrentSkip(15.0f, false), early);
    TZLSkip::DestroyInstance();
}

TEST(SkipRegistry, VotesPeriodsFromTheServerAndTheNewMatch) {
    TZLSkip::DestroyInstance();
    ME::MatchdayContext::instance().Reset();
    Heard heard;
    auto& bus = ME::MatchdayContext::instance().events;
    bus.AddListener(&heard, &Heard::period);
    bus.AddListener(&heard, &Heard::vote);
    TZLSkip& skips = TZLSkip::Instance();

    // Periods the server made keep its ids; a known id changes nothing.
    skips.AddSkipFromServer(4, 30.0f, 40.0f);
    skips.AddSkipFromServer(4, 50.0f, 60.0f);
    ASSERT_EQ(skips.periods.size(), 1u);
    EXPECT_EQ(skips.GetSkipByID(4)->startTime, 30.0f);
    EXPECT_TRUE(heard.periods.empty());  // no event for them

    // Between two users the second distinct key skips; a repeated key never
    // does; only the local user's vote is announced for sending.
    SkipPeriod* p = skips.GetSkipByID(4);
    skips.OnSkipInput("True", 4, true);
    skips.OnSkipInput("True", 4, false);
    EXPECT_FALSE(p->HasBeenSkipped());
    EXPECT_TRUE(skips.CanWeSkipCurrentInput(35.0f, "False"));
    EXPECT_FALSE(skips.CanWeSkipCurrentInput(35.0f, "True"));
    skips.OnSkipInput("False", 4, false);
    EXPECT_TRUE(p->HasBeenSkipped());
    EXPECT_EQ(skips.lastSkipped, p);
    EXPECT_EQ(heard.votes, (std::vector<std::string>{"True"}));
    EXPECT_EQ(p->ToString(), "30 TO 40 PLAYERS SKIPPED 2|True//False//");
    skips.OnSkipInput("True", 99, true);  // unknown id: ignored

    // Against a computer-managed away side one vote is enough.
    skips.awayIsComputerManaged = true;
    SkipPeriod* own = skips.AddSkip(70.0f, 80.0f);
    EXPECT_EQ(heard.periods, (std::vector<int>{0}));
    skips.OnSkipInput("True", own->ID, false);
    EXPECT_TRUE(own->HasBeenSkipped());

    // The clear call starts an empty list with ids from 0.
    skips.OnNewMatch();
    EXPECT_TRUE(skips.periods.empty());
    EXPECT_EQ(skips.AddSkip(1.0f, 2.0f)->ID, 0);
    bus.RemoveListener(&heard, &Heard::period);
    bus.RemoveListener(&heard, &Heard::vote);
    TZLSkip::DestroyInstance();
}
