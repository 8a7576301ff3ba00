#pragma once
// An advertising SDK the test answers by hand: loads wait until the test fills or fails
// them, and its ads report what the test says the player did.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"

namespace platform::test {

struct FakeAd final : LoadedAd {
    std::string unit;
    AdEvents events;
    std::function<void()> reward;
    bool shown = false, destroyed = false;

    bool CanShow() const override { return !shown && !destroyed; }
    void SetEvents(AdEvents e) override { events = std::move(e); }
    void Show(std::function<void()> onReward) override {
        shown = true;
        reward = std::move(onReward);
    }
    void Destroy() override { destroyed = true; }

    void Earn() {
        auto r = reward;
        if (r) r();
    }
    void Close() {
        auto c = events.closed;
        if (c) c();
    }
};

struct FakeAds final : AdNetwork {
    struct Request {
        AdFormat format;
        std::string unit;
        LoadDone done;
    };
    std::vector<std::string> consents;
    std::function<void()> started;
    std::deque<Request> pending;
    // Unit ids asked for, in order.
    std::vector<std::string> asked;

    void SetConsent(const std::string& n, const std::string& k, const std::string& v) override {
        consents.push_back(n + "." + k + "=" + v);
    }
    void Initialize(std::function<void()> done) override { started = std::move(done); }
    void Load(AdFormat format, const std::string& unit, LoadDone done) override {
        asked.push_back(unit);
        pending.push_back({format, unit, std::move(done)});
    }

    bool Pending(AdFormat format) const {
        for (const auto& l : pending)
            if (l.format == format) return true;
        return false;
    }
    // Answers the oldest load of that format: an ad when `fill`, else a failure.
    std::shared_ptr<FakeAd> Answer(AdFormat format, bool fill) {
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (it->format != format) continue;
            Request load = std::move(*it);
            pending.erase(it);
            std::shared_ptr<FakeAd> ad;
            if (fill) {
                ad = std::make_shared<FakeAd>();
                ad->unit = load.unit;
                load.done(ad, "");
            } else {
                load.done(nullptr, "no fill");
            }
            return ad;
        }
        return nullptr;
    }
    // Fails loads of that format until none waits; the units tried, in order.
    std::vector<std::string> FailAll(AdFormat format) {
        std::vector<std::string> tried;
        while (Pending(format)) {
            for (const auto& l : pending)
                if (l.format == format) {
                    tried.push_back(l.unit);
                    break;
                }
            Answer(format, false);
        }
        return tried;
    }
};

}  // namespace platform::test
