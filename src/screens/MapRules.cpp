/*
 * Decides from plain values what the map shows and which saved fields a new day or week resets.
 * MapDayOf takes one snapshot of the date, and both CheckFeatureButtons and CheckDaily read it, so
 * their weekday and week answers agree even around midnight. Those two and RemoveAdsWindowLeft
 * change the progress or record they are handed but store nothing themselves: they raise a save
 * flag that the caller has to act on. The background, booster and rating rules keep no state.
 */
#include "screens/MapRules.h"

#include <algorithm>
#include <array>

#include "core/GameLog.h"
#include "core/UiTools.h"
#include "platform/RemoteConfigData.h"

namespace screens {

namespace {

using Kind = core::UIPopManager::PopupKind;
constexpr int64_t kDaySeconds = 24 * 3600;

// A new week stores its key and hands back true; the caller resets the feature's fields.
bool NewWeek(int& stored, int key) {
    // Any difference counts as a new week, not just a later key, so a clock set back resets the
    // feature too.
    if (stored == key) return false;
    stored = key;
    return true;
}

}  // namespace

MapDay MapDayOf(int level, core::Date now, bool inTeam, bool adsRemoved) {
    const core::Date tomorrow = now.AddSeconds(kDaySeconds);
    MapDay day;
    day.level = level;
    day.weekday = now.ToLocal().weekday;
    day.weekKey = core::UiTools::WeekKey(now);
    day.tomorrowWeekday = tomorrow.ToLocal().weekday;
    day.tomorrowWeekKey = core::UiTools::WeekKey(tomorrow);
    day.inTeam = inTeam;
    day.adsRemoved = adsRemoved;
    return day;
}

FeatureButtons CheckFeatureButtons(const MapDay& day, core::GameProgress& p,
                                   const platform::RemoteConfigData& remote) {
    FeatureButtons out;
    const int L = day.level;
    // Shared by the week checks below: popups fills in the order the checks run, so moving a check
    // also moves its pop-up in the queue.
    auto reset = [&out](Kind kind) {
        out.save = true;
        out.popups.push_back(kind);
    };

    if (L >= remote.CarnieRewardStartLevel) {
        // Open Sunday to Tuesday (0 to 2). The week key is stored only on these days, so a first
        // visit on Wednesday leaves the reset for the next open day.
        if (day.weekday <= 2) {
            if (NewWeek(p.carnie_start_day, day.weekKey)) {
                p.carnie_progress_lv = 0;
                p.carnie_reward_index = 0;
                p.carnie_open = false;
                reset(Kind::CarnieReward);
            }
            out.carnie = true;
        } else {
            p.carnie_open = false;  // closed for the rest of the week; not worth a save
        }
    }

    if (L >= remote.RaceStartLevel) {
        // The button shows Thursday to Saturday (4 to 6), but the week check is requested on every
        // weekday once the level is reached.
        out.race = day.weekday > 3;
        out.raceWeekCheck = true;
    }

    if (L >= remote.CirclePackStartLevel) {
        if (NewWeek(p.cicle_pack_start_day, day.weekKey)) {
            p.cicle_pack_index = 0;
            reset(Kind::CirclePack);
        }
        out.circlePack = true;
    }

    // Monday to Friday, while the index is at most 4. Outside these conditions the stored week
    // stays as it was, so the reset waits for the next visit that meets them.
    if (L >= remote.GrandpaPackStartLevel && day.weekday >= 1 && day.weekday <= 5 &&
        p.grandpaPackIndex <= 4) {
        if (NewWeek(p.grandpa_start_day, day.weekKey)) {
            p.grandpaAlreadyBuy = false;
            reset(Kind::GrandaPack);
        }
        // A purchase on Tuesday hides the offer until a new week clears the flag.
        out.grandpaPack = !p.grandpaAlreadyBuy;
    }

    // Tomorrow being Sunday to Tuesday means today is Saturday, Sunday or Monday. The key below is
    // tomorrow's as well, so weekday and week describe the same date.
    if (L >= remote.TeamPackStartLevel && day.inTeam && day.tomorrowWeekday <= 2) {
        if (NewWeek(p.team_start_day, day.tomorrowWeekKey)) {
            p.buySuperTeamPack = 0;
            p.buyGloryTeamPack = 0;
            p.buyStarTeamPack = 0;
            reset(Kind::TeamPack);
        }
        out.teamPack = true;
    }
    return out;
}

DailyCheck CheckDaily(const MapDay& day, core::GameProgress& p, int dailyQuitLevel, bool& queued) {
    DailyCheck out;
    if (day.level <= dailyQuitLevel) return out;
    auto dayReset = [&] {
        p.is_daily_get_today = false;
        out.save = true;
        // Clearing the run's flag lets the pop-up queue again when the game stays open past
        // midnight.
        queued = false;
    };
    // Needed beside the weekday check: after exactly seven days away the weekday matches and only
    // the week key differs. Both blocks may run in one call, which does no harm as dayReset gives
    // the same result twice.
    if (p.daily_start_week != day.tomorrowWeekKey) {
        p.daily_start_week = day.tomorrowWeekKey;
        p.daily_get_num = 0;
        dayReset();
    }
    if (p.daily_start_day != day.tomorrowWeekday) {
        p.daily_start_day = day.tomorrowWeekday;
        dayReset();
    }
    // Two guards: the saved one stops the pop-up after the reward is taken, the run's one stops a
    // second queueing on each return to the map.
    if (!p.is_daily_get_today && !queued) {
        queued = true;
        out.queue = true;
    }
    return out;
}

std::optional<int> RemoveAdsWindowLeft(std::optional<core::VideoStep>& record, core::Date now,
                                       bool& save) {
    if (!record) {
        record = core::VideoStep(now, kRemoveAdsWindow, 1);
        save = true;
        return kRemoveAdsWindow;
    }
    if (core::UiTools::DayKey(record->dateTime) != core::UiTools::DayKey(now)) {
        record->dateTime = now;
        record->continueTime = kRemoveAdsWindow;
        save = true;
    }
    const int64_t left = record->SecondsLeft(now);
    // Zero or less means the window has run out, and more than its full length is refused as well,
    // so the result stays within 1 to continueTime.
    if (left > 0 && left <= record->continueTime) return static_cast<int>(left);
    return std::nullopt;
}

std::string MapBackgroundSprite(int level, const std::vector<int>& order) {
    static constexpr std::array<int, 6> kThresholds{0, 50, 200, 500, 1000, 2000};
    int band = -1;
    // The last threshold strictly below the level wins: level 50 is still band 0, level 51 is band
    // 1, and level 0 finds none.
    for (size_t i = 0; i < kThresholds.size(); ++i)
        if (kThresholds[i] < level) band = static_cast<int>(i);
    if (band < 0) return {};

    using Data = platform::RemoteConfigData;
    // One bad entry rejects the whole order. The length check also keeps the index by band in
    // range.
    const bool sound = order.size() == kThresholds.size() &&
                       std::all_of(order.begin(), order.end(),
                                   [](int n) { return n >= 1 && n <= Data::kBgPictures; });
    // Level 300 passes 0, 50 and 200, so it is band 2 and shows picture 3.
    int picture = band + 1;  // the default order
    if (sound)
        picture = order[static_cast<size_t>(band)];
    else
        core::GameLog::Error("map background: the picture order has " +
                             std::to_string(order.size()) + " entries or one outside 1 to " +
                             std::to_string(Data::kBgPictures) + "; the default order is used");
    return "bgs/bg" + std::to_string(picture);
}

int BoosterUnlockIndex(int level) {
    // The position is the returned index, so the order matters. Only an exact level matches: 14
    // gives 1, 15 gives -1.
    static constexpr std::array<int, 4> kLevels{8, 14, 17, 19};
    auto it = std::find(kLevels.begin(), kLevels.end(), level);
    return it == kLevels.end() ? -1 : static_cast<int>(it - kLevels.begin());
}

bool RateDue(int level, bool alreadyRated) {
    if (alreadyRated) return false;
    // For example 61 % 40 = 21 prompts, 62 does not. Level 300 lies in neither range and returns
    // false.
    if (level >= 2 && level <= 299) return level % 40 == 21;
    return level >= 301 && level % 50 == 1;
}

}  // namespace screens
