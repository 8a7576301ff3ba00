/*
 * Stands between the level code and platform services: reports go to the game log, interstitial
 * requests do nothing, and a rewarded video pays out after a short delay.
 */
#include "level/PlatformCalls.h"

#include <utility>

#include "core/GameLog.h"
#include "engine/Engine.h"

namespace level::platform {

void ReportLevelWin(int level) {
    core::GameLog::Log("level_win " + std::to_string(level));
}

void ReportLevelLose() {
    core::GameLog::Log("level_lose");
}

void TrackVideoEvent(const std::string& name, int level) {
    core::GameLog::Log(name + " level " + std::to_string(level));
}

void RequestInterstitialAfterWin() {}

void RequestInterstitialAfterLose() {}

void ShowRewardedVideo(const std::string& placement, std::function<void()> onReward) {
    core::GameLog::Log("rewarded video " + placement);
    // The reward arrives after this call has returned, with no owner given.
    engine::Engine::Current().scheduler.After(nullptr, 0.05, std::move(onReward));
}

}  // namespace level::platform
