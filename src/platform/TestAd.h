#pragma once
// An ad of the test network: shown as the full-screen overlay "UI/ads/TestAd" in the
// persistent scene, over every screen, for "test_ad_countdown" seconds of unscaled time. A
// rewarded ad earns its reward when the countdown ends; the overlay's close button ends any
// ad early, without a reward. With "test_ad_show_fails" set, a show fails on the next frame.

#include <memory>
#include <string>

#include "engine/Node.h"
#include "platform/AdNetwork.h"

namespace platform {

class TestAd final : public LoadedAd, public std::enable_shared_from_this<TestAd> {
public:
    static constexpr const char* kTemplate = "UI/ads/TestAd";
    static constexpr const char* kCanvas = "TestAdCanvas";

    TestAd(AdFormat format, std::string unitId);

    bool CanShow() const override { return !shown_ && !destroyed_; }
    void SetEvents(AdEvents events) override { events_ = std::move(events); }
    void Show(std::function<void()> onReward) override;
    void Destroy() override;

    const std::string& UnitId() const { return unitId_; }

private:
    void Fail(const std::string& error);
    void Finish(bool completed);

    AdFormat format_;
    std::string unitId_;
    AdEvents events_;
    std::function<void()> onReward_;
    engine::NodeRef overlay_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace platform
