/*
 * Checks how timed clips play on the numbered tracks of a skeleton animation component:
 * completion, looping, queueing, time scales, node destruction and set-up from templates. The
 * fixture loads an empty scene and puts the component on a node with four clip lengths; tests then
 * start clips and step the engine, so completions come out of engine frames. They are seen in two
 * ways, through a callback on the entry that a start call returns and through a listener on the
 * whole component that appends to a shared list. That list gathers events from every track, so its
 * exact contents also prove that nothing else completed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/Engine.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnim.h"

using namespace engine;
using Entry = SkeletonAnim::Entry;

namespace {

struct SkeletonAnimTest : ::testing::Test {
    Engine engine;
    Node* node = nullptr;
    SkeletonAnim* anim = nullptr;
    std::vector<std::string> completed;  // "track:clip", from the component-wide listener

    void SetUp() override {
        // Nodes are created through the active scene, so a scene has to be registered and loaded
        // first; an empty one will do.
        engine.scenes.Register("S", [](Scene&) {});
        engine.scenes.Load("S");
        node = engine.scenes.Active()->CreateNode("hero");
        anim = node->AddComponent<SkeletonAnim>();
        // Lengths are in seconds and set by hand, so playback needs no art here.
        anim->SetClip("idle", 1.0f);
        anim->SetClip("win", 1.5f);
        anim->SetClip("a", 2.0f);
        anim->SetClip("b", 0.5f);
        anim->AddCompleteListener([this](int track, const std::string& clip) {
            completed.push_back(std::to_string(track) + ":" + clip);
        });
    }
    // Frames of 0.01 s, so that tests can name times between events.
    void Run(double s) { engine.Run(s, 0.01f); }
};

}  // namespace

TEST_F(SkeletonAnimTest, AClipCompletesAfterItsDurationAndALoopAtEveryCycle) {
    int once = 0, looped = 0;
    anim->SetAnimation(0, "win", false).OnComplete([&] { ++once; });
    anim->SetAnimation(1, "idle", true).OnComplete([&] { ++looped; });
    // At 1.45 s the 1.0 s loop has wrapped once, while the 1.5 s one-shot is still 0.05 s short of
    // its end.
    Run(1.45);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(looped, 1);
    Run(0.1);
    EXPECT_EQ(once, 1);
    Run(2.0);  // 3.55 s in
    EXPECT_EQ(once, 1) << "a one-shot clip completes once";
    EXPECT_EQ(looped, 3);
    EXPECT_EQ(anim->CurrentClip(0), "win") << "a finished one-shot clip holds its last frame";
    EXPECT_FLOAT_EQ(anim->NormalizedTime(0), 1.f);
    EXPECT_NEAR(anim->NormalizedTime(1), 0.55f, 0.02f);
    // The order follows the clock across both tracks: idle at 1.0 s, win at 1.5 s, then idle at
    // 2.0 s and 3.0 s.
    EXPECT_EQ(completed, (std::vector<std::string>{"1:idle", "0:win", "1:idle", "1:idle"}));

    engine.Frame(2.5f);  // to 6.05 s in one long frame: every cycle still completes
    EXPECT_EQ(looped, 6);
}

TEST_F(SkeletonAnimTest, TimeScalesOfTheEngineAndTheAnimationMultiply) {
    struct Case {
        float global, own;
        // Seconds passed to Run just before and just after the 1.0 s clip should end, at 1 /
        // (global x own): 0.5 s for 1 x 2, and 2 s for both 0.5 x 1 and 2 x 0.25.
        double notYet, done;
    } cases[] = {{1, 2, 0.45, 0.55}, {0.5f, 1, 1.95, 2.05}, {2, 0.25f, 1.95, 2.05}};
    for (auto& c : cases) {
        int n = 0;
        engine.time.SetTimeScale(c.global);
        anim->SetTimeScale(c.own);
        // Starting the clip again replaces the finished one of the previous case, so each case
        // counts from zero.
        anim->SetAnimation(0, "idle", false).OnComplete([&] { ++n; });
        Run(c.notYet);
        EXPECT_EQ(n, 0) << c.global << " x " << c.own;
        Run(c.done - c.notYet);
        EXPECT_EQ(n, 1) << c.global << " x " << c.own;
    }
}

TEST_F(SkeletonAnimTest, QueuedClipsFollowInOrder) {
    // After a one-shot clip ends; a looping one goes on.
    anim->SetAnimation(0, "win", false);
    // A delay of 0 means "when the clip before it ends", not "at once": idle waits for the full
    // 1.5 s of win.
    anim->AddAnimation(0, "idle", true, 0);
    Run(1.45);
    EXPECT_EQ(anim->CurrentClip(0), "win");
    Run(0.1);
    EXPECT_EQ(anim->CurrentClip(0), "idle");
    EXPECT_EQ(completed, std::vector<std::string>{"0:win"});

    // After a delay from the previous clip's start, cutting it short; then a chain.
    completed.clear();
    anim->SetAnimation(0, "a", false);
    anim->AddAnimation(0, "b", false, 0.6f);
    // Each delay counts from the start of the clip queued before it, so b starts at 0.6 s and idle
    // at 0.6 + 0.2 = 0.8 s, although a lasts 2.0 s and b 0.5 s.
    anim->AddAnimation(0, "idle", false, 0.2f);
    Run(0.55);
    EXPECT_EQ(anim->CurrentClip(0), "a");
    Run(0.1);
    EXPECT_EQ(anim->CurrentClip(0), "b");
    Run(0.2);  // 0.85 s: "idle" started 0.2 s after "b"
    EXPECT_EQ(anim->CurrentClip(0), "idle");
    EXPECT_TRUE(completed.empty()) << "clips cut short never complete";

    // A looping clip hands over at the end of the cycle in progress.
    anim->SetAnimation(0, "idle", true);
    Run(0.3);
    // Queued 0.3 s into a 1.0 s cycle, b has to wait for the remaining 0.7 s; the checks at 0.95 s
    // and 1.05 s lie on either side of the handover.
    anim->AddAnimation(0, "b", false, 0);
    Run(0.65);
    EXPECT_EQ(anim->CurrentClip(0), "idle");
    Run(0.1);
    EXPECT_EQ(anim->CurrentClip(0), "b");
    EXPECT_EQ(completed, std::vector<std::string>{"0:idle"});

    // On an empty track the delay counts from now.
    anim->ClearTrack(2);
    auto entry = anim->AddAnimation(2, "b", false, 0.2f);
    EXPECT_EQ(anim->CurrentClip(2), "");
    Run(0.25);
    EXPECT_EQ(anim->CurrentClip(2), "b");
    EXPECT_TRUE(entry.Valid());
    // The clip is still playing here, so this shows that clearing a track makes entries held by
    // callers invalid.
    anim->ClearTrack(2);
    EXPECT_FALSE(entry.Valid());
    EXPECT_EQ(anim->CurrentClip(2), "");
}

TEST_F(SkeletonAnimTest, ACompletionCallbackMayStartTheNextClip) {
    anim->SetAnimation(0, "win", false).OnComplete([this] { anim->SetAnimation(0, "idle", true); });
    // Of the 1.75 s, win uses 1.5 s; the 0.25 s left over puts the 1.0 s idle clip at a quarter of
    // its length.
    engine.Frame(1.75f);  // the rest of the frame goes to the new clip
    EXPECT_EQ(anim->CurrentClip(0), "idle");
    EXPECT_NEAR(anim->NormalizedTime(0), 0.25f, 1e-3f);
}

TEST_F(SkeletonAnimTest, AnUnknownClipIsAWarningAndTheCurrentClipGoesOn) {
    anim->SetAnimation(0, "idle", true);
    std::vector<std::string> logged;
    Entry bad, queued;
    {
        test::LogCapture log;
        bad = anim->SetAnimation(0, "Idel", false);
        queued = anim->AddAnimation(0, "Idel", false, 0);
        // Copied out because the capture and its lines end with this block, which also gives up
        // the log sink.
        logged = log.lines;
    }
    EXPECT_FALSE(bad.Valid());
    EXPECT_FALSE(queued.Valid());
    // An invalid entry still accepts a callback, so callers can chain without testing the entry
    // first.
    bad.OnComplete([] { FAIL() << "never runs"; });
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("unknown clip 'Idel'"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("hero"), std::string::npos) << "names the node";
    // Passing the end of the 1.0 s cycle shows that the two refused calls neither stopped nor
    // restarted idle.
    Run(1.05);
    EXPECT_EQ(anim->CurrentClip(0), "idle");
    EXPECT_EQ(completed, std::vector<std::string>{"0:idle"});
}

TEST_F(SkeletonAnimTest, ADestroyedNodeFiresNothing) {
    int fired = 0;
    anim->SetAnimation(0, "idle", true).OnComplete([&] { ++fired; });
    anim->AddCompleteListener([&](int, const std::string&) { ++fired; });
    Run(0.5);
    node->Destroy();
    // Without the destruction, the loop would have reached several cycle ends in this time.
    Run(3);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(completed.empty());

    // A callback that destroys the node stops the rest of a long frame.
    Node* other = engine.scenes.Active()->CreateNode("other");
    auto* a = other->AddComponent<SkeletonAnim>();
    a->SetClip("spin", 1);
    a->SetAnimation(0, "spin", true).OnComplete([&] {
        ++fired;
        other->Destroy();
    });
    a->AddCompleteListener([&](int, const std::string&) { ++fired; });
    engine.Frame(0.01f);
    // Five seconds hold several cycles of the 1 s clip, but the first completion destroys the
    // node: the count goes from 0 to 1, with neither the listener nor a later cycle adding to it.
    engine.Frame(5.f);
    EXPECT_EQ(fired, 1);
}

TEST_F(SkeletonAnimTest, TemplatesSetClipsAndSkin) {
    test::TempDir dir;
    test::WriteBytes(dir / "Hero.json", R"({"components": [
        {"type": "SkeletonAnim", "skin": "hero", "clips": {"idle": 1.0, "win": 1.5}}]})");
    // Both durations are refused, one for being negative and one for not being a number, yet the
    // node itself is still created.
    test::WriteBytes(dir / "Bad.json", R"({"components": [
        {"type": "SkeletonAnim", "clips": {"idle": -1, "win": "long"}}]})");
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    Resources res({dir.path}, registry);

    Node* hero = res.Instantiate("Hero", nullptr);
    ASSERT_NE(hero, nullptr) << res.LastError();
    auto* a = hero->GetComponent<SkeletonAnim>();
    ASSERT_NE(a, nullptr);
    // With no clip playing the sprite name is the skin alone; a playing clip is added after a
    // slash.
    EXPECT_EQ(a->SpriteName(), "hero");
    a->SetAnimation(0, "win", false);
    EXPECT_EQ(a->SpriteName(), "hero/win");

    // The error count runs on across tests, so only the difference from here means anything.
    int errors = LoggedErrorCount();
    Node* bad = res.Instantiate("Bad", nullptr);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(LoggedErrorCount(), errors + 2) << "each clip without a positive duration";
    EXPECT_FALSE(bad->GetComponent<SkeletonAnim>()->HasClip("idle"));
}
