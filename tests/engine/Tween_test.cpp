/*
 * Checks tweens and sequences by stepping a real engine: easing curves, start values, delays,
 * loops, paths, jumps, killing, and the order in which sequence steps run. Tweens are made by free
 * functions and advance only when the engine runs frames, so a test can still change a node after
 * creating a tween on it. The fixture supplies one node in an empty scene, and expected values are
 * worked out from the time that has been run. Many checks fall exactly on a step boundary, or a
 * little past it where only the finished state matters.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

struct TweenTest : ::testing::Test {
    Engine engine;
    Node* n = nullptr;
    void SetUp() override {
        engine.scenes.Register("S", [](Scene&) {});
        engine.scenes.Load("S");
        n = engine.scenes.Active()->CreateNode("n");
    }
    // Runs whole frames of 0.01 s so tests can name exact times.
    void Run(double s) { engine.Run(s, 0.01f); }
};

}  // namespace

TEST_F(TweenTest, EasingsHitTheirEndsAndKnownMidpoints) {
    struct Case {
        Ease e;
        // OutQuad at the middle is 1 - 0.5 x 0.5 = 0.75, and InQuad is 0.5 x 0.5 = 0.25.
        float at, want;
    } cases[] = {
        {Ease::Linear, 0.5f, 0.5f},   {Ease::OutQuad, 0.5f, 0.75f}, {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},
        {Ease::InBack, 1.f, 1.f},     {Ease::OutBack, 0.f, 0.f},
    };
    for (auto& c : cases) EXPECT_NEAR(Evaluate(c.e, c.at), c.want, 1e-4) << int(c.e);
    // Back curves overshoot by the given amount; 0 removes it.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    // With an overshoot of 0 the same curve at the same point stays below its end value.
    EXPECT_LT(Evaluate(Ease::OutBack, 0.7f, 0.f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_EQ(EaseFromName("InBack"), Ease::InBack);
    // An unknown name gives an empty result, not a default ease.
    EXPECT_FALSE(EaseFromName("Nope"));
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndStartValueIsReadWhenTheTweenStarts) {
    auto t = tween::LocalMoveX(n, 100, 1.0f);
    n->localPosition.x = 20;  // set after creation, before the first frame
    // Halfway, OutQuad has covered 0.75 of the way from 20 to 100, which gives 80. A start value
    // read at creation would give 75, well outside the tolerance.
    Run(0.5);
    EXPECT_NEAR(n->localPosition.x, 20 + 80 * 0.75f, 0.5f);
    Run(0.6);
    EXPECT_FLOAT_EQ(n->localPosition.x, 100);
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheLastStep) {
    int done = 0;
    float seen = -1;
    tween::Scale(n, 2.f, 0.2f).OnComplete([&] {
        ++done;
        // Read inside the callback to show that the final value is written before completion is
        // reported.
        seen = n->localScale.x;
    });
    // Runs 0.8 s past the end, so a second completion would be noticed.
    Run(1.0);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(seen, 2.f);
}

TEST_F(TweenTest, ATweenMadeAfterOthersWereDroppedStartsFromItsOwnSettings) {
    // Tween storage is handed out again once a tween is gone; nothing of the old one may
    // show through in the new one.
    int oldCalls = 0;
    // Each round sets every option and then kills the tween, so any tween storage reused later has
    // held a delay, an ease, loops and callbacks. A plain kill runs no completion callback.
    for (int i = 0; i < 50; ++i) {
        tween::LocalMoveX(n, 500, 3.0f)
            .SetDelay(2.0f)
            .SetEase(Ease::InBack)
            .SetLoops(4, LoopType::Yoyo)
            .OnUpdate([&] { ++oldCalls; })
            .OnComplete([&] { ++oldCalls; })
            .Kill();
    }
    auto seq = tween::NewSequence();
    seq.AppendCallback([&] { ++oldCalls; });
    seq.Kill();
    Run(0.05);
    // Frames have to run before this check, which expects the killed tweens and the killed
    // sequence to be gone from the active count.
    EXPECT_EQ(engine.tweens.ActiveCount(), 0u);

    n->localPosition.x = 20;
    auto t = tween::LocalMoveX(n, 100, 1.0f);
    EXPECT_FLOAT_EQ(t.Duration(), 1.0f) << "no delay nor loops carried over";
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.f);
    Run(0.5);
    EXPECT_NEAR(n->localPosition.x, 20 + 80 * 0.75f, 0.5f) << "the default ease, no delay";
    Run(0.6);
    EXPECT_FLOAT_EQ(n->localPosition.x, 100);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(oldCalls, 0);
}

TEST_F(TweenTest, TweensOfADestroyedNodeAreKilledWithoutTheirCallbacks) {
    int done = 0;
    tween::Scale(n, 2.f, 0.2f).OnComplete([&] { ++done; });
    // A quarter of the way through the 0.2 s tween, so it is still playing when its node is
    // destroyed.
    Run(0.05);
    n->Destroy();
    Run(0.5);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine.tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, SequenceWaitsThenChainsScalesLikeThePopIn) {
    n->localScale = Vec3::All(0.72f);
    auto seq = tween::NewSequence(n);
    // The second scale has to start from the 0.84 that the first one leaves behind, not from the
    // 0.72 the node had when the sequence was built.
    seq.AppendInterval(0.5f)
        .Append(tween::Scale(n, 0.84f, 0.1f))
        .Append(tween::Scale(n, 0.8f, 0.1f));
    // At exactly 0.5 s the wait is over but the first scale has not yet moved, so the start value
    // still stands.
    Run(0.5);
    EXPECT_NEAR(n->localScale.x, 0.72f, 1e-4);
    Run(0.1);
    EXPECT_NEAR(n->localScale.x, 0.84f, 1e-4);
    Run(0.1);
    EXPECT_NEAR(n->localScale.x, 0.8f, 1e-4);
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenTest, StepsInsertedOutOfOrderPlayByTheirTimeAndTiesByTheirOrder) {
    std::vector<std::string> log;
    auto note = [&](const char* what) {
        // The text pointer is captured by value because the callback runs long after note has
        // returned; the log is shared by reference.
        return [&log, what] { log.push_back(what); };
    };
    // Steps were added in the order c, a, b but are due at 0.3, 0.1 and 0.1 s. Sorting by time
    // puts c last, and the tie keeps a before b.
    auto seq = tween::NewSequence();
    seq.Append(tween::Interval(0.3f))
        .AppendCallback(note("c"))
        .InsertCallback(0.1f, note("a"))
        .InsertCallback(0.1f, note("b"));
    Run(0.15);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"})) << "the inserted steps are due first";
    Run(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));

    // Shifted later as a whole, then given an earlier step: still by time.
    log.clear();
    auto late = tween::NewSequence();
    // y is added at 0 s and moved to 0.2 s by the prepended wait; x is then inserted at 0.05 s,
    // measured on the shifted timeline.
    late.AppendCallback(note("y")).PrependInterval(0.2f).InsertCallback(0.05f, note("x"));
    Run(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"x"}));
    Run(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "y"}));
}

TEST_F(TweenTest, JoinedTweensRunTogetherAndCallbacksFireInPlace) {
    Node* m = n->CreateChild("m");
    std::vector<std::string> log;
    auto seq = tween::NewSequence();
    seq.Append(tween::LocalMoveX(n, 10, 0.2f))
        .Join(tween::LocalMoveX(m, 10, 0.2f))
        .AppendCallback([&] { log.push_back("mid"); })
        .Append(tween::Scale(n, 2.f, 0.2f))
        .OnComplete([&] { log.push_back("end"); });
    // The joined move shares the first 0.2 s, so the total is 0.2 + 0.2 and not 0.6.
    EXPECT_NEAR(seq.Duration(), 0.4f, 1e-5);
    Run(0.2);
    EXPECT_FLOAT_EQ(n->localPosition.x, 10);
    EXPECT_FLOAT_EQ(m->localPosition.x, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"mid"}));
    Run(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "end"}));
}

TEST_F(TweenTest, ALongFrameStillPlaysEveryStepOfASequenceInOrder) {
    auto seq = tween::NewSequence();
    seq.Append(tween::Scale(n, 1.05f, 0.1f)).Append(tween::Scale(n, 0.9f, 0.1f));
    std::vector<float> seen;
    seq.AppendCallback([&] { seen.push_back(n->localScale.x); });
    // This frame moves no time, so the next one alone has to carry both 0.1 s scales and the
    // callback.
    engine.Frame(0.f);
    engine.Frame(5.f);
    ASSERT_EQ(seen.size(), 1u);
    // The callback sees the end of the second scale, so the steps before it were finished first,
    // even within one frame.
    EXPECT_FLOAT_EQ(seen[0], 0.9f);
}

TEST_F(TweenTest, ASequenceDiesWithItsLink) {
    Node* owner = n->CreateChild("owner");
    int calls = 0;
    // Nothing inside the sequence touches the owner; the node passed at creation is the only tie
    // that can end it.
    tween::NewSequence(owner).AppendInterval(0.2f).AppendCallback([&] { ++calls; });
    owner->Destroy();
    Run(0.5);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    auto t = tween::LocalMoveX(n, 10, 0.1f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // Half of the way back gives 5, but a restarted loop would also be at 5 here. The check at the
    // end tells them apart: 0 for yoyo, 10 for restart.
    Run(0.15);
    EXPECT_NEAR(n->localPosition.x, 5, 0.2f);
    Run(0.1);
    EXPECT_NEAR(n->localPosition.x, 0, 1e-4);
    EXPECT_TRUE(t.IsComplete());

    int steps = 0;
    auto forever = tween::LocalMoveY(n, 10, 0.1f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Run(1.0);
    EXPECT_TRUE(forever.IsActive());
    // Ten steps of 0.1 s fit into 1 s; asking for 9 leaves room for rounding on the last boundary.
    EXPECT_GE(steps, 9);
    forever.Kill();
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    Node* other = n->CreateChild("other");
    tween::LocalMoveX(n, 10, 1.f);
    tween::LocalMoveX(other, 10, 1.f);
    Run(0.1);
    // Returns the number of tweens killed. The other node is a child of this one, so killing by
    // target does not reach down the hierarchy.
    EXPECT_EQ(engine.tweens.KillTarget(n), 1);
    EXPECT_FALSE(engine.tweens.IsTweening(n));
    EXPECT_TRUE(engine.tweens.IsTweening(other));
    float frozen = n->localPosition.x;
    Run(1.0);
    EXPECT_FLOAT_EQ(n->localPosition.x, frozen);
    EXPECT_FLOAT_EQ(other->localPosition.x, 10);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    int done = 0;
    auto t = tween::LocalMoveX(n, 50, 1.f).OnComplete([&] { ++done; });
    Run(0.1);
    // No frame runs after this, so both the end value and the completion callback must come from
    // the call itself.
    t.Kill(true);
    EXPECT_FLOAT_EQ(n->localPosition.x, 50);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, PathVisitsEachPointAfterItsDuration) {
    // One duration per leg: 0.1 s to the first point, then 0.2 s to the second.
    auto t = tween::LocalPath(n, {{80, 0, 0}, {80, -160, 0}}, {0.1f, 0.2f});
    EXPECT_NEAR(t.Duration(), 0.3f, 1e-5);
    Run(0.1);
    EXPECT_TRUE(Near(n->localPosition, {80, 0, 0}, 0.5f));
    // At 0.2 s the second leg is half done, and at even speed that is -80 out of -160.
    Run(0.1);
    EXPECT_TRUE(Near(n->localPosition, {80, -80, 0}, 0.5f));
    Run(0.1);
    EXPECT_TRUE(Near(n->localPosition, {80, -160, 0}));
}

TEST_F(TweenTest, JumpArcsAndLands) {
    tween::LocalJump(n, {100, 0, 0}, 50, 1, 1.f);
    // Halfway along, x is half of 100 while y is at the full jump height of 50.
    Run(0.5);
    EXPECT_NEAR(n->localPosition.x, 50, 1.f);
    EXPECT_NEAR(n->localPosition.y, 50, 1.f);
    Run(0.5);
    EXPECT_TRUE(Near(n->localPosition, {100, 0, 0}));
}

TEST_F(TweenTest, DelayHoldsTheStartValue) {
    n->localPosition.x = 5;
    tween::LocalMoveX(n, 10, 0.1f).SetDelay(0.2f);
    // Changed after creation but before the delay ends: the tween must start from 7, and must not
    // write the earlier 5 back while waiting.
    n->localPosition.x = 7;
    Run(0.2);
    EXPECT_FLOAT_EQ(n->localPosition.x, 7);
    Run(0.1);
    EXPECT_FLOAT_EQ(n->localPosition.x, 10);
}

TEST_F(TweenTest, ALoopedSequencePlaysItsFinishedStepsAgainEachLoop) {
    // Restart: every step and callback again in each loop, in order.
    std::vector<std::string> log;
    auto seq = tween::NewSequence();
    seq.AppendCallback([&] { log.push_back("a"); })
        .Append(tween::LocalMoveX(n, 10, 0.05f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("b"); })
        .AppendInterval(0.05f)
        .AppendCallback([&] { log.push_back("c"); })
        .SetLoops(3);
    // One pass lasts 0.05 + 0.05 = 0.1 s, so three end at 0.3 s. The c of one pass and the a of
    // the next fall at the same moment and must still run in that order.
    Run(0.35);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "a", "b", "c"}));
    EXPECT_TRUE(seq.IsComplete());

}

TEST_F(TweenTest, MovesByAnOffsetAddUpWithOtherMovesOfTheNode) {
    n->localPosition = {100, 0, 0};
    // The two moves overlap on one node, so each may add only its own change; writing absolute
    // positions would undo the other's.
    tween::LocalMoveBy(n, {10, -20, 0}, 0.1f).SetEase(Ease::Linear);
    tween::LocalMoveBy(n, {0, 5, 0}, 0.2f).SetEase(Ease::InSine);
    // Half of the first move gives x = 100 + 5. After 0.25 s both have ended, with y = -20 + 5 =
    // -15.
    Run(0.05);
    EXPECT_NEAR(n->localPosition.x, 105, 1e-3);
    Run(0.2);
    EXPECT_NEAR(n->localPosition.x, 110, 1e-3);
    EXPECT_NEAR(n->localPosition.y, -15, 1e-3);
}
