/*
 * Runs timed callbacks, next-frame callbacks, polled conditions and coroutines from one RunDue
 * pass. Each task is a shared TaskState that travels through the queues, while handles and
 * coroutine promises reach it through a lock that fails once it is gone. Cancelling sets a flag,
 * and Runnable is asked before a task runs. Timers made during a pass are staged and join the
 * heaps when it ends. Post and DrainPosted share a mutex-guarded list; the other queues take no
 * lock.
 */
#include "engine/Scheduler.h"

namespace engine {

namespace {
// Absorbs rounding in summed times: a task due at 0.1 + 0.2, slightly above 0.3 in doubles, still
// runs when the clock reads 0.3.
constexpr double kEps = 1e-9;
}

void TaskHandle::Cancel() {
    if (auto s = state_.lock()) s->cancelled = true;
}

bool TaskHandle::Active() const {
    auto s = state_.lock();
    return s && !s->cancelled && !s->finished;
}

// Puts the suspended coroutine's own task back in a queue, so RunState resumes it later. If the
// task is already gone, nothing is queued.
void Wait::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    if (auto s = p.state.lock())
        p.scheduler->Schedule(s, seconds,
                              unscaled ? Scheduler::Clock::Unscaled : Scheduler::Clock::Scaled);
}

void WaitFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    if (auto s = p.state.lock()) p.scheduler->ScheduleFrame(s);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    if (auto s = p.state.lock()) p.scheduler->SchedulePoll(s, done);
}

Scheduler::~Scheduler() {
    // Drop every routine frame while the scheduler still exists.
    scaled_ = {};
    unscaled_ = {};
    staged_.clear();
    nextFrame_.clear();
    polls_.clear();
}

Scheduler::StatePtr Scheduler::NewState(const Object* owner, Fn fn) {
    auto s = std::make_shared<detail::TaskState>();
    if (owner) {
        s->owner = ObjectRef(const_cast<Object*>(owner));
        // Tells a task without an owner, which may run freely, from one whose owner has died,
        // which Runnable refuses.
        s->owned = true;
    }
    s->fn = std::move(fn);
    return s;
}

void Scheduler::Schedule(StatePtr s, double delay, Clock clock) {
    s->clock = clock;
    Entry e{NowOf(clock) + (delay > 0 ? delay : 0), seq_++, std::move(s)};
    // Staging keeps a zero-delay task that schedules another from extending the pass without end.
    // The two staged vectors run in parallel and must grow together. A negative delay counts as
    // zero.
    if (running_) {
        staged_.push_back(std::move(e));
        stagedUnscaled_.push_back(clock == Clock::Unscaled);
    } else {
        (clock == Clock::Scaled ? scaled_ : unscaled_).push(std::move(e));
    }
}

void Scheduler::ScheduleFrame(StatePtr s) { nextFrame_.push_back(std::move(s)); }

void Scheduler::SchedulePoll(StatePtr s, std::function<bool()> done) {
    polls_.emplace_back(std::move(s), std::move(done));
}

TaskHandle Scheduler::After(const Object* owner, double seconds, Fn fn, Clock clock) {
    auto s = NewState(owner, std::move(fn));
    TaskHandle h(s);
    Schedule(std::move(s), seconds, clock);
    return h;
}

TaskHandle Scheduler::Every(const Object* owner, double interval, Fn fn, double firstDelay,
                            Clock clock) {
    auto s = NewState(owner, std::move(fn));
    // A repeating task is marked by an interval of zero or more, so a negative request is raised
    // to 0, meaning every frame. A negative firstDelay means the first run comes after one
    // interval.
    s->interval = interval > 0 ? interval : 0;
    TaskHandle h(s);
    Schedule(std::move(s), firstDelay < 0 ? interval : firstDelay, clock);
    return h;
}

TaskHandle Scheduler::NextFrame(const Object* owner, Fn fn) {
    auto s = NewState(owner, std::move(fn));
    TaskHandle h(s);
    ScheduleFrame(std::move(s));
    return h;
}

TaskHandle Scheduler::Start(const Object* owner, Routine routine) {
    auto s = NewState(owner, {});
    s->routine = routine.Release();
    if (!s->routine) return {};
    // Must be set before the first resume, because the awaiters read both from the promise.
    // RunState then runs the routine up to its first suspension before Start returns, so an
    // exception thrown there reaches the caller.
    s->routine.promise().state = s;
    s->routine.promise().scheduler = this;
    TaskHandle h(s);
    RunState(s);
    return h;
}

void Scheduler::CancelAll(const Object* owner) {
    auto cancel = [&](const StatePtr& s) {
        if (s->owned && s->owner.Get() == owner) s->cancelled = true;
    };
    // The heaps can't be walked; copy them out and back.
    for (Heap* heap : {&scaled_, &unscaled_}) {
        Heap kept;
        while (!heap->empty()) {
            Entry e = heap->top();
            heap->pop();
            cancel(e.state);
            if (!e.state->cancelled) kept.push(std::move(e));
        }
        *heap = std::move(kept);
    }
    // Entries outside the heaps are just marked; Runnable turns them away when their turn comes.
    for (auto& e : staged_) cancel(e.state);
    for (auto& s : nextFrame_) cancel(s);
    for (auto& p : polls_) cancel(p.first);
}

void Scheduler::Post(Fn fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void Scheduler::DrainPosted() {
    std::vector<Fn> work;
    {
        // Swapped under the lock but run outside it, so a posted function may call Post without
        // deadlock; its work waits for the next drain.
        std::lock_guard lock(postMutex_);
        work.swap(posted_);
    }
    for (auto& fn : work) fn();
}

bool Scheduler::Runnable(const detail::TaskState& s) {
    if (s.cancelled || s.finished) return false;
    return !s.owned || s.owner.Alive();
}

void Scheduler::RunState(const StatePtr& s) {
    if (!Runnable(*s)) return;
    if (s->routine) {
        s->routine.resume();
        if (s->routine.done()) {
            s->finished = true;
            auto err = s->routine.promise().error;
            if (err) std::rethrow_exception(err);
        }
        return;
    }
    // A one-shot task is finished before its callback runs, so its handle already reads inactive
    // inside it.
    if (s->interval < 0) s->finished = true;
    s->fn();
}

void Scheduler::RunHeap(Heap& heap, double now, Clock clock) {
    while (!heap.empty() && heap.top().due <= now + kEps) {
        Entry e = heap.top();
        heap.pop();
        RunState(e.state);
        if (e.state->interval >= 0 && Runnable(*e.state)) {
            // Counted from the due time, not from now, so late frames cause no drift. With
            // interval 0.1, first due at 0.1 and now at 0.35, it runs for 0.1, 0.2 and 0.3, and
            // 0.4 is staged.
            double next = e.due + e.state->interval;
            // A zero interval means every frame; otherwise catch up within this frame.
            Entry again{e.state->interval > 0 ? next : now, seq_++, e.state};
            if (e.state->interval > 0 && next <= now + kEps) {
                heap.push(std::move(again));
            } else {
                staged_.push_back(std::move(again));
                stagedUnscaled_.push_back(clock == Clock::Unscaled);
            }
        }
    }
}

void Scheduler::RunDue() {
    running_ = true;
    // A destructor does this so that running_ is reset and staged timers reach their heaps even
    // when a task throws.
    struct Done {
        Scheduler& s;
        ~Done() {
            s.running_ = false;
            for (size_t i = 0; i < s.staged_.size(); ++i)
                (s.stagedUnscaled_[i] ? s.unscaled_ : s.scaled_).push(std::move(s.staged_[i]));
            s.staged_.clear();
            s.stagedUnscaled_.clear();
        }
    } done{*this};

    // Swapped out first, so a routine that waits for a frame again lands in the next pass.
    std::vector<StatePtr> frame;
    frame.swap(nextFrame_);
    for (auto& s : frame) RunState(s);

    std::vector<std::pair<StatePtr, std::function<bool()>>> polls;
    polls.swap(polls_);
    for (auto& [s, pred] : polls) {
        // Tested before the predicate, which may use an owner that no longer exists.
        if (!Runnable(*s)) continue;
        if (pred())
            RunState(s);
        else
            polls_.emplace_back(s, std::move(pred));
    }

    RunHeap(scaled_, time_.Now(), Clock::Scaled);
    RunHeap(unscaled_, time_.UnscaledNow(), Clock::Unscaled);
}

// Includes cancelled tasks that have not yet been dropped from their queue.
size_t Scheduler::PendingCount() const {
    return scaled_.size() + unscaled_.size() + staged_.size() + nextFrame_.size() + polls_.size();
}

}  // namespace engine
