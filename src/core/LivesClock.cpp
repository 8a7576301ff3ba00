#include "core/LivesClock.h"

#include "core/LifeMgr.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"

namespace core {

namespace {

// Closes a period that has run out; true when it did.
bool CloseSpentUnlimited(SingleData& single, Date now, LivesClockState& state) {
    if (!single.unlimitOpen) return false;
    const int64_t left = single.unlimitTime + single.unlimitNum - now.WholeSeconds();
    if (left > 0) {
        state.unlimited = true;
        state.unlimitedSecondsLeft = left;
        return false;
    }
    LivesManager::Instance().EndUnlimitedLives();
    return true;
}

// A refill stamp in the future (the device clock was set back) would hold lives back for as
// long; the period starts again now instead.
bool MendFutureStamp(SingleData& single, Date now) {
    if (single.lastTime <= now) return false;
    single.lastTime = now;
    return true;
}

}  // namespace

LivesClockState RefillAfterAbsence(Date now) {
    auto& save = SaveManager::Instance();
    SingleData& single = save.GetSingleData();
    int& energy = save.GetWalletData().energy;
    LivesClockState state;
    bool changed = CloseSpentUnlimited(single, now, state);
    changed |= MendFutureStamp(single, now);
    if (energy <= LifeMgr::Max_Life) {
        const int64_t earned = Date::SecondsBetween(single.lastTime, now) / kSecondsPerLife;
        if (energy < LifeMgr::Max_Life && energy + earned >= LifeMgr::Max_Life) {
            energy = LifeMgr::Max_Life;
            changed = true;
        }
    }
    state.full = energy >= LifeMgr::Max_Life;
    if (!state.full)
        state.secondsToNextLife = kSecondsPerLife - Date::SecondsBetween(single.lastTime, now);
    if (changed) save.RequestSave();
    return state;
}

LivesClockState RunLivesClock(Date now) {
    auto& save = SaveManager::Instance();
    SingleData& single = save.GetSingleData();
    int& energy = save.GetWalletData().energy;
    LivesClockState state;
    bool changed = CloseSpentUnlimited(single, now, state);
    changed |= MendFutureStamp(single, now);

    if (!state.unlimited && energy < LifeMgr::Max_Life) {
        const int64_t left = kSecondsPerLife - Date::SecondsBetween(single.lastTime, now);
        if (left < 0) {
            energy += 1;
            single.lastTime = now;
            changed = true;
            state.secondsToNextLife = kSecondsPerLife;
        } else {
            state.secondsToNextLife = left;
        }
    }
    state.full = energy >= LifeMgr::Max_Life;
    if (state.full) state.secondsToNextLife = 0;

    // The widget's own rule saves only with the next save; a refill written at once is not
    // lost to a crash.
    if (changed) save.RequestSave();
    return state;
}

}  // namespace core
