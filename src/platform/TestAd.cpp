/*
 * Shows an ad once as an overlay and reports its outcome through the events and the reward
 * callback. Show spends the ad's single use, instantiates the overlay and hands its view a
 * callback that leads to Finish; a show that cannot start goes through Fail, which reports on the
 * next frame. Both callbacks hold the ad weakly, so it must be owned by a shared_ptr, and one
 * dropped in the meantime reports nothing.
 */
#include "platform/TestAd.h"

#include "engine/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/TestAdView.h"

namespace platform {

namespace {

// The persistent scene's canvas the overlays go under, as large as the screen's canvas.
engine::Node* Canvas() {
    engine::Engine& e = engine::Engine::Current();
    engine::Scene& keep = e.scenes.Persistent();
    engine::Node* canvas = keep.Find(TestAd::kCanvas);
    if (!canvas) canvas = keep.CreateNode(TestAd::kCanvas);
    canvas->size = e.screen.CanvasSize();
    return canvas;
}

}  // namespace

TestAd::TestAd(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

void TestAd::Show(std::function<void()> onReward) {
    if (!CanShow()) {
        Fail("test ad: already shown");
        return;
    }
    // Set before the attempt, so a show that fails also uses the ad up and CanShow stays false.
    shown_ = true;
    onReward_ = std::move(onReward);
    if (PlatformSettings::Flag("test_ad_show_fails")) {
        Fail("test ad: the show failed");
        return;
    }
    engine::Engine& e = engine::Engine::Current();
    engine::Node* overlay = e.Resources().Instantiate(kTemplate, Canvas());
    auto* view = overlay ? overlay->GetComponent<TestAdView>() : nullptr;
    if (!view) {
        if (overlay) overlay->Destroy();
        Fail(std::string("test ad: no ") + kTemplate + " with a TestAdView");
        return;
    }
    overlay_ = overlay;
    double seconds = PlatformSettings::Number("test_ad_countdown", 5, 1, 60);
    std::weak_ptr<TestAd> self = weak_from_this();
    view->Begin(seconds, format_ == AdFormat::Rewarded, [self](bool completed) {
        if (auto ad = self.lock()) ad->Finish(completed);
    });
    // Called through a copy, since a handler that destroys the ad clears events_ while the
    // function runs.
    auto opened = events_.opened;
    if (opened) opened();
}

void TestAd::Fail(const std::string& error) {
    std::weak_ptr<TestAd> self = weak_from_this();
    engine::Engine::Current().scheduler.NextFrame(nullptr, [self, error] {
        auto ad = self.lock();
        if (!ad || ad->destroyed_) return;
        auto failed = ad->events_.showFailed;
        if (failed) failed(error);
    });
}

void TestAd::Finish(bool completed) {
    if (destroyed_) return;
    // The view destroys its own node before it reports, so only the reference is dropped here.
    overlay_ = nullptr;
    // Copies: a handler may destroy this ad, and its events with it.
    auto keep = shared_from_this();
    auto reward = onReward_;
    auto closed = events_.closed;
    // The reward comes before closed; if its handler destroys the ad, closed is not called,
    // although the copy still holds it.
    if (completed && format_ == AdFormat::Rewarded && reward) reward();
    if (closed && !destroyed_) closed();
}

void TestAd::Destroy() {
    destroyed_ = true;
    events_ = {};
    onReward_ = nullptr;
    if (overlay_) overlay_->Destroy();
    overlay_ = nullptr;
}

}  // namespace platform
