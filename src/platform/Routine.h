#pragma once
// Frame-spanning routines: a function that returns Routine is a coroutine
// that a component starts (Component::StartCoroutine) and that waits across
// frames with co_await:
//   co_await NextFrame{};                 resume in the next frame
//   co_await WaitForSeconds{0.5f};        scaled seconds (the time scale)
//   co_await WaitForSecondsRealtime{1};   unscaled seconds
//   co_await WaitForEndOfFrame{};         after this frame's render step
//   co_await WaitUntil{[&] { return done; }};  checked once a frame
//   co_await OtherRoutine();              runs it to its end, then goes on
//   co_await startedHandle;               waits until that routine ended
// A wait never resumes in the frame it began, whatever its length. A routine
// runs up to its first wait when started; it ends when it returns, when it
// is stopped, when its component is destroyed or its object deactivated. An
// exception ends it (and the routines it waits in) with an error logged.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Routine {
public:
    struct promise_type {
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over (to the scheduler).
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine inside a routine runs it as a nested step.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

// A started routine, as StartCoroutine returns it: whether it still runs,
// and something to stop it by or to wait for.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    friend class Routines;
    struct State {
        bool running = true;
    };
    explicit RoutineHandle(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};
