#pragma once
// Timed work on the main thread: one-shot and repeating callbacks, next-frame callbacks,
// routines (coroutines that wait between steps) and the queue other threads post to.
//
// Everything belongs to an owner object (or to nobody, for app-long managers); once the
// owner is dying or gone the work is dropped without running. Work scheduled while the
// scheduler runs a frame is due at the earliest on the next frame.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Time.h"

namespace engine {

class Scheduler;

namespace detail {
struct TaskState;
}

// Cancels the work it names; empty and harmless when default-constructed.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::TaskState> s) : state_(std::move(s)) {}
    void Cancel();
    // Scheduled, not cancelled, not finished.
    bool Active() const;

private:
    std::weak_ptr<detail::TaskState> state_;
};

// A routine: write it as a coroutine returning Routine and co_await the waits below.
//   Routine LoadingLayer::EnterMainAsync() { co_await Wait(0.3); ...; }
class Routine {
public:
    struct promise_type {
        std::weak_ptr<detail::TaskState> state;
        Scheduler* scheduler = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

// Waits a routine can co_await.
struct Wait {  // seconds of scaled game time
    double seconds;
    bool unscaled = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitFrame {  // until the next frame
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Checked once per frame. When the predicate captures anything with a destructor, keep the
// awaiter in a named variable (`WaitUntil w{...}; co_await w;`): g++ 12 destroys the
// temporaries of a co_await expression twice.
struct WaitUntil {
    std::function<bool()> done;
    bool await_ready() const { return done(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

class Scheduler {
public:
    using Fn = std::function<void()>;
    enum class Clock { Scaled, Unscaled };

    explicit Scheduler(Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `owner` may be null: the work then lives as long as the scheduler.
    TaskHandle After(const Object* owner, double seconds, Fn fn, Clock clock = Clock::Scaled);
    // First call after `firstDelay` (the interval when negative), then every `interval`.
    TaskHandle Every(const Object* owner, double interval, Fn fn, double firstDelay = -1,
                     Clock clock = Clock::Scaled);
    TaskHandle NextFrame(const Object* owner, Fn fn);
    // Runs the routine at once up to its first wait.
    TaskHandle Start(const Object* owner, Routine routine);
    void CancelAll(const Object* owner);

    // Thread-safe: `fn` runs on the main thread at the start of the next frame.
    void Post(Fn fn);

    // Frame loop: posted work first, then everything due, in time order.
    void DrainPosted();
    void RunDue();

    // Work still scheduled (for tests and the headless idle check).
    size_t PendingCount() const;

private:
    friend struct Wait;
    friend struct WaitFrame;
    friend struct WaitUntil;
    using StatePtr = std::shared_ptr<detail::TaskState>;
    struct Entry {
        double due;
        uint64_t seq;
        StatePtr state;
        bool operator>(const Entry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    using Heap = std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>>;

    StatePtr NewState(const Object* owner, Fn fn);
    void Schedule(StatePtr s, double delay, Clock clock);
    void ScheduleFrame(StatePtr s);
    void SchedulePoll(StatePtr s, std::function<bool()> done);
    void RunState(const StatePtr& s);
    void RunHeap(Heap& heap, double now, Clock clock);
    double NowOf(Clock c) const { return c == Clock::Scaled ? time_.Now() : time_.UnscaledNow(); }
    static bool Runnable(const detail::TaskState& s);

    Time& time_;
    uint64_t seq_ = 0;
    bool running_ = false;
    Heap scaled_, unscaled_;
    std::vector<Entry> staged_;  // scheduled during a pass: pushed when it ends
    std::vector<bool> stagedUnscaled_;
    std::vector<StatePtr> nextFrame_;
    std::vector<std::pair<StatePtr, std::function<bool()>>> polls_;
    mutable std::mutex postMutex_;
    std::vector<Fn> posted_;
};

namespace detail {
struct TaskState {
    ObjectRef owner;
    bool owned = false;
    bool cancelled = false;
    bool finished = false;
    Scheduler::Fn fn;
    double interval = -1;  // repeating when >= 0
    Scheduler::Clock clock = Scheduler::Clock::Scaled;
    Routine::Handle routine;
    ~TaskState() {
        if (routine) routine.destroy();
    }
};
}  // namespace detail

}  // namespace engine
