#pragma once
// What the map shows, as plain functions of the player's level, the date and the save, so that
// a test checks them without a scene: the feature buttons by level, weekday and week with the
// weekly resets they make, the daily reward's calendar, the remove-ads window, the background,
// the booster unlocks and the rating prompt of the way back from a won level.
//
// Weekly and daily features store calendar keys with their year (UiTools::WeekKey, DayKey),
// so a week or day number that comes round again a year later still resets.

#include <optional>
#include <string>
#include <vector>

#include "core/Date.h"
#include "core/GameProgress.h"
#include "core/UIPopManager.h"
#include "core/VideoStep.h"

namespace platform {
class RemoteConfigData;
}

namespace screens {

// The day as the map's checks read it: today's and tomorrow's weekday (Sunday 0) and week key.
struct MapDay {
    int level = 1;
    int weekday = 0;
    int weekKey = 0;
    int tomorrowWeekday = 0;
    int tomorrowWeekKey = 0;
    bool inTeam = false;
    bool adsRemoved = false;
};
MapDay MapDayOf(int level, core::Date now, bool inTeam, bool adsRemoved);

// The feature buttons to create, in creation order, and what their week checks changed.
struct FeatureButtons {
    bool carnie = false;       // apple chests, left column
    bool race = false;         // left column
    bool circlePack = false;   // chain offer, right column
    bool removeAds = false;    // left column; decided by RemoveAdsWindowLeft
    bool grandpaPack = false;  // ladder offer, right column
    bool teamPack = false;     // right column
    std::vector<core::UIPopManager::PopupKind> popups;  // queued by a new week, in order
    bool save = false;                                  // a week reset changed the save
    bool raceWeekCheck = false;  // the race's own week check is due (its file, its manager)
};
// The five week-and-level checks (the remove-ads window is apart: it reads the video save).
// Resets `progress` on a new week.
FeatureButtons CheckFeatureButtons(const MapDay& day, core::GameProgress& progress,
                                   const platform::RemoteConfigData& remote);

// The daily reward's calendar (tomorrow's week and weekday); `queued` is the run's flag
// (GameGlobals::DailyQueued). True when the daily pop-up is to be queued now.
struct DailyCheck {
    bool queue = false;
    bool save = false;
};
DailyCheck CheckDaily(const MapDay& day, core::GameProgress& progress, int dailyQuitLevel,
                      bool& queued);

// Seconds the remove-ads button still shows today, from the first map visit of the day; the
// record is made or moved to today as needed (`save` then set). Nothing when it is not shown.
std::optional<int> RemoveAdsWindowLeft(std::optional<core::VideoStep>& record, core::Date now,
                                       bool& save);
inline constexpr int kRemoveAdsWindow = 3600;

// The main page's background "bgs/bgN" for a level, from the remote picture order; empty when
// the scene's own picture stays (no band below the level). An order that names a picture that
// does not exist is refused with a log line and the default order used.
std::string MapBackgroundSprite(int level, const std::vector<int>& order);

// The way back from a won level (L is the next level to play).
// 0 to 3 for the in-level tool unlocked at 8, 14, 17 and 19; -1 otherwise.
int BoosterUnlockIndex(int level);
// The rating prompt: 21, 61, ..., 261 and 301, 351, ...; never once rated.
bool RateDue(int level, bool alreadyRated);

}  // namespace screens
