#include "core/LivesClock.h"

#include <algorithm>

#include "core/LifeMgr.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"

namespace core {

LivesClockState RunLivesClock(Date now) {
    auto& save = SaveManager::Instance();
    SingleData& single = save.GetSingleData();
    int& energy = save.GetWalletData().energy;
    LivesClockState state;
    bool changed = false;

    if (single.unlimitOpen) {
        int64_t left = single.unlimitTime + single.unlimitNum - now.WholeSeconds();
        if (left <= 0) {
            LivesManager::Instance().CloseUnlimited();
            changed = true;
        } else {
            state.unlimited = true;
            state.unlimitedSecondsLeft = left;
        }
    }

    if (energy < LifeMgr::Max_Life) {
        int64_t elapsed = Date::SecondsBetween(single.lastTime, now);
        int64_t earned = elapsed > 0 ? elapsed / kSecondsPerLife : 0;
        if (earned > 0) {
            energy = static_cast<int>(std::min<int64_t>(LifeMgr::Max_Life, energy + earned));
            // The part of a life already waited for carries over to the next one.
            single.lastTime = single.lastTime.AddSeconds(earned * kSecondsPerLife);
            changed = true;
        }
        if (energy < LifeMgr::Max_Life)
            state.secondsToNextLife = kSecondsPerLife - Date::SecondsBetween(single.lastTime, now);
    }
    state.full = energy >= LifeMgr::Max_Life;

    if (changed) save.RequestSave();
    return state;
}

}  // namespace core
