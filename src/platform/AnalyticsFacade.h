#pragma once
// What screens and the level send to the other analytics SDKs: named events with one
// parameter (to the second analytics SDK and the analytics SDK of remote configuration at
// once), the level calls, purchase revenue for the attribution SDK, and the count of days
// since the first launch, reported once per day count as "level_user_start".
//
//   AnalyticsFacade::TrackEvent("video_addLife", "level", GameGlobals::CurrentLevel);

#include <string>

namespace platform {

class AnalyticsFacade {
public:
    AnalyticsFacade() = delete;

    static constexpr const char* kFirstLoginKey = "first_login_day";
    static constexpr const char* kLoginDayKey = "user_login_day";

    static void TrackEvent(const std::string& name, const std::string& parameter, int value);
    static void LevelStart(int level);
    static void LevelWin(int level);
    static void LevelLose(int level);
    static void TrackRevenue(float price);
    // Once per launch, when the analytics SDK is ready, with the saved current level.
    static void CheckLoginDay(int level);
    static void OpenStorePage();
};

}  // namespace platform
