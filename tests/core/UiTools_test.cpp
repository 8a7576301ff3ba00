/*
 * Runs the shared UI helpers against a live engine and compares what they leave on nodes, labels
 * and groups at known moments. Counting routines are started on a host node and recorded frame by
 * frame, while pops and fades are stepped in whole frames of 1/60 s and sampled. Overlays are
 * looked up as children of the upper UI root, in the order they were opened. The date helpers come
 * last, with the week settings of the engine's calendar changed for each case.
 */
#include "core/UiTools.h"

#include <gtest/gtest.h>

#include <functional>

#include "ScreenTest.h"
#include "core/GuideTip.h"
#include "core/ShowTextCtrl.h"
#include "engine/ui/CanvasGroup.h"

namespace core::test {
namespace {

struct UiToolsTest : ScreenTest {
    engine::Node* host = nullptr;
    engine::Text* label = nullptr;

    UiToolsTest() {
        host = GameGlobals::UIRoot->CreateChild("host");
        label = host->AddComponent<engine::Text>();
    }

    // The label's text after each frame, until the routine is done and `extra` frames more.
    std::vector<std::string> Labels(engine::Routine r, int extra = 0, float frame = kFrame) {
        auto task = engine.scheduler.Start(host, std::move(r));
        std::vector<std::string> seen;
        // The cap of 2000 frames ends the loop for a routine that never finishes. `extra` is only
        // counted down once the task is inactive, because || skips its right side before that.
        for (int i = 0; i < 2000 && (task.Active() || extra-- > 0); ++i) {
            engine.Frame(frame);
            seen.push_back(label->text);
        }
        return seen;
    }
    static std::vector<std::string> Numbers(int from, int to, int step) {
        std::vector<std::string> v;
        for (int n = from; n <= to; n += step)
            v.push_back(std::to_string(n));
        return v;
    }
};

TEST_F(UiToolsTest, CountUpStepsOncePerFrameAndEndsOnTheTarget) {
    struct Case {
        int start, end;
        std::vector<std::string> labels;  // after each frame
    };
    // Started between frames, the routine's first wait ends with the next frame.
    auto upTo10 = Numbers(1, 10, 1);
    // The tenth step already reads 10, and the end value is then written in a frame of its own, so
    // "10" is seen twice.
    upTo10.push_back("10");
    auto upTo120 = Numbers(2, 100, 2);  // 50 steps of 2: the truncated rest comes at the end
    upTo120.push_back("120");
    // With the target below or equal to the start there is nothing to step through: the target
    // appears after a single frame.
    for (const Case& c :
         {Case{0, 10, upTo10}, Case{0, 120, upTo120}, Case{10, 5, {"5"}}, Case{7, 7, {"7"}}}) {
        label->text.clear();
        EXPECT_EQ(Labels(UiTools::CountUp(label, "{0}", c.start, c.end)), c.labels)
            << c.start << " to " << c.end;
    }
}

TEST_F(UiToolsTest, CountUpTextTakesEightTenthsOfASecond) {
    std::vector<std::string> seen = Labels(UiTools::CountUpText(label, "x{0}", 3, 7));
    ASSERT_EQ(seen.size(), 48u) << "0.8 s of frames";
    // A step every 0.2 s (12 frames), the last one at 0.8 s together with the end value.
    EXPECT_EQ(seen[10], "");
    // seen[i] is the label after frame i + 1, so index 11 is the 12th frame, at 0.2 s. From 3 to 7
    // there are four steps, 0.8 / 4 = 0.2 s each.
    EXPECT_EQ(seen[11], "x4");
    EXPECT_EQ(seen[23], "x5");
    EXPECT_EQ(seen[35], "x6");
    EXPECT_EQ(seen[47], "x7");
}

TEST_F(UiToolsTest, CountUpTextOfALargeAmountEndsOnTimeAtAnyFrameRate) {
    // One step per frame would need 100000 frames, so the count has to follow the time: about 48
    // frames at 1/60 s and 16 at 1/20 s.
    for (float frame : {1.f / 60, 1.f / 20}) {
        label->text.clear();
        std::vector<std::string> seen =
            Labels(UiTools::CountUpText(label, "{0}", 0, 100000), 0, frame);
        EXPECT_NEAR(seen.size() * frame, 0.8, frame + 1e-4) << "frames of " << frame;
        EXPECT_EQ(seen.back(), "100000");
        // Midway the count stands at about its share of the time.
        int mid = std::stoi(seen[seen.size() / 2 - 1]);
        // At 1/20 s, seen[7] is the 8th of 16 frames, 0.4 s in. The tolerance is the amount one
        // frame covers, 100000 * 0.05 / 0.8 = 6250, plus 1 for truncation.
        EXPECT_NEAR(mid, 50000, 100000 * frame / 0.8 + 1) << "frames of " << frame;
    }
}

TEST_F(UiToolsTest, CountUpsStopWithTheirLabel) {
    // The routine runs on the host, which stays alive, so it has to notice by itself that its
    // label is gone. Ten steps in 0.8 s leave it unfinished at 0.2 s.
    auto task = engine.scheduler.Start(host, UiTools::CountUpText(label, "{0}", 0, 10));
    Play(0.2);
    label->Destroy();
    Play(1);
    EXPECT_FALSE(task.Active());
}

TEST_F(UiToolsTest, PopInsReachTheirScalesOnTime) {
    using engine::Vec3;
    // `at` is in seconds from the start of the animation, delay included, not from the previous
    // check.
    struct Check {
        double at;
        Vec3 scale;
    };
    struct Case {
        const char* name;
        std::function<void(engine::Node*)> start;
        std::vector<Check> checks;
    };
    // The middle checks catch the overshoot, which is relative to the final scale: 0.8 * 1.1 =
    // 0.88, reached 0.2 s after the 0.5 s delay. It touches x and y only; z is 1 at that moment
    // and takes the final scale at the end.
    const std::vector<Case> cases = {
        {"PopIn 0.8 after 0.5",
         [](engine::Node* n) { UiTools::PopIn(n, 0.5f, 0.8f); },
         {{0, {0, 0, 1}}, {0.5, {0, 0, 1}}, {0.7, {0.88f, 0.88f, 1}}, {0.9, Vec3::All(0.8f)}}},
        {"PopInDelayed 1 after 0.2",
         [](engine::Node* n) { UiTools::PopInDelayed(n, 0.2f, 1); },
         {{0.2, {0, 0, 1}}, {0.35, {1.04f, 1.04f, 1}}, {0.5, Vec3::One()}}},
        {"PopInAfter 0.3",
         [](engine::Node* n) { UiTools::PopInAfter(n, 0.3f); },
         {{0.3, {0, 0, 1}}, {0.4, Vec3::One()}}},
        {"PopOut after 0.1",
         [](engine::Node* n) { UiTools::PopOut(n, 0.1f); },
         {{0.1, Vec3::One()}, {0.3, {1.1f, 1.1f, 1}}, {0.5, {0, 0, 1}}}},
        {"PopInScaled 0.5 to 1",
         [](engine::Node* n) { UiTools::PopInScaled(n, 0.5f, 1, 0.4f); },
         {{0, Vec3::All(0.5f)}, {0.4, Vec3::One()}}},
    };
    for (const Case& c : cases) {
        engine::Node* n = host->CreateChild(c.name);
        // Starting inactive shows that the pop-ins switch their node on themselves, before any
        // frame; PopOut is exempt from that check.
        n->SetActive(false);
        c.start(n);
        EXPECT_TRUE(n->ActiveSelf() || std::string(c.name).starts_with("PopOut")) << c.name;
        double now = 0;
        for (const Check& k : c.checks) {
            // Only the time since the last check is played. A check at 0 plays no frame and so
            // sees the scale set by the call itself.
            Play(k.at - now);
            now = k.at;
            EXPECT_NEAR(n->localScale.x, k.scale.x, 1e-3) << c.name << " at " << k.at;
            EXPECT_NEAR(n->localScale.y, k.scale.y, 1e-3) << c.name << " at " << k.at;
            EXPECT_NEAR(n->localScale.z, k.scale.z, 1e-3) << c.name << " at " << k.at;
        }
        n->Destroy();
    }
}

TEST_F(UiToolsTest, PopInScaledOvershootsItsTargetOnTheWay) {
    engine::Node* n = host->CreateChild("n");
    UiTools::PopInScaled(n, 0, 1, 1);
    float peak = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // The curve is sampled once per frame, so its true peak may fall between two samples; the
        // tolerance below covers that.
        peak = std::max(peak, n->localScale.x);
    }
    // A back-out curve of overshoot 0.9 peaks 3 % above its end; the usual 1.70158, 10 %.
    EXPECT_NEAR(peak, 1.03f, 0.005f);
    EXPECT_FLOAT_EQ(n->localScale.x, 1);
}

TEST_F(UiToolsTest, SetScaleDeepCompoundsThroughTheTree) {
    engine::Node* leaf = host->CreateChild("a")->CreateChild("b");
    UiTools::SetScaleDeep(host, 0.5f);
    EXPECT_FLOAT_EQ(host->localScale.x, 0.5f);
    EXPECT_FLOAT_EQ(leaf->localScale.z, 0.5f);
    // Host, "a" and "b" each get 0.5, so the leaf ends at 0.5 * 0.5 * 0.5 = 0.125 of the root's
    // scale.
    EXPECT_NEAR(leaf->LossyScale().x, 0.125f * GameGlobals::UIRoot->LossyScale().x, 1e-6);
}

TEST_F(UiToolsTest, FadeCanvasJumpsHoldsFadesAndThenCompletes) {
    auto* group = host->AddComponent<engine::CanvasGroup>();
    // Neither end of the fade is 0.5, so the alpha of 1 right after the call proves the jump to
    // the start value.
    group->alpha = 0.5f;
    bool done = false;
    UiTools::FadeCanvas(group, 1, 0, 0.3f, 0.1f, [&] { done = true; });
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Play(0.1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // 0.35 s in, the 0.1 s hold is over and 0.25 s of the 0.3 s fade have passed, so the alpha is
    // still above 0 and the callback must wait.
    Play(0.25);
    EXPECT_GT(group->alpha, 0);
    EXPECT_FALSE(done);
    Play(0.05);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_TRUE(done);
}

TEST_F(UiToolsTest, OverlaysOpenUnderTheUpperRootAfterTheButtonSound) {
    WriteClips({"button"});
    UiTools::ShowToast("Not enough coins");
    ASSERT_EQ(GameGlobals::UIRoot2->ChildCount(), 1u);
    engine::Node* toast = GameGlobals::UIRoot2->Child(0);
    EXPECT_EQ(toast->Name(), "GuidePanel");
    EXPECT_EQ(toast->GetComponent<GuideTip>()->detailText->text, "Not enough coins");
    EXPECT_EQ(Played("button"), 1);
    EXPECT_EQ(audio->vibrations.size(), 1u);

    Play(0.2);
    UiTools::ShowTip("Detail");
    engine::Node* tip = GameGlobals::UIRoot2->Child(1);
    EXPECT_EQ(tip->GetComponent<ShowTextCtrl>()->detailText->text, "Detail");
    EXPECT_EQ(tip->localPosition, (engine::Vec3{0, -50, 0}));

    engine::Node* spinner = UiTools::ShowVideoLoading();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->Parent(), GameGlobals::UIRoot2.Get());

    // The toast removes itself; the spinner waits for its caller.
    engine::NodeRef toastRef(toast);
    Play(2.1);
    EXPECT_FALSE(toastRef);
    EXPECT_EQ(spinner->Parent(), GameGlobals::UIRoot2.Get());
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(UiToolsTest, ATapClosesTheToast) {
    UiTools::ShowToast("tap me");
    engine::NodeRef toast(GameGlobals::UIRoot2->Child(0));
    Frames(1);
    // The test above still finds its toast after 0.2 s, so one gone within two frames was closed
    // by the tap and not by its own timer.
    ASSERT_TRUE(engine.events.ClickNode(toast.Get()));
    Frames(1);
    EXPECT_FALSE(toast);
}

TEST_F(UiToolsTest, DaysBetweenCountsCalendarDays) {
    auto at = [](int day, int hour, int minute) {
        return Date::FromLocal({2026, 3, day, hour, minute, 0});
    };
    // Ten minutes apart but across midnight, which counts as one day. The result is the first date
    // minus the second, hence the -7 below.
    EXPECT_EQ(UiTools::DaysBetween(at(10, 0, 5), at(9, 23, 55)), 1);
    EXPECT_EQ(UiTools::DaysBetween(at(10, 23, 55), at(10, 0, 5)), 0);
    EXPECT_EQ(UiTools::DaysBetween(at(3, 12, 0), at(10, 12, 0)), -7);
    // The day count is logged as well; of the three calls only the first gives 1.
    EXPECT_EQ(Count(" allDate.Days 1"), 1);
}

// The weekly features reset when this number changes, so it must change where the device's
// locale starts its week: Monday in Germany, Sunday in the United States.
TEST_F(UiToolsTest, WeekOfYearFollowsTheLocalesFirstDayAndFirstWeek) {
    struct Case {
        const char* locale;
        engine::DateTime date;
        int week;
    };
    // Germany's first week needs at least four days in the new year. Friday 1 January 2027 leaves
    // three, so it still belongs to week 53, while in the United States the week holding 1 January
    // is week 1.
    const Case cases[] = {
        {"de_DE.UTF-8", {2026, 3, 8, 23, 0, 0}, 10},  // a Sunday ends the week
        {"de_DE.UTF-8", {2026, 3, 9, 0, 30, 0}, 11},
        {"de_DE.UTF-8", {2027, 1, 1, 12, 0, 0}, 53},  // a Friday: the old year's last week
        {"de_DE.UTF-8", {2027, 1, 4, 12, 0, 0}, 1},
        {"en_US.UTF-8", {2026, 3, 7, 12, 0, 0}, 10},
        {"en_US.UTF-8", {2026, 3, 8, 0, 30, 0}, 11},  // a Sunday starts the week
        {"en_US.UTF-8", {2026, 3, 9, 12, 0, 0}, 11},
        {"en_US.UTF-8", {2027, 1, 1, 12, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        engine.calendar.SetWeekSettings(engine::WeekSettingsOfLocale(c.locale));
        EXPECT_EQ(UiTools::WeekOfYear(Date::FromLocal(c.date)), c.week)
            << c.locale << " " << c.date.ToString();
    }
}

}  // namespace
}  // namespace core::test
