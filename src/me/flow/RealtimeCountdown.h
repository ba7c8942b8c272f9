#pragma once
// A countdown in real seconds, independent of the match's time scale; the
// end-of-period rule uses it as a 30-second limit on waiting for a good
// moment to blow the whistle. At most one runs at a time (per thread).
//
// It reads real time only from the clock it is given, and moves only when
// Update is called (each frame, by whoever drives the match), so a headless
// run with a deterministic clock ends its periods at the same states every
// time.
#include "me/flow/IClock.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RealtimeCountdown {
public:
    // The running countdown, or none.
    static RealtimeCountdown* Instance();

    // Starts a countdown of length seconds on the clock (which must outlive
    // it). While one runs, logs "TIMER ALREADY ACTIVE" and changes nothing.
    static void StartRealtimeCountdown(float length, std::function<void()> onFinish, ME::IClock& clock);

    // Sets both fields and starts another countdown routine alongside any
    // running one.
    void SetLength(float length, std::function<void()> action);

    // Ends the countdown, running its action first when asked. The
    // countdown is destroyed: do not use it afterwards.
    void StopCountdown(bool performFinishAction);

    // The countdown routine: each full second of the clock since a routine
    // began takes 1 from length; at 0 or below the countdown ends, runs its
    // action and is destroyed (do not use it afterwards).
    void Update();

    // Runs Update of the running countdown, if any.
    static void UpdateRunning();

    // Ends the running countdown, without its action, when it reads the
    // given clock: whoever owns a clock calls this before the clock goes.
    static void StopIfReading(const ME::IClock* clock);

    float length = 0.0f;                  // whole seconds left
    std::function<void()> actionOnFinish;  // run when the countdown ends

    // What a running countdown stands at: its seconds left and the clock
    // readings its routines began waiting at. A match saves it with each
    // state and puts it back when it makes a state again after a rollback.
    struct Snapshot {
        bool running = false;
        float length = 0.0f;
        std::vector<double> routineStarts;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot Capture();
    // Ends any running countdown (without its action) and, when the
    // snapshot runs, starts it again as it stood, reading the clock.
    static void Restore(const Snapshot& snapshot, std::function<void()> onFinish, ME::IClock& clock);

    // While one lives, a countdown started or lengthened on this thread
    // takes this reading as the clock's: a state made again after a
    // rollback reads real time as it stood when the state was first made.
    class ReadingAs {
    public:
        explicit ReadingAs(double seconds);
        ~ReadingAs();
        ReadingAs(const ReadingAs&) = delete;
        ReadingAs& operator=(const ReadingAs&) = delete;

    private:
        std::optional<double> before_;
    };
    // The clock's reading, or the one a ReadingAs gives.
    static double ReadingOf(const ME::IClock& clock);

private:
    explicit RealtimeCountdown(ME::IClock& clock);
    friend struct std::default_delete<RealtimeCountdown>;
    ~RealtimeCountdown() = default;

    // Ends this countdown (Instance cleared, object destroyed) and returns
    // its action for the caller to run afterwards.
    std::function<void()> Destroy();

    ME::IClock* clock_;
    std::vector<double> routineStarts_;  // clock reading when each running routine began waiting

    // The running countdown is owned through a plain pointer: a thread's
    // objects with destructors go before the program's statics at exit, and
    // a match destroyed by those asks for the countdown after that; the
    // thread's end deletes it and leaves the pointer empty (owner_).
    static thread_local RealtimeCountdown* instance_;
    struct Owner {
        ~Owner();
    };
    static thread_local Owner owner_;
    // Makes countdown the running one, deleting the one before.
    static void Own(RealtimeCountdown* countdown);
    static thread_local std::optional<double> readingAs_;
};

// What the end-of-period handling reads of real time as one state is made:
// whether the real-time grace has passed, the grace countdown, and the
// clock's reading. Noted with each state before it is made.
struct RealtimeGraceNote {
    bool noted = false;
    bool periodPassed = false;
    RealtimeCountdown::Snapshot countdown;
    double madeAt = 0.0;
};
