/*
 * Exercises the engine's scheduler by moving time forward by hand, with Frame for a single step of
 * a given length and Run for a stretch of seconds. Each test queues callbacks or coroutine
 * routines, advances the clock and checks what ran and in which order. Work may belong to a node,
 * whose destruction drops it, or to nobody when nullptr is passed. Callbacks and routines refer to
 * locals of the test, so those must outlive the frames that run them.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"

using namespace engine;

namespace {

struct SchedulerTest : ::testing::Test {
    Engine engine;
    // The first call registers and loads a scene; later calls find it active and only add another
    // node to it.
    Node* node() {
        if (!engine.scenes.Active()) {
            engine.scenes.Register("S", [](Scene&) {});
            engine.scenes.Load("S");
        }
        return engine.scenes.Active()->CreateNode("owner");
    }
};

// A routine written as the game writes them: steps with waits between.
Routine Steps(std::vector<std::string>& log) {
    // The log is held by reference, so the vector must still exist whenever the routine resumes.
    log.push_back("begin");
    co_await Wait{0.5};
    log.push_back("after 0.5");
    co_await WaitFrame{};
    log.push_back("next frame");
}

}  // namespace

TEST_F(SchedulerTest, CallbacksRunInTimeOrder) {
    std::vector<int> order;
    engine.scheduler.After(nullptr, 0.3, [&] { order.push_back(3); });
    engine.scheduler.After(nullptr, 0.1, [&] { order.push_back(1); });
    engine.scheduler.After(nullptr, 0.2, [&] { order.push_back(2); });
    engine.scheduler.After(nullptr, 0.2, [&] { order.push_back(22); });
    engine.Frame(1.0f);  // one long frame: still in time order, ties in order of scheduling
    EXPECT_EQ(order, (std::vector<int>{1, 2, 22, 3}));
}

TEST_F(SchedulerTest, ACallbackFiresOnTheFirstFrameAtOrPastItsTime) {
    int fired = 0;
    engine.scheduler.After(nullptr, 0.5, [&] { ++fired; });
    // 0.49 s stops just short of the delay; the next 0.02 s brings the total to 0.51 and crosses
    // it.
    engine.Run(0.49);
    EXPECT_EQ(fired, 0);
    engine.Run(0.02);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, ACallbackOwnedByADestroyedNodeNeverRuns) {
    Node* n = node();
    int fired = 0;
    engine.scheduler.After(n, 0.1, [&] { ++fired; });
    engine.scheduler.Every(n, 0.1, [&] { ++fired; });
    n->Destroy();
    engine.Run(1.0);
    EXPECT_EQ(fired, 0);
}

TEST_F(SchedulerTest, RepeatingCallbackTicksUntilCancelled) {
    int ticks = 0;
    TaskHandle h = engine.scheduler.Every(nullptr, 1.0, [&] { ++ticks; });
    engine.Run(3.5);
    EXPECT_EQ(ticks, 3);
    h.Cancel();
    EXPECT_FALSE(h.Active());
    // Without the cancel, this stretch would pass the ticks due at 4, 5 and 6.
    engine.Run(3.0);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SchedulerTest, RepeatingCallbackCatchesUpWithinALongFrame) {
    int ticks = 0;
    engine.scheduler.Every(nullptr, 1.0, [&] { ++ticks; }, 0);
    engine.Frame(0.f);
    EXPECT_EQ(ticks, 1) << "a first delay of 0 ticks at once";
    engine.Frame(3.0f);
    // The clock goes from 0 to 3 in one frame, which must run the ticks due at 1, 2 and 3 on top
    // of the one at 0.
    EXPECT_EQ(ticks, 4);
}

TEST_F(SchedulerTest, WorkScheduledDuringAFrameWaitsForTheNextOne) {
    int inner = 0;
    engine.scheduler.After(nullptr, 0.1, [&] {
        // Due at once, yet held back: if new work joined the running frame, a callback
        // rescheduling itself with no delay could keep that frame from ending.
        engine.scheduler.After(nullptr, 0, [&] { ++inner; });
    });
    engine.Frame(0.2f);
    EXPECT_EQ(inner, 0);
    engine.Frame(0.016f);
    EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerTest, NextFrameRunsOnTheFollowingFrameOnly) {
    int n = 0;
    engine.scheduler.NextFrame(nullptr, [&] { ++n; });
    EXPECT_EQ(n, 0);
    engine.Frame(0.016f);
    engine.Frame(0.016f);
    EXPECT_EQ(n, 1);
}

TEST_F(SchedulerTest, TimeScaleSlowsScaledWaitsButNotUnscaledOnes) {
    engine.time.SetTimeScale(0.5f);
    int scaled = 0, unscaled = 0;
    engine.scheduler.After(nullptr, 1.0, [&] { ++scaled; });
    engine.scheduler.After(nullptr, 1.0, [&] { ++unscaled; }, Scheduler::Clock::Unscaled);
    // At half speed 1.05 s is only 0.525 s of scaled time; after the second run it is 2.05 / 2 =
    // 1.025 s, past the delay.
    engine.Run(1.05);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    engine.Run(1.0);
    EXPECT_EQ(scaled, 1);
}

TEST_F(SchedulerTest, RoutineRunsToItsFirstWaitAtOnceThenStepByStep) {
    std::vector<std::string> log;
    engine.scheduler.Start(nullptr, Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    engine.Run(0.5);
    EXPECT_EQ(log.back(), "after 0.5");
    engine.Frame(0.016f);
    EXPECT_EQ(log.back(), "next frame");
    EXPECT_EQ(engine.scheduler.PendingCount(), 0u);
}

TEST_F(SchedulerTest, RoutineStopsWithItsOwner) {
    std::vector<std::string> log;
    Node* n = node();
    engine.scheduler.Start(n, Steps(log));
    n->Destroy();
    engine.Run(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

TEST_F(SchedulerTest, WaitUntilChecksOncePerFrame) {
    bool flag = false;
    int checks = 0;
    bool done = false;
    // A coroutine lambda's captures live in the closure, not in the coroutine frame, so the
    // closure needs a name that outlasts the routine.
    auto r = [&]() -> Routine {
        co_await WaitUntil{[&] {
            ++checks;
            return flag;
        }};
        done = true;
    };
    engine.scheduler.Start(nullptr, r());
    engine.Frame(0.016f);
    engine.Frame(0.016f);
    EXPECT_FALSE(done);
    flag = true;
    engine.Frame(0.016f);
    EXPECT_TRUE(done);
    EXPECT_EQ(checks, 4);  // once on start, then each frame
}

TEST_F(SchedulerTest, CancelAllDropsEveryTaskOfAnOwner) {
    Node* n = node();
    int fired = 0;
    engine.scheduler.After(n, 0.1, [&] { ++fired; });
    engine.scheduler.NextFrame(n, [&] { ++fired; });
    // Adding 10 tells the tasks apart: a total of 11 or 12 would mean that owned work had run as
    // well.
    engine.scheduler.After(nullptr, 0.1, [&] { fired += 10; });
    engine.scheduler.CancelAll(n);
    engine.Run(0.5);
    EXPECT_EQ(fired, 10);
}

TEST_F(SchedulerTest, WorkPostedFromAnotherThreadRunsOnTheMainThread) {
    auto mainId = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread t([&] { engine.scheduler.Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes sure the work is queued before the frame starts.
    t.join();
    engine.Frame(0.016f);
    EXPECT_EQ(ranOn, mainId);
}

TEST_F(SchedulerTest, AnErrorInARoutineReachesTheFrameLoop) {
    auto r = []() -> Routine {
        // The wait puts the throw inside Run; without it the routine would throw while being
        // started.
        co_await Wait{0.1};
        throw std::runtime_error("boom");
    };
    engine.scheduler.Start(nullptr, r());
    EXPECT_THROW(engine.Run(0.2), std::runtime_error);
}

TEST_F(SchedulerTest, WaitUntilKeepsWhatItsPredicateHolds) {
    // A predicate holding a shared_ptr by value, in a named awaiter as the header asks.
    auto flag = std::make_shared<bool>(false);
    bool done = false;
    auto r = [&]() -> Routine {
        WaitUntil raised{[flag] { return *flag; }};
        co_await raised;
        done = true;
    };
    engine.scheduler.Start(nullptr, r());
    engine.Frame(0.016f);
    *flag = true;
    engine.Frame(0.016f);
    EXPECT_TRUE(done);
    // The finished routine has released its awaiter and the pointer copy in it, leaving only the
    // test's own.
    EXPECT_EQ(flag.use_count(), 1);
}
