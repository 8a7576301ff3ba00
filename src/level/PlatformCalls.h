#pragma once
// The end of a level's calls into the platform services (analytics, interstitials, rewarded
// videos), one function per call, for the level and its screens. The platform library is not
// part of the build yet; until it is, each of these only logs what it would ask, and the
// rewarded video is always watched to its end.

#include <functional>
#include <string>

namespace level::platform {

// AnalyticsFacade::LevelWin (level) and AnalyticsService::OnLevelResult ("level_win").
void ReportLevelWin(int level);
// AnalyticsService::OnLevelResult ("level_lose"): the player gave the level up.
void ReportLevelLose();
// AnalyticsFacade::TrackEvent (name, "level", level): a rewarded video paid out.
void TrackVideoEvent(const std::string& name, int level);
// InterstitialRequest::RequestAfterWin, and RequestAfterLose when the lose screen opens.
void RequestInterstitialAfterWin();
void RequestInterstitialAfterLose();
// A screen's rewarded-video button (VideoButton): `onReward` runs 0.05 s after the reward was
// earned; the caller guards its own lifetime.
void ShowRewardedVideo(const std::string& placement, std::function<void()> onReward);

}  // namespace level::platform
