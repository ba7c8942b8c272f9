#pragma once
// A scripted user: a text file of pointer, key and text events, each at a
// time on the host's clock or a given while after a named event the host
// signals (a pause starts, a screen opens), fed to the runtime's input
// through the same Input::Report... calls the window makes, so that tests
// and demonstrations play through the path a finger takes. Screenshots and
// quitting are handed to the host. The format is in docs/input-script.md.
//
// The host loads a script (bad lines are refused with their line number),
// sets the window height (script coordinates are window pixels from the
// top-left corner; the runtime's input counts from the lower-left), signals
// its named events and calls Update(now) once a frame, before the frame loop
// latches the input. Main thread only.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InputScript {
public:
    enum class Action { Swipe, Tap, Down, Move, Up, Key, Text, Shot, Quit };
    enum class Trigger { At, On, Once };
    // Which device the pointer commands drive: the left mouse button (the
    // desktop's pointer) or finger 0.
    enum class Pointer { Mouse, Touch };

    struct Command {
        Trigger trigger = Trigger::At;
        double time = 0;    // At: the host time; On/Once: the delay after the event
        std::string event;  // On/Once
        Action action = Action::Tap;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // Swipe: from (x0,y0) to (x1,y1); others (x0,y0)
        std::string from, to;  // a point the host names instead (Swipe: from, to; others: from); empty: the numbers
        double duration = 0;                   // Swipe
        std::string text;                      // Key: the key name; Text: the text; Shot: the path
        int line = 0;
    };

    InputScript() = default;
    // Throws InputScriptError "NAME:LINE: reason" for the first bad line.
    static InputScript Parse(std::string_view text, std::string_view name = "script");
    // Throws InputScriptError when the file cannot be read or has a bad line.
    static InputScript Load(const std::string& path);

    const std::vector<Command>& commands() const { return commands_; }

    // The window's height in pixels (for turning script coordinates into the runtime's).
    void SetScreenHeight(float height) { height_ = height; }
    void SetPointer(Pointer pointer) { pointer_ = pointer; }

    // Host callbacks: a screenshot asked for (the path as written), quit,
    // and every key command by its name (printable keys, Space, Return and
    // Backspace are also typed as text, as the window reports them).
    std::function<void(const std::string& path)> onShot;
    std::function<void()> onQuit;
    std::function<void(const std::string& key)> onKey;
    // An overlay of the host's own over the game may take the scripted
    // events as the window's events go to it first: a pointer event (window
    // pixels from the top-left corner), a key (by its name) or a typed
    // text; taken, the runtime's input does not hear it (nor onKey a key).
    enum class PointerPhase { Down, Move, Up };
    std::function<bool(PointerPhase phase, float x, float y)> takePointer;
    std::function<bool(const std::string& key)> takeKey;
    std::function<bool(const std::string& text)> takeText;
    // A named point ("@ball" in the script is "ball") in window pixels from
    // the top-left corner, as it stands when the command fires; false when
    // the host has no such point now (the command is then left out and
    // noted in missed()).
    std::function<bool(const std::string& name, float& x, float& y)> onPoint;
    // The commands left out for want of their point ("line 3: no point @ball at that moment").
    const std::vector<std::string>& missed() const { return missed_; }

    // The host's named event happened now (at the time of the last Update):
    // each "on" line for it, and each "once" line not yet used, is scheduled
    // its delay later.
    void Signal(std::string_view event);
    // As above, the event having happened at `at` on the host's clock (the
    // frame it happened in, when that is later than the last Update): a
    // delay then counts from the frame that showed it, however long the
    // frame before took.
    void Signal(std::string_view event, double at);
    // Fires everything due by `now` (seconds on the host's clock) and moves
    // the swipes in progress. A swipe goes down in one frame, moves in
    // later ones and lifts at its end point in the frame after it got there,
    // however coarse the frames.
    void Update(double now);

    // Nothing is scheduled or in progress and no "at" line is still to come.
    bool Idle() const;
    bool quitRequested() const { return quit_; }
    // The number of commands fired so far (a swipe counts when it starts).
    std::size_t firedCount() const { return fired_; }

private:
    // A command after which the frame's other due commands wait for the next frame.
    static bool endsFrame(Action action);
    struct Pending {
        double time;
        std::size_t seq;
        std::size_t command;
        bool waited = false;  // held back while a swipe had the pointer
    };
    struct ActiveSwipe {
        std::size_t command;
        double start;
        bool downSeen;  // the down went out in an earlier frame
        bool atEnd;     // the pointer moved to the end point in an earlier frame
        float x0, y0;  // where it went down
        float x1, y1;  // where it goes: a named end point as the host last had it
    };

    void fire(std::size_t command, double at);
    bool resolve(const Command& c, const std::string& name, float& x, float& y);
    // Moves and lifts the swipes under way; true when one lifted.
    bool advanceSwipes(double now);
    static bool startsGesture(Action action);
    void pointerDown(float x, float y);
    void pointerMove(float x, float y);
    void pointerUp(float x, float y);

    std::vector<Command> commands_;
    std::vector<Pending> pending_;
    std::vector<ActiveSwipe> swipes_;
    std::vector<bool> onceUsed_;
    std::size_t seq_ = 0;
    double now_ = 0;
    bool started_ = false;
    float height_ = 0;
    Pointer pointer_ = Pointer::Mouse;
    bool quit_ = false;
    std::size_t fired_ = 0;
    std::vector<std::string> missed_;
};
