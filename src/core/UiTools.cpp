/*
 * Builds the scale and fade tweens, count-ups, overlays and calendar keys that screens share. The
 * delayed pop-ins run through one helper and differ only in peak and timing; the overlays run
 * through another that plays the button sound before creating the node. The count-ups are
 * coroutines that give up control between steps, so they check the label again after waiting and
 * stop quietly when it is gone. The calendar functions turn the instant into local time first, so
 * their results change with the local date.
 */
#include "core/UiTools.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/GameServices.h"
#include "core/GuideTip.h"
#include "core/ShowTextCtrl.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace core {

namespace tw = engine::tween;
using engine::Vec3;

namespace {

Vec3 Flat(float s) {
    return {s, s, 1};
}

// Activates, shrinks to nothing and grows after the delay through `peak` to `rest`.
engine::Sequence Grow(engine::Node* obj, float delay, Vec3 peak, float peakTime, Vec3 rest,
                      float restTime) {
    obj->SetActive(true);
    obj->localScale = Flat(0);
    auto seq = tw::NewSequence(obj);
    seq.AppendInterval(delay);
    // A peak time of zero leaves this leg out and the peak unused, which is how PopInAfter grows
    // in a single leg.
    if (peakTime > 0) seq.Append(tw::Scale(obj, peak, peakTime));
    seq.Append(tw::Scale(obj, rest, restTime));
    return seq;
}

void SetLabel(engine::Text& label, const std::string& format, int n) {
    label.text = UiTools::FormatNumber(format, n);
}

// The sound plays even when no node could be made. The toast and the tip check for null;
// ShowVideoLoading hands it on to its caller.
engine::Node* Overlay(const std::string& path) {
    AudioManager::Instance().PlaySoundAndVibrate("button");
    return engine::Engine::Current().Resources().Instantiate(path, GameGlobals::UIRoot2.Get());
}

}  // namespace

engine::Sequence UiTools::PopIn(engine::Node* obj, float delay, float s) {
    return Grow(obj, delay, Flat(1.1f * s), 0.2f, Vec3::All(s), 0.2f);
}

engine::Sequence UiTools::PopInDelayed(engine::Node* obj, float delay, float s) {
    return Grow(obj, delay, Flat(1.04f * s), 0.15f, Vec3::All(s), 0.15f);
}

engine::Sequence UiTools::PopInAfter(engine::Node* obj, float delay) {
    return Grow(obj, delay, {}, 0, Vec3::One(), 0.1f);
}

engine::Tween UiTools::PopInScaled(engine::Node* obj, float from, float to, float duration) {
    obj->SetActive(true);
    obj->localScale = Vec3::All(from);
    return tw::Scale(obj, to, duration).SetEase(engine::Ease::OutBack, kPopInOvershoot);
}

engine::Sequence UiTools::PopOut(engine::Node* obj, float delay) {
    auto seq = tw::NewSequence(obj);
    seq.AppendInterval(delay)
        .Append(tw::Scale(obj, Flat(1.1f), 0.2f))
        .Append(tw::Scale(obj, Flat(0), 0.2f));
    return seq;
}

// With 0.5 a child ends up at 0.25 and a grandchild at 0.125 of full size, since each level
// multiplies its parent's scale.
void UiTools::SetScaleDeep(engine::Node* node, float s) {
    node->localScale = Vec3::All(s);
    for (size_t i = 0; i < node->ChildCount(); ++i)
        SetScaleDeep(node->Child(i), s);
}

engine::Sequence UiTools::FadeCanvas(engine::CanvasGroup* group, float from, float to,
                                     float duration, float delay,
                                     std::function<void()> onComplete) {
    group->alpha = from;
    auto seq = tw::NewSequence(group);
    seq.AppendInterval(delay).Append(tw::Fade(group, to, duration));
    if (onComplete) seq.OnComplete(std::move(onComplete));
    return seq;
}

std::string UiTools::FormatNumber(const std::string& format, int n) {
    static const std::string kSlot = "{0}";
    std::string out = format;
    const std::string value = std::to_string(n);
    // The search resumes behind the digits just written, so every slot is filled once: "x{0}" with
    // 250 becomes "x250".
    for (size_t at = out.find(kSlot); at != std::string::npos;
         at = out.find(kSlot, at + value.size()))
        out.replace(at, kSlot.size(), value);
    return out;
}

engine::Routine UiTools::CountUp(engine::Ref<engine::Text> label, std::string format, int start,
                                 int end) {
    co_await engine::WaitFrame{};
    const int d = end - start;
    const int steps = d >= kCountUpSteps ? kCountUpSteps : std::max(d, 0);
    // From 100 to 275, d is 175 and the step is 175 / 50 = 3, so the loop ends at 250 and the
    // final SetLabel jumps to 275. From 100 to 130 it takes 30 steps of 1. When end is not above
    // start there are no steps and only the end value is written.
    const int step = d >= kCountUpSteps ? d / kCountUpSteps : 1;
    for (int i = 0; i < steps; ++i) {
        if (!label) co_return;
        start += step;
        SetLabel(*label, format, start);
        co_await engine::WaitFrame{};
    }
    if (!label) co_return;
    // Two tweens from the same frame: the later one decides, so the label settles at 1.
    tw::Scale(&label->node(), 1.1f, 0.1f);
    tw::Scale(&label->node(), 1.f, 0.1f);
    SetLabel(*label, format, end);
}

engine::Routine UiTools::CountUpText(engine::Ref<engine::Text> label, std::string format, int start,
                                     int end) {
    const int count = end - start;
    // Also keeps the interval from being divided by zero; with nothing to count up, the end value
    // is set at once.
    if (count > 0) {
        // Steps are due by the clock, not by the frame: when a frame is longer than a step,
        // the steps it passed are shown together, so the count ends on time.
        engine::Time& time = engine::Engine::Current().time;
        const double interval = kCountUpTextSeconds / count;
        const double t0 = time.Now();
        int shown = 0;
        while (shown < count) {
            // The wait is measured from t0, so a late wake-up shortens the next wait instead of
            // adding to the total time.
            co_await engine::Wait{interval * (shown + 1) - (time.Now() - t0)};
            if (!label) co_return;
            // Going from 0 to 40 gives an interval of 0.02 s; waking at 0.07 s makes 3 steps due.
            // The small addend keeps a wake-up right on a step from being rounded down to the step
            // before. The clamp moves on by at least one step per pass, so the loop ends, and it
            // never goes past count.
            int due = static_cast<int>(std::floor((time.Now() - t0) / interval + 1e-6));
            shown = std::clamp(due, shown + 1, count);
            SetLabel(*label, format, start + shown);
        }
    }
    if (label) SetLabel(*label, format, end);
}

void UiTools::ShowToast(const std::string& text) {
    engine::Node* panel = Overlay("guide/GuidePanel");
    if (!panel) return;
    if (auto* tip = panel->GetComponent<GuideTip>()) tip->SetText(text);
}

void UiTools::ShowTip(const std::string& text) {
    engine::Node* tip = Overlay("guide/ShowText");
    if (!tip) return;
    if (auto* ctrl = tip->GetComponent<ShowTextCtrl>()) ctrl->SetText(text);
    tip->localPosition = {0, -50, 0};
}

engine::Node* UiTools::ShowVideoLoading() {
    return Overlay("guide/VideoLoad");
}

int UiTools::WeekOfYear(Date date) {
    return GameServices::Calendar().WeekOfYear(date.ToLocal());
}

int UiTools::DaysBetween(Date a, Date b) {
    int days = engine::Calendar::DaysBetween(a.ToLocal(), b.ToLocal());
    GameLog::Log(" allDate.Days " + std::to_string(days));
    return days;
}

int UiTools::WeekKey(Date date) {
    const engine::DateTime d = date.ToLocal();
    const int week = GameServices::Calendar().WeekOfYear(d);
    int year = d.year;
    // With weeks from Monday and the four-day rule, 31 December 2024 lies in week 1 and keys as
    // 202501, while 1 January 2021 lies in week 53 and keys as 202053. Without these two
    // corrections the key would change at New Year in the middle of a week.
    if (week == 1 && d.month == 12) ++year;
    if (week > 50 && d.month == 1) --year;
    return year * 100 + week;
}

int UiTools::DayKey(Date date) {
    const engine::DateTime d = date.ToLocal();
    engine::DateTime first = d;
    first.month = 1;
    first.day = 1;
    // The 1 is added because 1 January is day 1, not 0: 1 March 2024 is 60 days after it and keys
    // as 2024061.
    return d.year * 1000 + engine::Calendar::DaysBetween(d, first) + 1;
}

}  // namespace core
