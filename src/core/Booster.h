#pragma once
// The saved state of one kind of booster: how many the player owns, whether its slot is
// unlocked, and its unlimited-use period.

#include <cstdint>
#include <tuple>

#include "core/Date.h"
#include "core/RecordJson.h"

namespace core {

struct Booster {
    int num = 0;
    bool isUnLock = false;   // its slot on the level-start screen is unlocked
    bool isUnlimit = false;  // an unlimited period was started at least once
    Date unlimitTime;        // start of the current unlimited period
    int continueCount = 0;   // length of that period, seconds

    // Seconds of unlimited use left at `now`: the period's length minus the whole seconds
    // since it started.
    int64_t UnlimitedSecondsLeft(Date now) const {
        return continueCount - Date::SecondsBetween(unlimitTime, now);
    }
    bool IsUnlimitedAt(Date now) const { return isUnlimit && UnlimitedSecondsLeft(now) > 0; }

    static constexpr auto Fields() {
        return std::tuple{
            Field("num", &Booster::num, kNotNegative<int>), Field("isUnLock", &Booster::isUnLock),
            Field("isUnlimit", &Booster::isUnlimit), Field("unlimitTime", &Booster::unlimitTime),
            Field("continueCount", &Booster::continueCount, kNotNegative<int>)};
    }
};

}  // namespace core
