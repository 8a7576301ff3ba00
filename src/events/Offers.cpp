/*
 * Sells the timed offers and turns confirmed purchases into goods and progress in the save. Buy
 * gets a price from PriceOf, hands the purchase to the store and, once it is confirmed, passes the
 * id to GrantOffer, which picks the grant by id; the shop reaches GrantOffer too, through the hook
 * that Install sets. Where a grant moves GameProgress on, it does so before the goods are given,
 * so one save carries both. A grant that answers false leaves the store purchase unfinished.
 */
#include "events/Offers.h"

#include <algorithm>

#include "core/BaseUI.h"
#include "core/ConfigTables.h"
#include "core/Date.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "core/VideoDataManager.h"
#include "platform/AnalyticsFacade.h"
#include "platform/Store.h"
#include "screens/PurchaseComplete.h"
#include "screens/ShopLayer.h"
#include "teams/TeamManager.h"

namespace events::offers {

namespace {

core::GameProgress& Progress() {
    return core::SaveManager::Instance().GetGameProgress();
}

// The result points into the config table, so callers must not keep or free it as their own. A
// missing table, a negative row and a row past the end all give null.
const core::RewardConfig* RowOf(const char* table, int row) {
    const core::ShopConfigs* rows = core::ConfigTables::Shop(table);
    if (!rows || row < 0 || static_cast<size_t>(row) >= rows->configs.size()) return nullptr;
    return &rows->configs[static_cast<size_t>(row)];
}

int LadderIndexOf(const std::string& id) {
    for (size_t i = 0; i < kGrandpaIds.size(); ++i)
        if (id == kGrandpaIds[i]) return static_cast<int>(i);
    return -1;
}

const TeamPackKind* TeamPackOf(const std::string& id) {
    for (const TeamPackKind& k : kTeamPacks)
        if (id == k.id) return &k;
    return nullptr;
}

// Tiers count from 1 so that 0 can mean "not a chain product", which lets callers test the result
// directly. "crest599" sits at index 2 and gives tier 3; its price is kCrestPrices[2], 5.99. Both
// arrays must keep the same order.
int CrestTierOf(const std::string& id) {
    for (size_t i = 0; i < kCrestIds.size(); ++i)
        if (id == kCrestIds[i]) return static_cast<int>(i) + 1;
    return 0;
}

// Any id other than the first two lands on the star pack's flag, so check the id with TeamPackOf
// first, as GrantTeamPack does. The reference writes straight into the save's progress.
int& TeamFlag(const std::string& id) {
    core::GameProgress& p = Progress();
    if (id == "superteam") return p.buySuperTeamPack;
    if (id == "gloryteam") return p.buyGloryTeamPack;
    return p.buyStarTeamPack;
}

}  // namespace

const core::BookConfigs* ChainTable() {
    const core::BookConfigs* table = core::events::Table(core::events::kCiclePackConfigs);
    if (!table) return nullptr;
    // A single bad tier refuses the whole table, and with null neither TakeChainStep nor
    // GrantOffer grants a chain step.
    for (size_t i = 0; i < table->list.size(); ++i)
        if (table->list[i].needs < 0 || table->list[i].needs > static_cast<int>(kCrestIds.size())) {
            core::GameLog::Error(std::string(core::events::kCiclePackConfigs) + ": step " +
                                 std::to_string(i) + ": price tier " +
                                 std::to_string(table->list[i].needs) +
                                 " (must be 0 to 8); the table is not used");
            return nullptr;
        }
    return table;
}

std::string ChainProduct(const core::BookStep& step) {
    if (step.needs < 1 || step.needs > static_cast<int>(kCrestIds.size())) return {};
    // The reverse of CrestTierOf: `needs` 3 reads index 2, "crest599".
    return kCrestIds[static_cast<size_t>(step.needs - 1)];
}

bool TakeChainStep(int step) {
    const core::BookConfigs* table = ChainTable();
    core::GameProgress& p = Progress();
    // The comparison with the saved index stops a repeated tap: taking step 3 leaves the index at
    // 4, so a second call with 3 is refused. After the last step the index equals the list's size,
    // and the bounds check refuses that too.
    if (!table || step != p.cicle_pack_index || step < 0 ||
        static_cast<size_t>(step) >= table->list.size()) {
        core::GameLog::Warning("chain offer: step " + std::to_string(step) +
                               " is not the current step " + std::to_string(p.cicle_pack_index) +
                               "; nothing granted");
        return false;
    }
    auto& save = core::SaveManager::Instance();
    p.cicle_pack_index = step + 1;
    save.GrantRewards(table->list[static_cast<size_t>(step)].list);
    save.Flush();
    return true;
}

const core::RewardConfig* LadderRow(int index) {
    return RowOf(core::ConfigTables::kGrandPaConfigs, index);
}

// Chain prices come from the constant array, the others from their config rows. A known id whose
// row is missing also ends at the empty string, so Buy refuses it just like an unknown one.
std::string PriceOf(const std::string& id) {
    if (const int tier = CrestTierOf(id))
        return screens::ShopLayer::PriceText(kCrestPrices[static_cast<size_t>(tier - 1)]);
    if (const int i = LadderIndexOf(id); i >= 0)
        if (const core::RewardConfig* row = LadderRow(i))
            return screens::ShopLayer::PriceText(row->price);
    if (const TeamPackKind* k = TeamPackOf(id))
        if (const core::RewardConfig* row = RowOf(core::ConfigTables::kTeamPackConfigs, k->row))
            return screens::ShopLayer::PriceText(row->price);
    if (id == kNoAds)
        if (const core::RewardConfig* row = screens::ShopLayer::FindRow(kNoAds))
            return screens::ShopLayer::PriceText(row->price);
    return {};
}

bool GrantLadder(const std::string& id) {
    const int index = LadderIndexOf(id);
    const core::RewardConfig* row = index >= 0 ? LadderRow(index) : nullptr;
    if (!row) return false;
    core::GameProgress& p = Progress();
    if (index != p.grandpaPackIndex) {
        // Paid is paid: the row of the id the store confirmed is the player's. The ladder stays
        // where it is, so no step is skipped and the current one is still on sale.
        core::GameLog::Warning("ladder pack: " + id + " paid at step " +
                               std::to_string(p.grandpaPackIndex) + "; its own row " +
                               std::to_string(index) + " is granted, the ladder stays");
        return screens::ShopLayer::OpenReward(*row) != nullptr;
    }
    // The ladder moves on in the save the reward screen writes with the goods.
    const int before = p.grandpaPackIndex;
    // Kept because the flag may already be true; a failed reward screen must put back the earlier
    // value, not plain false. With "grandpa1.99" at step 1 the index goes to 2, and back to 1 if
    // the screen does not open.
    const bool boughtBefore = p.grandpaAlreadyBuy;
    p.grandpaPackIndex = index + 1;
    p.grandpaAlreadyBuy = true;
    if (!screens::ShopLayer::OpenReward(*row)) {
        p.grandpaPackIndex = before;
        p.grandpaAlreadyBuy = boughtBefore;
        return false;
    }
    return true;
}

bool GrantRemoveAds(core::BaseUI* from) {
    const core::RewardConfig* row = screens::ShopLayer::FindRow(kNoAds);
    if (!row || !row->isRemoveAd) {
        core::GameLog::Error("remove-ads offer: the shop has no remove-ads row; nothing granted");
        return false;
    }
    screens::PurchaseComplete* done = screens::ShopLayer::OpenReward(*row);
    // Leaving here keeps the pop-up's preObj and the offer's window as they were, since both are
    // changed only once the reward screen exists.
    if (!done) return false;
    if (from && from->preObj.Alive()) {
        // The screen under the pop-up waits under the reward screen now; the pop-up, about to
        // go, must not show it first.
        done->preObj = from->preObj;
        from->preObj = {};
    }
    // The window closes: the map offers it no more today (and never with ads off).
    auto& video = core::VideoDataManager::Instance();
    video.GetData().noAdsPackData = core::VideoStep(core::Date::Now(), 0, 1);
    video.Save();
    return true;
}

bool GrantTeamPack(const std::string& id) {
    const TeamPackKind* kind = TeamPackOf(id);
    const core::RewardConfig* row =
        kind ? RowOf(core::ConfigTables::kTeamPackConfigs, kind->row) : nullptr;
    if (!row) return false;
    int& flag = TeamFlag(id);
    // The old value is restored on failure rather than 0, because an earlier purchase may already
    // have set the flag.
    const int before = flag;
    flag = 1;
    if (!screens::ShopLayer::OpenReward(*row)) {
        flag = before;
        return false;
    }
    // Posted last, so a grant that fails sends the team no gift.
    teams::TeamManager::Instance().CreateOrderInfo(kind->remark);
    return true;
}

bool GrantOffer(const std::string& id) {
    return GrantOffer(id, nullptr);
}

bool GrantOffer(const std::string& id, core::BaseUI* from) {
    core::GameLog::Log("product id : " + id);
    // A chain id names only a price tier, not a step, so the current step decides what is granted.
    // "crest599" is tier 3 and passes only while that step's `needs` is 3; a free step has 0 and
    // matches no paid id.
    if (const int tier = CrestTierOf(id)) {
        const core::BookConfigs* table = ChainTable();
        const int step = Progress().cicle_pack_index;
        if (!table || step < 0 || static_cast<size_t>(step) >= table->list.size() ||
            table->list[static_cast<size_t>(step)].needs != tier) {
            core::GameLog::Error("chain offer: " + id + " is not the price of the current step " +
                                 std::to_string(step) + "; nothing granted");
            return false;
        }
        return TakeChainStep(step);
    }
    if (LadderIndexOf(id) >= 0) return GrantLadder(id);
    if (id == kNoAds) return GrantRemoveAds(from);
    if (TeamPackOf(id)) return GrantTeamPack(id);
    core::GameLog::Error("offers: unknown product id : " + id + "; nothing granted");
    return false;
}

void Buy(const std::string& id, std::function<void(bool granted)> done, core::BaseUI* from) {
    const std::string price = PriceOf(id);
    if (price.empty()) {
        core::GameLog::Error("offers: unknown product id : " + id + "; not sold, nothing granted");
        core::UiTools::ShowToast(screens::ShopLayer::kNotOnSaleToast);
        if (done) done(false);
        return;
    }
    platform::Store& store = platform::Store::Current();
    // Checked before the store is called, so a second tap during a purchase starts nothing; the
    // caller just gets false, without a toast.
    if (store.Busy()) {
        core::GameLog::Log("offers: " + id + " waits: a purchase is under way");
        if (done) done(false);
        return;
    }
    // The answer can come after this call has returned, so `id` and `done` are copied, and the
    // pop-up is held as a Ref: if it is gone by then, the grant runs with null.
    store.Buy(id, price, [id, done, from = engine::Ref<core::BaseUI>(from)](
                             const platform::PurchaseAnswer& answer) {
        bool granted = false;
        switch (answer.result) {
            case platform::PurchaseResult::Confirmed:
                if (GrantOffer(id, from.Get())) {
                    // Finished only after the grant succeeded. In the other order, a failed grant
                    // would leave a paid purchase closed with no goods and nothing to retry.
                    platform::Store::Current().FinishPurchase(answer.purchase.token);
                    granted = true;
                } else {
                    core::GameLog::Error("offers: purchase " + answer.purchase.token + " of " +
                                         id + " was not granted; it is tried at the next start");
                }
                break;
            case platform::PurchaseResult::Cancelled:
                core::GameLog::Log("offers: the purchase of " + id + " was cancelled");
                core::UiTools::ShowToast(screens::ShopLayer::kCancelledToast);
                break;
            case platform::PurchaseResult::Failed:
                core::GameLog::Warning("offers: the purchase of " + id + " failed: " +
                                       answer.error);
                core::UiTools::ShowToast(screens::ShopLayer::kFailedToast);
                break;
        }
        if (done) done(granted);
    });
}

void Install() {
    // No pop-up is involved on this path, so the one-argument form passes null and no preObj is
    // handed over.
    screens::ShopLayer::GrantOtherPurchase = [](const std::string& id) { return GrantOffer(id); };
}

}  // namespace events::offers
