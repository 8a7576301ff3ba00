/*
 * Pays out a gift claim and keeps its order id in the profile.
 */
#include "teams/TeamGifts.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"
#include "teams/UserConfigStore.h"

namespace teams {

bool GiftClaimed(const MyTeam::OrderInfo& order) {
    return order.claimed != 0 || UserConfigStore::Instance().IsOrderClaimed(order.id);
}

void MarkGiftClaimed(int orderId) {
    UserConfigStore& store = UserConfigStore::Instance();
    UserConfig& profile = store.GetConfig();
    // The list is optional and must exist before it is searched.
    if (!profile.orderList) profile.orderList.emplace();
    // A repeated id is kept once: 7 added to {3, 7} changes nothing.
    if (std::find(profile.orderList->begin(), profile.orderList->end(), orderId) ==
        profile.orderList->end())
        profile.orderList->push_back(orderId);
    store.Save();
}

// Does not look for an earlier claim: a second call adds the coins again, so call it once per
// granted claim.
void GrantGift(const MyTeam::OrderClaim& claim) {
    MarkGiftClaimed(claim.id);
    auto& save = core::SaveManager::Instance();
    if (claim.coins > 0) {
        save.AddCoin(claim.coins);
        core::EventCenter::Instance().Dispatch(core::events::ChangeCoin, {});
    }
    if (claim.unlimitedLifeSeconds > 0)
        core::LivesManager::Instance().AddUnlimitedLives(claim.unlimitedLifeSeconds);
    save.RequestSave();
}

}  // namespace teams
