#include "core/LivesManager.h"

#include <algorithm>

#include "core/Date.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/LifeMgr.h"
#include "core/SaveManager.h"

namespace core {

bool LivesManager::IsUnlimited() {
    return SaveManager::Instance().GetSingleData().unlimitOpen;
}

bool LivesManager::HasNoLives() {
    return !IsUnlimited() && SaveManager::Instance().GetWalletData().energy <= 0;
}

bool LivesManager::IsFull() {
    return IsUnlimited() || SaveManager::Instance().GetWalletData().energy >= LifeMgr::Max_Life;
}

void LivesManager::UseLives(int n) {
    if (IsUnlimited()) return;
    auto& save = SaveManager::Instance();
    int& energy = save.GetWalletData().energy;
    if (energy >= LifeMgr::Max_Life) save.GetSingleData().lastTime = Date::Now();
    energy -= n;
    EventCenter::Instance().Dispatch(events::OnUpdateLife);
}

void LivesManager::AddLives(int n) {
    if (IsUnlimited()) return;
    int& energy = SaveManager::Instance().GetWalletData().energy;
    // Lives raised above the maximum by a grant stay where they are.
    int cap = std::max(energy, LifeMgr::Max_Life);
    energy = n >= 0 ? std::min(energy + n, cap) : energy + n;
    EventCenter::Instance().Dispatch(events::OnUpdateLife);
}

void LivesManager::FillLives() {
    if (IsFull()) return;
    SaveManager::Instance().GetWalletData().energy = LifeMgr::Max_Life;
    EventCenter::Instance().Dispatch(events::OnUpdateLife);
}

void LivesManager::AddUnlimitedLives(int seconds) {
    // A period of no length would show unlimited lives until the next tick closed it.
    if (seconds <= 0) return;
    SingleData& s = SaveManager::Instance().GetSingleData();
    int64_t now = Date::Now().WholeSeconds();
    if (s.unlimitOpen && s.unlimitTime + s.unlimitNum - now > 0) {
        s.unlimitNum += seconds;
        return;
    }
    // A period that ran out unnoticed (no lives widget was ticking) would otherwise be
    // extended from its old start and give less than granted.
    s.unlimitOpen = true;
    s.unlimitTime = now;
    s.unlimitNum = seconds;
}

void LivesManager::EndUnlimitedLives() {
    SingleData& s = SaveManager::Instance().GetSingleData();
    s.unlimitOpen = false;
    s.unlimitNum = 0;
}

}  // namespace core
