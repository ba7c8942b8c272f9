#include "platform/InputScript.h"

#include "platform/Input.h"
#include "platform/RuntimeFixture.h"

#include <cstdio>
#include <fstream>

namespace {

class InputScriptTest : public RuntimeTest {
protected:
    // Feeds the script at `now`, then runs one frame so the input is latched.
    void Step(InputScript& s, double now) {
        s.Update(now);
        Frame(0.05);
    }
};

TEST_F(InputScriptTest, ReadsEveryCommandOfTheFormat) {
    const InputScript s = InputScript::Parse(R"(# a comment line

at 12.5 swipe 640 500 900 300 0.25   # a drag
at 3 tap 640 360
at 4 down 100 100
at 4.1 move 120 100
at 4.2 up 120 100
at 5 key Escape
at 8 text "Rovers \"FC\" # not a comment"
at 9 shot landing.png
on pause after 0.5 swipe 640 500 900 300 0.25
once screen:LandingScreen after 1 tap 640 600
on modal:SettingsModal key a
at 60 quit
)");
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 12u);
    EXPECT_EQ(c[0].action, InputScript::Action::Swipe);
    EXPECT_DOUBLE_EQ(c[0].time, 12.5);
    EXPECT_EQ(c[0].x1, 900);
    EXPECT_EQ(c[0].y1, 300);
    EXPECT_DOUBLE_EQ(c[0].duration, 0.25);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[5].text, "Escape");
    EXPECT_EQ(c[6].text, "Rovers \"FC\" # not a comment");
    EXPECT_EQ(c[7].text, "landing.png");
    EXPECT_EQ(c[8].trigger, InputScript::Trigger::On);
    EXPECT_EQ(c[8].event, "pause");
    EXPECT_DOUBLE_EQ(c[8].time, 0.5);
    EXPECT_EQ(c[9].trigger, InputScript::Trigger::Once);
    EXPECT_EQ(c[9].event, "screen:LandingScreen");
    EXPECT_DOUBLE_EQ(c[10].time, 0);  // no "after": at once
    EXPECT_EQ(c[11].action, InputScript::Action::Quit);
}

TEST_F(InputScriptTest, RefusesBadLinesWithTheirNumberAndReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"at 1 tap 1 2\nwhen 3 tap 1 2", "s.txt:2: a line starts with 'at', 'on' or 'once', not 'when'"},
        {"at x tap 1 2", "s.txt:1: 'at' takes a time in seconds"},
        {"at -1 tap 1 2", "s.txt:1: a time cannot be negative"},
        {"at 1", "s.txt:1: a command is missing after the time"},
        {"at 1 tap 1", "s.txt:1: 'tap' takes 2 numbers"},
        {"at 1 tap 1 y", "s.txt:1: 'y' is not a number"},
        {"at 1 swipe 1 2 3 4", "s.txt:1: 'swipe' takes x0 y0 x1 y1 seconds"},
        {"at 1 swipe 1 2 3 4 0", "s.txt:1: a swipe takes a positive time"},
        {"at 1 key NoSuchKey", "s.txt:1: unknown key 'NoSuchKey'"},
        {"at 1 text Rovers", "s.txt:1: 'text' takes one quoted text"},
        {"at 1 text \"open", "s.txt:1: a quoted text is not closed"},
        {"at 1 shot", "s.txt:1: 'shot' takes one file name"},
        {"at 1 quit now", "s.txt:1: 'quit' takes nothing"},
        {"at 1 jump", "s.txt:1: unknown command 'jump'"},
        {"on", "s.txt:1: 'on' takes an event name"},
        {"on pause after tap 1 2", "s.txt:1: 'after' takes a time in seconds"},
        {"at nan tap 1 2", "s.txt:1: 'at' takes a time in seconds"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::Parse(c.text, "s.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const InputScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.text;
        }
    }
}

TEST_F(InputScriptTest, LoadsAFileAndSaysWhenItCannot) {
    const std::string path = ::testing::TempDir() + "input_script_test.txt";
    {
        std::ofstream out(path);
        out << "at 1 tap 5 5\r\nat 2 quit\r\n";
    }
    EXPECT_EQ(InputScript::Load(path).commands().size(), 2u);
    std::remove(path.c_str());
    EXPECT_THROW(InputScript::Load(path), InputScriptError);
}

TEST_F(InputScriptTest, ASwipeDragsTheMouseOverItsTimeInWindowPixels) {
    InputScript s = InputScript::Parse("at 1 swipe 100 600 300 200 0.2");
    s.SetScreenHeight(720);
    Step(s, 0.9);
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step(s, 1.0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 120, 0}));  // y flipped: 720 - 600
    Step(s, 1.1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{200, 320, 0}));  // half way
    EXPECT_FALSE(s.Idle());
    Step(s, 1.3);
    EXPECT_TRUE(Input::GetMouseButton(0));  // at its end, still down
    EXPECT_EQ(Input::mousePosition(), (Vector3{300, 520, 0}));
    Step(s, 1.4);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{300, 520, 0}));
    EXPECT_TRUE(s.Idle());
}

// However long the frames, a reader of the input sees the swipe begin,
// move to its end and lift there, each in a frame of its own.
TEST_F(InputScriptTest, ASwipeTakesThreeFramesEvenWhenOneFrameSpansIt) {
    InputScript s = InputScript::Parse("at 0 swipe 0 0 50 0 0.1");
    s.SetScreenHeight(100);
    s.SetPointer(InputScript::Pointer::Touch);
    Step(s, 5);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{0, 100}));
    Step(s, 6);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{50, 100}));
    Step(s, 7);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{50, 100}));
}

TEST_F(InputScriptTest, EventsScheduleTheirLinesFromTheLastUpdate) {
    InputScript s = InputScript::Parse("on pause after 0.5 tap 10 10\nonce screen:A after 1 key Escape");
    std::vector<std::string> keys;
    s.onKey = [&](const std::string& k) { keys.push_back(k); };
    s.SetPointer(InputScript::Pointer::Touch);
    s.SetScreenHeight(20);
    EXPECT_TRUE(s.Idle());
    Step(s, 2);
    s.Signal("pause");
    s.Signal("screen:A");
    s.Signal("screen:A");  // once: the second signal schedules nothing
    s.Signal("other");
    Step(s, 2.4);
    EXPECT_EQ(Input::touchCount(), 0);
    Step(s, 2.5);
    ASSERT_EQ(Input::touchCount(), 1);  // a tap between frames is not lost
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 10}));
    Step(s, 3.0);
    EXPECT_EQ(keys, std::vector<std::string>{"Escape"});
    // The key was pressed and released for the readers of the frame's input too.
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    s.Signal("screen:A");
    s.Signal("pause");
    Step(s, 3.5);
    EXPECT_EQ(keys.size(), 1u);
    EXPECT_EQ(s.firedCount(), 3u);
}

// A signal given the time of the frame that showed its event counts its
// delay from that frame, not from the Update before it (a long frame in
// between would otherwise eat the delay); a time before the last Update
// counts from the Update.
TEST_F(InputScriptTest, AnEventsDelayCountsFromTheFrameThatShowedIt) {
    InputScript s = InputScript::Parse("on a after 0.25 key Escape\non b after 0.25 key Return");
    std::vector<std::string> keys;
    s.onKey = [&](const std::string& k) { keys.push_back(k); };
    Step(s, 1.0);
    s.Signal("a", 1.25);  // the frame after the Update took a quarter of a second
    s.Signal("b", 0.5);   // an older time: from the Update, at 1.0
    Step(s, 1.25);
    EXPECT_EQ(keys, std::vector<std::string>{"Return"});
    Step(s, 1.49);
    EXPECT_EQ(keys, std::vector<std::string>{"Return"});
    Step(s, 1.5);
    EXPECT_EQ(keys, (std::vector<std::string>{"Return", "Escape"}));
}

TEST_F(InputScriptTest, KeysTextShotsAndQuitGoToTheirPlaces) {
    InputScript s = InputScript::Parse(
        "at 1 key a\nat 1 key Return\nat 1 text \"Rovers FC\"\nat 2 shot out/a.png\nat 3 quit\nat 4 tap 1 1");
    std::vector<std::string> keys, shots;
    bool quit = false;
    s.onKey = [&](const std::string& k) { keys.push_back(k); };
    s.onShot = [&](const std::string& p) { shots.push_back(p); };
    s.onQuit = [&] { quit = true; };
    Step(s, 1);
    EXPECT_EQ(Input::inputString(), "a\nRovers FC");
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "Return"}));
    Step(s, 2);
    EXPECT_EQ(shots, std::vector<std::string>{"out/a.png"});
    EXPECT_FALSE(quit);
    Step(s, 10);
    EXPECT_TRUE(quit);
    EXPECT_TRUE(s.quitRequested());
    EXPECT_FALSE(Input::mousePresent());  // nothing after the quit fires
    EXPECT_TRUE(s.Idle());
}

// An overlay of the host's takes the events it wants before the runtime:
// a gesture that went down on it, keys and text while it types; what it
// leaves goes on as before, and a taken key does not reach onKey.
TEST_F(InputScriptTest, TheHostsOverlayTakesTheEventsItWantsFirst) {
    InputScript s = InputScript::Parse("at 1 tap 10 10\nat 2 swipe 10 10 90 90 0.1\nat 3 tap 60 60\n"
                                       "at 4 key b\nat 4 text \"12\"\nat 5 key c\nat 5 text \"3\"");
    s.SetScreenHeight(100);
    // The overlay covers the top-left quarter; it types until the frame at 5.
    std::vector<std::string> taken, keys;
    bool typing = true, owned = false;
    s.takePointer = [&](InputScript::PointerPhase phase, float x, float y) {
        const bool down = phase == InputScript::PointerPhase::Down;
        if (down) owned = x < 50 && y < 50;
        if (!owned) return false;
        taken.push_back((down ? "down " : phase == InputScript::PointerPhase::Up ? "up " : "move ") +
                        std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
        if (phase == InputScript::PointerPhase::Up) owned = false;
        return true;
    };
    s.takeKey = [&](const std::string& key) {
        if (typing) taken.push_back("key " + key);
        return typing;
    };
    s.takeText = [&](const std::string& text) {
        if (typing) taken.push_back("text " + text);
        return typing;
    };
    s.onKey = [&](const std::string& k) { keys.push_back(k); };
    Step(s, 1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "the tap on the overlay";
    Step(s, 2);
    Step(s, 2.05);
    Step(s, 2.2);
    Step(s, 2.3);
    EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "a swipe that went down on the overlay is its to the end";
    Step(s, 3);
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "a tap beside it";
    EXPECT_EQ(Input::mousePosition(), (Vector3{60, 40, 0}));
    Step(s, 4);
    EXPECT_EQ(Input::inputString(), "");
    typing = false;
    Step(s, 5);
    EXPECT_EQ(Input::inputString(), "c3");
    EXPECT_EQ(keys, std::vector<std::string>{"c"});
    ASSERT_GE(taken.size(), 6u);
    EXPECT_EQ(taken[0], "down 10 10");
    EXPECT_EQ(taken[1], "up 10 10");
    EXPECT_EQ(taken[2], "down 10 10");
    EXPECT_EQ(taken[taken.size() - 3], "up 90 90");
    EXPECT_EQ(taken[taken.size() - 2], "key b");
    EXPECT_EQ(taken.back(), "text 12");
}

// A named point is the host's, read when its command fires (a swipe's named
// end point again at each of its moves); a point the host has not got then
// leaves the command out and says which line it was.
TEST_F(InputScriptTest, NamedPointsAreTheHostsWhenTheCommandFires) {
    InputScript s = InputScript::Parse("at 1 swipe @ball @aim 0.1\nat 2 tap @ball\nat 3 tap @gone\nat 4 swipe 1 2 @aim 0.1");
    ASSERT_EQ(s.commands().size(), 4u);
    EXPECT_EQ(s.commands()[0].from, "ball");
    EXPECT_EQ(s.commands()[0].to, "aim");
    EXPECT_EQ(s.commands()[3].from, "");
    s.SetScreenHeight(100);
    Vector2 ball{10, 20}, aim{60, 20};
    s.onPoint = [&](const std::string& name, float& x, float& y) {
        if (name == "ball") x = ball.x, y = ball.y;
        else if (name == "aim") x = aim.x, y = aim.y;
        else return false;
        return true;
    };
    Step(s, 1.0);
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 80, 0}));
    // The swipe keeps where it started, and follows its end point as it moves.
    ball = {30, 30};
    aim = {70, 10};
    Step(s, 1.05);
    EXPECT_EQ(Input::mousePosition(), (Vector3{40, 85, 0}));
    Step(s, 1.2);
    Step(s, 1.3);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{70, 90, 0}));
    aim = {60, 20};
    Step(s, 2.0);
    EXPECT_EQ(Input::mousePosition(), (Vector3{30, 70, 0}));
    Step(s, 3.0);
    EXPECT_EQ(Input::mousePosition(), (Vector3{30, 70, 0}));
    ASSERT_EQ(s.missed().size(), 1u);
    EXPECT_EQ(s.missed()[0], "line 3: no point @gone at that moment");
    Step(s, 4.0);
    EXPECT_EQ(Input::mousePosition(), (Vector3{1, 98, 0}));
}

// A screenshot is of the frame made by what came before it: what is due
// after it in the same frame waits for the next one.
TEST_F(InputScriptTest, AShotEndsTheFramesCommands) {
    InputScript s = InputScript::Parse("at 1 key v\nat 2 shot a.png\nat 3 key w\nat 4 shot b.png");
    std::vector<std::string> seen;
    s.onKey = [&](const std::string& k) { seen.push_back(k); };
    s.onShot = [&](const std::string& p) { seen.push_back(p); };
    for (const char* expected : {"v a.png", "v a.png w b.png"}) {
        Step(s, 10);
        std::string all;
        for (const std::string& e : seen) all += (all.empty() ? "" : " ") + e;
        EXPECT_EQ(all, expected);
    }
}

// A frame that spans several commands' times (a loaded machine) gives the
// screens one touch a frame: a second tap, or a key after a tap, waits for
// the next frame, so it lands after what the first tap opened or chose.
TEST_F(InputScriptTest, ATouchEndsTheFramesCommands) {
    InputScript s = InputScript::Parse("at 1 tap 1 1\nat 1.1 key x\nat 1.2 tap 5 5\nat 1.3 key y\nat 1.4 key z");
    s.SetScreenHeight(10);
    std::vector<std::string> keys;
    s.onKey = [&](const std::string& k) { keys.push_back(k); };
    Step(s, 5);
    EXPECT_EQ(Input::mousePosition(), (Vector3{1, 9, 0}));
    EXPECT_TRUE(keys.empty());
    Step(s, 5);
    EXPECT_EQ(keys, std::vector<std::string>{"x"});
    EXPECT_EQ(Input::mousePosition(), (Vector3{5, 5, 0}));
    Step(s, 5);
    EXPECT_EQ(keys, (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_TRUE(s.Idle());
}

// One pointer makes one gesture at a time: a tap due while a swipe holds
// the button waits for the swipe to lift, and goes down and up in a frame
// after the lift, where a reader sees it as a click of its own; a swipe
// that waited starts where it is given, from the frame it goes down in.
TEST_F(InputScriptTest, AGestureDueDuringASwipeWaitsForItsLift) {
    InputScript s = InputScript::Parse("at 1 swipe 0 0 100 0 0.4\nat 1.2 tap 50 50\nat 1.25 key k\nat 1.3 swipe 10 10 10 90 0.2");
    s.SetScreenHeight(100);
    std::vector<std::string> keys;
    s.onKey = [&](const std::string& k) { keys.push_back(k); };
    Step(s, 1.0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step(s, 1.2);  // the tap is due, the swipe still down: it moves on alone
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{50, 100, 0}));
    EXPECT_TRUE(keys.empty()) << "what is due after the waiting tap waits with it";
    Step(s, 1.45);
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 100, 0}));
    Step(s, 1.5);  // the lift, alone in its frame
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 100, 0}));
    Step(s, 1.55);  // the tap: down and up in one frame
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{50, 50, 0}));
    Step(s, 1.6);  // the key, then the second swipe goes down from its start
    EXPECT_EQ(keys, std::vector<std::string>{"k"});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 90, 0}));
    Step(s, 1.7);  // half way over its 0.2 s from the frame it went down in
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 50, 0}));
}

}  // namespace
