/*
 * Loads, holds and shows one rewarded ad at a time. LoadAd requests the current unit and OnLoaded
 * takes the answer: a filled ad is kept and wired to its events, a failure moves on through
 * RequestNextAd to the next unit or to the timed retry. When a show ends, the unit goes back to
 * the start of the waterfall and the caller's callback runs; the next load has to be asked for
 * from outside. The skip counters are static, so a failure met by one loader changes where the
 * others start.
 */
#include "platform/RewardAdInstance.h"

#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "platform/AdUnitIds.h"
#include "platform/AnalyticsService.h"
#include "platform/PlatformSdks.h"

namespace platform {

namespace {

// Positions in AdUnitIds::RewardedUnits() and in AdFlags. RequestNextAd steps through them by
// adding one, so they must stay consecutive, with kLow last.
constexpr int kHigh = 0;
constexpr int kMiddle = 1;
constexpr int kLow = 2;

}  // namespace

// Each call with skips left uses one up, so an extra call shortens the back-off. With
// HighTierSkips at 2, this call picks the middle unit and leaves 1.
void RewardAdInstance::ResetUnit() {
    if (HighTierSkips > 0) {
        core::GameLog::Error("激励视频 高价值不加载：" + displayName + " " +
                             std::to_string(HighTierSkips));
        HighTierSkips -= 1;
        unitIndex = kMiddle;
    } else {
        unitIndex = kHigh;
    }
    unitId = AdUnitIds::RewardedUnits()[unitIndex];
}

void RewardAdInstance::DropAd() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
}

void RewardAdInstance::LoadAd(const std::string& scene) {
    // One request at a time per loader; a second call during a load is ignored.
    if (loading_) return;
    DropAd();
    core::GameLog::Log("激励广告开始加载..." + displayName + "单元:" + std::to_string(unitIndex));
    // Set before the request, so that an answer given from within Load() finds the flag set and
    // can clear it.
    loading_ = true;
    loaded_ = false;
    core::GameGlobals::RewardAdUnitIndex = unitIndex;
    engine::Ref<RewardAdInstance> self(this);
    PlatformSdks::Ads().Load(AdFormat::Rewarded, unitId,
                             [self, scene](std::shared_ptr<LoadedAd> ad, const std::string& error) {
                                 // The answer may come after the loader is gone; the ad then has
                                 // no holder and is destroyed here.
                                 if (self)
                                     self->OnLoaded(scene, std::move(ad), error);
                                 else if (ad)
                                     ad->Destroy();
                             });
}

void RewardAdInstance::OnLoaded(const std::string& scene, std::shared_ptr<LoadedAd> ad,
                                const std::string& error) {
    core::SingleData& single = core::SaveManager::Instance().GetSingleData();
    if (!ad || !error.empty()) {
        if (ad) ad->Destroy();
        rewardedAd.reset();
        loading_ = false;
        loaded_ = false;
        core::GameLog::Error("激励视频加载失败：" + displayName +
                             "单元:" + std::to_string(unitIndex));
        if (unitIndex == kMiddle) single.reward_mediumads_fail += 1;
        if (unitIndex == kHigh) {
            // Failures in a row give 1, 2, 4 skips. Followed with a single loader: the first high
            // failure sets one skip, middle and low fail, and the ResetUnit before the wait uses
            // that skip. The next round therefore starts at the middle unit, and the one after it
            // at the high unit again.
            HighTierBackoff = HighTierBackoff == 0 ? 1 : HighTierBackoff * 2;
            HighTierSkips = HighTierBackoff;
            single.reward_highads_fail += 1;
        }
        core::GameGlobals::AdFlags[unitIndex] = -1;
        AnalyticsService::Instance().OnAdLoadResult(-1, scene, single.reward_highads_fail,
                                                    single.reward_mediumads_fail, "reward_adv");
        // loading_ is already false here; otherwise the LoadAd inside would return at once and the
        // waterfall would stop.
        RequestNextAd();
        return;
    }
    if (unitIndex == kHigh) {
        HighTierSkips = 0;
        HighTierBackoff = 0;
    }
    loading_ = false;
    loaded_ = true;
    core::GameLog::Warning("激励视频加载成功！" + displayName +
                           "单元:" + std::to_string(unitIndex));
    core::GameGlobals::AdFlags[unitIndex] = 1;
    AnalyticsService::Instance().OnAdLoadResult(1, scene, single.reward_highads_fail,
                                                single.reward_mediumads_fail, "reward_adv");
    core::GameGlobals::RewardAdLoadedTime = core::Date::Now();
    rewardedAd = std::move(ad);
    engine::Ref<RewardAdInstance> self(this);
    AdEvents events;
    events.opened = [self] {
        if (self)
            core::GameLog::Log("激励视频播放:" + self->displayName +
                               "单元:" + std::to_string(self->unitIndex));
    };
    events.closed = [self] {
        if (self) self->OnClosed();
    };
    events.showFailed = [self](const std::string& e) {
        if (self) self->OnShowFailed(e);
    };
    rewardedAd->SetEvents(std::move(events));
}

void RewardAdInstance::RequestNextAd() {
    if (unitIndex < kLow) {
        unitIndex += 1;
        unitId = AdUnitIds::RewardedUnits()[unitIndex];
        LoadAd("adv_start_showing");
        return;
    }
    core::GameLog::Error("激励视频60后重新加载：" + displayName +
                         "单元:" + std::to_string(unitIndex));
    ResetUnit();
    engine::Engine::Current().scheduler.After(this, kRetrySeconds, [this] { LoadAdDelay(); });
}

void RewardAdInstance::LoadAdDelay() {
    LoadAd("adv_start_showing");
}

void RewardAdInstance::Show(std::function<void()> onReward, std::function<void()> onEnded) {
    if (!rewardedAd) return;
    // Stored before the ad is shown, so that a failure reported from within Show() still finds the
    // callback.
    showEnded_ = std::move(onEnded);
    rewardedAd->Show(std::move(onReward));
}

void RewardAdInstance::EndShow() {
    // Moved out and cleared before the call, so the callback may start another show without its
    // new callback being wiped, and a second end event does nothing.
    auto ended = std::move(showEnded_);
    showEnded_ = nullptr;
    if (ended) ended();
}

void RewardAdInstance::OnClosed() {
    core::GameLog::Log("激励视频播放关闭." + displayName + "单元:" + std::to_string(unitIndex));
    // The unit is reset before the callback runs, so a load started from that callback begins at
    // the first unit.
    ResetUnit();
    EndShow();
}

void RewardAdInstance::OnShowFailed(const std::string& error) {
    core::GameLog::Error("激励视频播放失败" + displayName + error);
    ResetUnit();
    EndShow();
}

void RewardAdInstance::OnDestroy() {
    DropAd();
}

}  // namespace platform
