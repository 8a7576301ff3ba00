/*
 * Runs the countdown overlay of a test ad. Begin starts two timers, one that lowers the shown
 * number and one that ends the ad; the end timer and the close button both lead to End, which lets
 * only the first through.
 */
#include "platform/TestAdView.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Node.h"

namespace platform {

void TestAdView::Fields(engine::FieldBinder& b) {
    b("m_title", m_title);
    b("m_countText", m_countText);
    b("m_closeBtn", m_closeBtn);
}

void TestAdView::Awake() {
    if (m_closeBtn) m_closeBtn->onClick.AddListener([this] { End(false); });
}

void TestAdView::Begin(double seconds, bool rewarded, std::function<void(bool)> finished) {
    finished_ = std::move(finished);
    // Rounded up, so 4.2 seconds start the label at 5.
    left_ = static_cast<int>(std::ceil(seconds));
    if (m_title) m_title->text = rewarded ? "Test video ad" : "Test ad";
    if (m_countText) m_countText->text = std::to_string(left_);
    auto& scheduler = engine::Engine::Current().scheduler;
    constexpr auto kUnscaled = engine::Scheduler::Clock::Unscaled;
    scheduler.Every(
        this, 1, [this] { Tick(); }, 1, kUnscaled);
    scheduler.After(
        this, seconds, [this] { End(true); }, kUnscaled);
}

void TestAdView::Tick() {
    // The label stays at 1 until End, so it never shows 0.
    if (left_ > 1) --left_;
    if (m_countText) m_countText->text = std::to_string(left_);
}

void TestAdView::End(bool completed) {
    if (ended_) return;
    ended_ = true;
    engine::Engine::Current().scheduler.CancelAll(this);
    node().Destroy();
    // Moved to a local, so the callback does not run from a member of a component whose node is
    // destroyed.
    auto finished = std::move(finished_);
    if (finished) finished(completed);
}

}  // namespace platform
