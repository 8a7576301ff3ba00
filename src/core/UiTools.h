#pragma once
// Small shared operations of the screens and the level: pop-in and pop-out scale animations,
// a canvas fade with a completion step, two count-ups for labels, three short-lived overlays
// (toast, tip, video-loading spinner) and two calendar functions. Nothing here keeps state;
// the animations are tweens that die with their object, and the count-ups are routines the
// caller starts on one of its own objects:
//
//   scheduler.Start(this, UiTools::CountUp(m_coinText, "{0}", 100, 250));
//
// Scales are local scales; (s, s, 1) keeps z at 1, a single number sets all three axes.

#include <functional>
#include <string>

#include "core/Date.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace core {

class UiTools {
public:
    UiTools() = delete;

    // Each activates the object, sets it to zero size (z kept at 1) and grows it after the
    // delay: to 1.1 s then s in 0.2 s each; to 1.04 s then s in 0.15 s each; to 1 in 0.1 s.
    static engine::Sequence PopIn(engine::Node* obj, float delay, float s);
    static engine::Sequence PopInDelayed(engine::Node* obj, float delay, float s);
    static engine::Sequence PopInAfter(engine::Node* obj, float delay);
    // Activates, sets `from` and grows to `to` with a back-out curve of overshoot 0.9.
    static engine::Tween PopInScaled(engine::Node* obj, float from, float to, float duration);
    // After the delay: to 1.1 then to zero in 0.2 s each. The object stays active.
    static engine::Sequence PopOut(engine::Node* obj, float delay);
    // The scale on the node and on every descendant, so nested sizes compound.
    static void SetScaleDeep(engine::Node* node, float s);

    static constexpr float kPopInOvershoot = 0.9f;

    // Alpha := from now; after the delay fades to `to` over `duration`, then onComplete.
    static engine::Sequence FadeCanvas(engine::CanvasGroup* group, float from, float to,
                                       float duration, float delay,
                                       std::function<void()> onComplete = {});

    // `format` takes the number at "{0}" ("{0}", "x{0}").
    // One step per frame: by 1 up to 49 steps, else 50 equal steps (truncated), then the end
    // value with a scale pulse.
    static engine::Routine CountUp(engine::Ref<engine::Text> label, std::string format, int start,
                                   int end);
    // By one over 0.8 s in total, however large the difference.
    static engine::Routine CountUpText(engine::Ref<engine::Text> label, std::string format,
                                       int start, int end);
    static constexpr int kCountUpSteps = 50;
    static constexpr double kCountUpTextSeconds = 0.8;
    static std::string FormatNumber(const std::string& format, int n);

    // Overlays under GameGlobals::UIRoot2, each after the button sound with vibration: the
    // toast "guide/GuidePanel" (it removes itself), the tip "guide/ShowText" at (0, -50) and
    // the spinner "guide/VideoLoad", which the caller destroys.
    static void ShowToast(const std::string& text);
    static void ShowTip(const std::string& text);
    static engine::Node* ShowVideoLoading();

    // The week number under the device locale's first day and first-week rule, as the
    // engine's calendar holds them.
    static int WeekOfYear(Date date);
    // Whole days from b's calendar date to a's; negative when a is earlier.
    static int DaysBetween(Date a, Date b);
    // Calendar keys that carry their year, for features that store "the week (or day) of the
    // last reset": a plain week or day number repeats a year later and would skip the reset.
    // year * 100 + week, the year being the one the week belongs to (31 December in next
    // year's week 1 keys as next year's); year * 1000 + day of the year (1 to 366).
    static int WeekKey(Date date);
    static int DayKey(Date date);
};

}  // namespace core
