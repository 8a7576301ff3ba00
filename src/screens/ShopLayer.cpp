/*
 * Runs the shop, either as a page of the map or as a popup, and turns store purchases into
 * rewards. Start collects the rows, binds and draws their packs, then picks which rows to show. A
 * buy click goes through Pay to the store; the confirmed answer looks the product up again, opens
 * the reward screen, and only then marks the purchase finished. GrantUnfinishedPurchases repeats
 * that last part for purchases that never got so far. Whenever rows appear or vanish, FitContent
 * must follow, since the scroll height is computed by hand. The free video has its own path, from
 * cooldown to coins to flying animation.
 */
#include "screens/ShopLayer.h"

#include <algorithm>
#include <cstdio>

#include "core/AudioManager.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/GloryRules.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "core/VideoDataManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "platform/AnalyticsFacade.h"
#include "platform/Store.h"
#include "screens/PurchaseComplete.h"
#include "screens/RewardItem.h"
#include "screens/VideoCountDown.h"

namespace screens {

namespace tween = engine::tween;

namespace {

using core::GameGlobals;

engine::Engine& E() {
    return engine::Engine::Current();
}

// Goods per line of a pack row, and the row's height with one or two lines.
constexpr int kGoodsPerLine = 4;
constexpr float kPackHeight = 150, kPackHeightTwoLines = 200;
constexpr float kGoodLine = 50, kGoodLineGap = 4;
constexpr int kFlyingCoins = 5;

// A null node or one without a Text is skipped, so callers can pass the result of Find unchecked.
void SetText(engine::Node* n, const std::string& text) {
    if (auto* t = n ? n->GetComponent<engine::Text>() : nullptr) t->text = text;
}

void SetSprite(engine::Node* n, const std::string& sprite) {
    if (auto* image = n ? n->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}

// "12,000".
std::string Grouped(int n) {
    std::string digits = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: in 12000 that
        // is at i = 2, with 3 left. The count takes each character for a digit, so n must be 0 or
        // more.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

bool IsBooster(core::ItemType type) {
    // Relies on the enum's order: whatever is declared between Rocket and Dice counts as a
    // booster, so a new type placed there becomes one too.
    const int t = static_cast<int>(type);
    return t >= static_cast<int>(core::ItemType::Rocket) &&
           t <= static_cast<int>(core::ItemType::Dice);
}

// Whether the season pass's row is for sale: from its level on, until the gold pass is bought.
bool PassOnSale() {
    return GameGlobals::CurrentLevel >= core::GameConfig::Instance().OpenGloryPass &&
           !core::SaveManager::Instance().GetGloryData().buyGoldPass;
}

bool AdsRemoved() {
    return core::SaveManager::Instance().GetWalletData().removeAds;
}

}  // namespace

void ShopLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_closeBtn", m_closeBtn);
    b("m_moreBtn", m_moreBtn);
    b("m_scrollRect", m_scrollRect);
    b("m_titleObj", m_titleObj);
    b("m_isPage", m_isPage);
    b("m_videoBtn", m_videoBtn);
    b("m_videoCountDownObj", m_videoCountDownObj);
}

// ---- rules ----

const core::RewardConfig* ShopLayer::FindRow(const std::string& id) {
    // The result points into the table and is null when the table or the id is missing. The id is
    // compared with the row's title, and the first match wins.
    const core::ShopConfigs* table = core::ConfigTables::Shop(core::ConfigTables::kShopConfigs);
    if (!table) return nullptr;
    for (const core::RewardConfig& row : table->configs)
        if (row.title == id) return &row;
    return nullptr;
}

std::string ShopLayer::PriceText(float price) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(price));
    return text;
}

std::string ShopLayer::Duration(int minutes) {
    if (minutes < 60) return std::to_string(minutes) + "m";
    // 45 gives "45m", 120 gives "2h" and 90 gives "1h 30m".
    if (minutes % 60 == 0) return std::to_string(minutes / 60) + "h";
    return std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m";
}

ShopLayer::Look ShopLayer::LookOf(const core::RewardConfig& row) {
    Look look;
    std::vector<Good> goods;
    // The sign of num tells a count from a time: 3 rockets read "x3", while -30 means 30 minutes
    // of them and reads "30m". Steps of other types are left out of the picture.
    for (const core::RewardStep& step : row.list) {
        if (step.type == core::ItemType::Coin)
            goods.push_back({"ui/coin", "+" + Grouped(step.num)});
        else if (step.type == core::ItemType::limitLife)
            goods.push_back({"ui/heart_unlimited", Duration(-step.num)});
        else if (IsBooster(step.type))
            goods.push_back({RewardItem::LookOf(step).icon,
                             step.num > 0 ? "x" + std::to_string(step.num) : Duration(-step.num)});
    }
    const Good unlimited{"ui/heart_unlimited", Duration(row.unlimitLife)};
    // The headline is the first of these the row has: no ads, coins, unlimited lives, the first
    // good. What becomes the headline is not listed again. With 5000 coins, 60 minutes and two
    // rockets the headline is "5,000" and the goods are "x2" and "1h"; if the row also removes
    // ads, "5,000" moves to the front of the goods.
    if (row.isRemoveAd) {
        look.headline = {"ui/btn_noads", "No ads"};
        if (row.coin > 0) goods.insert(goods.begin(), {"ui/coin", Grouped(row.coin)});
        if (row.unlimitLife > 0) goods.push_back(unlimited);
    } else if (row.coin > 0) {
        look.headline = {"ui/coin", Grouped(row.coin)};
        if (row.unlimitLife > 0) goods.push_back(unlimited);
    } else if (row.unlimitLife > 0) {
        look.headline = {"ui/heart_unlimited", Duration(row.unlimitLife)};
    } else if (!goods.empty()) {
        look.headline = goods.front();
        goods.erase(goods.begin());
    }
    // Added after the headline is chosen, so plain lives stay in the list even when nothing else
    // is there.
    if (row.lives > 0) goods.push_back({"ui/heart", "x" + std::to_string(row.lives)});
    look.goods = std::move(goods);
    return look;
}

// ---- the purchase ----

void ShopLayer::Pay(const std::string& id, std::function<bool(const core::RewardConfig&)> grant) {
    // Looked up before the store is asked, so that an id without a row is never charged.
    const core::RewardConfig* row = FindRow(id);
    if (!row) {
        core::GameLog::Error("shop: unknown product id : " + id + "; not sold, nothing granted");
        core::UiTools::ShowToast(kNotOnSaleToast);
        return;
    }
    platform::Store& store = platform::Store::Current();
    // One purchase at a time: a second tap while the store is busy is logged and dropped, not
    // queued.
    if (store.Busy()) {
        core::GameLog::Log("shop: " + id + " waits: a purchase is under way");
        return;
    }
    // The callback captures copies of the id and the grant function, not the shop or the row,
    // because the answer can come after the shop has closed. The row is looked up afresh when it
    // does.
    store.Buy(id, PriceText(row->price), [id, grant](const platform::PurchaseAnswer& answer) {
        switch (answer.result) {
            case platform::PurchaseResult::Confirmed: {
                const core::RewardConfig* paid = FindRow(id);
                // The order matters: the purchase is finished only after grant returns true.
                // Finished earlier, a failed grant would leave the player without the goods and
                // with nothing for GrantUnfinishedPurchases to find. Revenue is likewise counted
                // only for a granted purchase.
                if (paid && grant && grant(*paid)) {
                    platform::Store::Current().FinishPurchase(answer.purchase.token);
                    platform::AnalyticsFacade::TrackRevenue(paid->price);
                } else {
                    core::GameLog::Error("shop: purchase " + answer.purchase.token + " of " + id +
                                         " was not granted; it is granted at the next start");
                }
                break;
            }
            case platform::PurchaseResult::Cancelled:
                core::GameLog::Log("shop: the purchase of " + id + " was cancelled");
                core::UiTools::ShowToast(kCancelledToast);
                break;
            case platform::PurchaseResult::Failed:
                core::GameLog::Warning("shop: the purchase of " + id + " failed: " + answer.error);
                core::UiTools::ShowToast(kFailedToast);
                break;
        }
    });
}

PurchaseComplete* ShopLayer::OpenReward(const core::RewardConfig& row) {
    // The row is handed over to the reward screen, so a null return means that nothing was
    // granted; both BuyGoods and GrantUnfinishedPurchases rely on this. A node that opened without
    // the right component is destroyed again.
    engine::Node* root = GameGlobals::UIRoot.Get();
    engine::Node* n = root ? E().Resources().Instantiate(kPurchaseComplete, root) : nullptr;
    auto* screen = n ? n->GetComponent<PurchaseComplete>() : nullptr;
    if (!screen) {
        if (n) n->Destroy();
        core::GameLog::Error(std::string("shop: ") + kPurchaseComplete + " did not open; " +
                             row.title + " was not granted");
        return nullptr;
    }
    screen->SetReward(row);
    return screen;
}

int ShopLayer::GrantUnfinishedPurchases() {
    platform::Store& store = platform::Store::Current();
    int granted = 0;
    for (const platform::Purchase& p : store.Unfinished()) {
        // The gold pass is handled apart from the table: it is confirmed through the glory rules
        // and its price comes from a constant.
        if (p.productId == core::glory::kGoldPassProduct) {
            core::GameLog::Log("shop: granting the unfinished gold pass purchase " + p.token);
            core::glory::ConfirmGoldPass();
            store.FinishPurchase(p.token);
            platform::AnalyticsFacade::TrackRevenue(core::glory::kGoldPassPrice);
            ++granted;
            continue;
        }
        const core::RewardConfig* row = FindRow(p.productId);
        // The remove-ads pack is the offers' to grant too: it also closes the day's window.
        const bool offers = !row || row->isRemoveAd;
        // The hook may be unset or may decline. A remove-ads pack then falls through to the normal
        // reward screen, while an id without a row ends in the error below.
        if (offers && GrantOtherPurchase && GrantOtherPurchase(p.productId)) {
            core::GameLog::Log("shop: granted the unfinished purchase " + p.token + " of " +
                               p.productId);
            store.FinishPurchase(p.token);
            ++granted;
            continue;
        }
        if (!row) {
            core::GameLog::Error("shop: unfinished purchase " + p.token +
                                 ": unknown product id : " + p.productId + "; kept, not granted");
            // Skips this one only; it stays unfinished in the store and the loop goes on with the
            // next.
            continue;
        }
        core::GameLog::Log("shop: granting the unfinished purchase " + p.token + " of " +
                           p.productId);
        // Ends the loop when the reward screen can't open: this purchase and those after it stay
        // unfinished and can be granted by a later call.
        if (!OpenReward(*row)) break;
        store.FinishPurchase(p.token);
        platform::AnalyticsFacade::TrackRevenue(row->price);
        ++granted;
    }
    return granted;
}

void ShopLayer::OnPayEvent(const std::string& id) {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    engine::Ref<ShopLayer> self(this);
    Pay(id, [self](const core::RewardConfig& row) {
        // The shop may have gone while the store answered; the goods come all the same.
        if (self.Alive()) return self->BuyGoods(row.title);
        return OpenReward(row) != nullptr;
    });
}

bool ShopLayer::BuyGoods(const std::string& id) {
    core::GameLog::Log("success product id : " + id);
    const core::RewardConfig* row = FindRow(id);
    if (!row) {
        core::GameLog::Error("shop: unknown product id : " + id + "; nothing granted");
        return false;
    }
    PurchaseComplete* done = OpenReward(*row);
    // False travels back through Pay, which then leaves the purchase unfinished.
    if (!done) return false;
    if (m_isPage) {
        core::EventCenter::Instance().Dispatch(core::events::RefreshBtn, 2);
        engine::Ref<ShopLayer> self(this);
        // The page stays open, so the remove-ads row is checked again 0.1 s later and hidden if
        // ads are gone by then.
        E().scheduler.After(this, 0.1, [self] {
            if (self.Alive()) self->HideRewardAd();
        });
    } else {
        // The screen under the shop comes back after the reward screen.
        done->preObj = preObj;
        // The reference is moved rather than shared: it is cleared before Destroy, so that the
        // reward screen alone holds the screen to bring back.
        preObj = {};
        node().Destroy();
    }
    return true;
}

// ---- the screen ----

void ShopLayer::Start() {
    engine::Ref<ShopLayer> self(this);
    if (m_closeBtn)
        m_closeBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnCloseEvent();
        });
    if (m_moreBtn)
        m_moreBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnMoreClick();
        });
    if (m_videoBtn)
        m_videoBtn->completeAction.AddListener([self] {
            if (self.Alive()) self->VideoSuccess();
        });
    auto& center = core::EventCenter::Instance();
    center.AddListener(core::events::HideSpecial, this, &ShopLayer::HideSpecial);
    center.AddListener(core::events::BuyGoodSuccess, this, &ShopLayer::BuyGoodSuccess);

    // The rows keep the order of the content's children, so the row constants are child indices in
    // the template. The list must be filled before BindPacks walks it and before InitPage or
    // InitRows picks from it.
    rows.clear();
    if (engine::Node* content = m_scrollRect ? m_scrollRect->content.Get() : nullptr)
        for (size_t i = 0; i < content->ChildCount(); ++i)
            rows.emplace_back(content->Child(i));
    BindPacks();
    if (m_isPage) {
        InitPage();
    } else {
        InitRows();
        // Stays false while the popup lives and is set back in OnDestroy; ShowGloryPass reads it
        // to decide whether to hide the shop.
        g_pageLayer = false;
    }
    if (E().prefs.Has(PurchaseComplete::kBuySpecialKey)) HideSpecialOffer();
    InitVideoCountDown();
}

void ShopLayer::OnDestroy() {
    g_pageLayer = true;
    auto& center = core::EventCenter::Instance();
    // Takes back the two listeners added in Start, so the event center keeps no pointer to a
    // destroyed shop.
    center.RemoveListener(core::events::HideSpecial, this, &ShopLayer::HideSpecial);
    center.RemoveListener(core::events::BuyGoodSuccess, this, &ShopLayer::BuyGoodSuccess);
    BaseUI::OnDestroy();
}

engine::Node* ShopLayer::Row(int i) const {
    // Null for an index out of range as well as for a row whose node is gone, so callers need just
    // one test.
    return i >= 0 && i < RowCount() ? rows[static_cast<size_t>(i)].Get() : nullptr;
}

void ShopLayer::BindPacks() {
    engine::Ref<ShopLayer> self(this);
    auto bind = [&](engine::Node* pack) {
        engine::Node* buy = pack->Find("buyBtn");
        auto* button = buy ? buy->GetComponent<engine::Button>() : nullptr;
        if (!button) return false;
        // The node's name in the template is the product id; renaming a pack there cuts it off
        // from its row in the table.
        const std::string id = pack->Name();
        button->onClick.AddListener([self, id] {
            if (self.Alive()) self->OnPayEvent(id);
        });
        if (const core::RewardConfig* row = FindRow(id))
            DrawPack(pack, *row);
        else
            core::GameLog::Error("shop: the row " + id + " has no product in " +
                                 core::ConfigTables::kShopConfigs);
        // True means that a buy button was found, even if the product is unknown. Such a pack can
        // still be tapped, and Pay answers with the toast.
        return true;
    };
    for (const engine::NodeRef& ref : rows) {
        engine::Node* row = ref.Get();
        // A row is either a pack itself or a holder of several: only when it has no buy button of
        // its own are its direct children tried.
        if (!row || bind(row)) continue;
        for (size_t k = 0; k < row->ChildCount(); ++k)
            bind(row->Child(k));
    }
    if (engine::Node* pass = Row(kPassRow) ? Row(kPassRow)->FindDeep("passBtn") : nullptr)
        if (auto* button = pass->GetComponent<engine::Button>())
            button->onClick.AddListener([self] {
                if (self.Alive()) self->ShowGloryPass();
            });
}

void ShopLayer::DrawPack(engine::Node* pack, const core::RewardConfig& row) {
    // Adds a new cell for each good and clears none, so it is meant to run once per pack, as it
    // does from Start through BindPacks.
    const Look look = LookOf(row);
    SetSprite(pack->Find("headIcon"), look.headline.icon);
    SetText(pack->Find("headText"), look.headline.text);
    SetText(pack->Find("buyBtn/price"), PriceText(row.price));
    engine::Node* goods = pack->Find("goods");
    if (!goods) return;
    if (look.goods.empty()) {
        // The headline alone: in the middle of the row's height.
        for (const char* part : {"headIcon", "headText"})
            if (engine::Node* n = pack->Find(part)) n->localPosition.y = -pack->size.y / 2;
        return;
    }
    for (const Good& good : look.goods) {
        engine::Node* cell = E().Resources().Instantiate(kGoodTemplate, goods);
        if (!cell) break;
        SetSprite(cell->Find("icon"), good.icon);
        SetText(cell->Find("num"), good.text);
    }
    // Four goods fit on one line and the fifth starts a second; the heights allow for two lines,
    // eight goods, at most.
    const bool twoLines = static_cast<int>(look.goods.size()) > kGoodsPerLine;
    const float lines = twoLines ? 2.f : 1.f;
    // Keeps the top edge in place while the box grows downward, taking y as its middle. A box at y
    // -100 with height 50 has its top at -75; two lines need 2 * 50 + 4 = 104, so y becomes -75 -
    // 52 = -127.
    const float top = goods->localPosition.y + goods->size.y / 2;
    goods->size.y = lines * kGoodLine + (lines - 1) * kGoodLineGap;
    goods->localPosition.y = top - goods->size.y / 2;
    pack->size.y = twoLines ? kPackHeightTwoLines : kPackHeight;
    if (auto* layout = goods->GetComponent<engine::LayoutGroup>()) layout->Layout();
}

void ShopLayer::ShowRow(int i, bool shown) {
    if (engine::Node* row = Row(i)) row->SetActive(shown);
}

// Row 0 and row 2 follow the pass and the ads.
void ShopLayer::ApplyRowRules() {
    // Hides rows and never shows them, so it has to run after the code that switches rows on.
    if (!PassOnSale()) ShowRow(kPassRow, false);
    if (AdsRemoved()) ShowRow(kRemoveAdsRow, false);
}

void ShopLayer::InitPage() {
    for (int i = 0; i < RowCount(); ++i)
        ShowRow(i, true);
    ApplyRowRules();
    // The last row holds the way to the full list, which the page already shows.
    ShowRow(RowCount() - 1, false);
    engine::Node* content = m_scrollRect ? m_scrollRect->content.Get() : nullptr;
    if (auto* layout = content ? content->GetComponent<engine::LayoutGroup>() : nullptr)
        layout->paddingBottom = kPageBottomMargin;
    // The list runs from below the map's counters to the page's bottom edge, behind the tabs.
    if (m_scrollRect) {
        engine::Node& view = m_scrollRect->node();
        // The view gets what is left of the page below kPageListTop, but at least 100, and y is
        // its middle. If the top were 200 on a page 1200 high, h would be 1000 and y -200 - 500 =
        // -700.
        const float h = std::max(100.f, node().RectSize().y - kPageListTop);
        view.size.y = h;
        view.localPosition.y = -kPageListTop - h / 2;
    }
    FitContent();
}

void ShopLayer::InitRows() {
    // The panel, list included, is fitted to narrow screens by the screen base.
    showRows.clear();
    // The short list is one lead row, the pass while it is on sale or else the special offer, then
    // the fixed popup rows and last the row that opens the rest.
    showRows.push_back(PassOnSale() ? kPassRow : kSpecialRow);
    for (int i : kPopupRows)
        showRows.push_back(i);
    showRows.push_back(RowCount() - 1);
    // Everything is hidden first, so that only the rows picked above remain, whatever the template
    // had switched on.
    for (int i = 0; i < RowCount(); ++i)
        ShowRow(i, false);
    for (int i : showRows)
        ShowRow(i, true);
    FitContent();
}

void ShopLayer::OnMoreClick() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    for (int i = 0; i + 1 < RowCount(); ++i)
        ShowRow(i, true);
    // The more row has done its work once the full list is out. The rules come after the loop
    // because it has just shown the pass and remove-ads rows again.
    ShowRow(RowCount() - 1, false);
    ApplyRowRules();
    if (E().prefs.Has(PurchaseComplete::kBuySpecialKey)) HideSpecialOffer();
    FitContent();
}

void ShopLayer::HideSpecialOffer() {
    engine::Node* row = Row(kSpecialRow);
    // The row keeps two faces, the offer as child 0 and its replacement as child 1. Swapping them
    // leaves the row itself in the list.
    if (!row || row->ChildCount() < 2) return;
    row->Child(0)->SetActive(false);
    row->Child(1)->SetActive(true);
}

void ShopLayer::HideSpecial(const std::any&) {
    HideSpecialOffer();
}

void ShopLayer::BuyGoodSuccess(const std::any&) {
    if (core::SaveManager::Instance().GetGloryData().buyGoldPass) ShowRow(kPassRow, false);
    if (AdsRemoved()) ShowRow(kRemoveAdsRow, false);
    // Passing false keeps the player's place in the list, where a jump to the top would be a
    // surprise in the middle of scrolling.
    FitContent(false);
}

void ShopLayer::HideRewardAd() {
    if (AdsRemoved()) {
        ShowRow(kRemoveAdsRow, false);
        FitContent(false);
    }
}

// The content as tall as its shown rows, the list at its top or where the player left it.
void ShopLayer::FitContent(bool toTop) {
    engine::Node* content = m_scrollRect ? m_scrollRect->content.Get() : nullptr;
    if (!content) return;
    // Read before the height changes, because the position is a fraction of the scroll range; 1 is
    // the top.
    const float at = toTop ? 1 : m_scrollRect->NormalizedPosition().y;
    auto* layout = content->GetComponent<engine::LinearLayout>();
    float h = layout ? layout->paddingTop + layout->paddingBottom : 0;
    int shown = 0;
    for (size_t i = 0; i < content->ChildCount(); ++i)
        if (engine::Node* row = content->Child(i); row->ActiveSelf()) {
            h += row->size.y;
            ++shown;
        }
    // Spacing lies between rows only. Three shown rows of 150 with spacing 10 and paddings of 10
    // and 20 give 30 + 450 + 20 = 500; hidden rows add nothing.
    if (layout && shown > 1) h += layout->spacing * static_cast<float>(shown - 1);
    content->size.y = h;
    // The rows are placed at the new height before the scroll position is set again.
    if (layout) layout->Layout();
    m_scrollRect->ScrollTo({0.5f, at});
}

// ---- free coins by video ----

VideoCountDown* ShopLayer::CountDown() const {
    return m_videoCountDownObj ? m_videoCountDownObj->GetComponent<VideoCountDown>() : nullptr;
}

engine::Node* ShopLayer::VideoHolder() const {
    // The button's parent is shown and hidden as a whole, so whatever stands beside the button
    // goes with it.
    return m_videoBtn ? m_videoBtn->node().Parent() : nullptr;
}

void ShopLayer::InitVideoCountDown() {
    core::VideoStep& shop = core::VideoDataManager::Instance().GetData().shopCoinData;
    shop.continueTime = kVideoCooldown;
    engine::Node* holder = VideoHolder();
    engine::Ref<ShopLayer> self(this);
    // Compares the cooldown with the time since the last video. With one second left the countdown
    // shows; at exactly 0 the video is offered again.
    if (kVideoCooldown - core::Date::SecondsBetween(shop.dateTime, core::Date::Now()) > 0) {
        if (holder) holder->SetActive(false);
        if (m_videoCountDownObj) m_videoCountDownObj->SetActive(true);
        if (VideoCountDown* countDown = CountDown())
            countDown->TimeBegin([self] {
                if (self.Alive()) self->OnCountDownEnd();
            });
        core::EventCenter::Instance().Dispatch(core::events::RefreshDot, false);
    } else {
        if (holder) holder->SetActive(true);
        if (m_videoCountDownObj) m_videoCountDownObj->SetActive(false);
        // The shop tab's dot: a free video is waiting.
        core::EventCenter::Instance().Dispatch(core::events::RefreshDot, true);
    }
}

void ShopLayer::OnCountDownEnd() {
    if (m_videoCountDownObj) m_videoCountDownObj->SetActive(false);
    if (engine::Node* holder = VideoHolder()) core::UiTools::PopIn(holder, 0, 1);
}

void ShopLayer::VideoSuccess() {
    auto& save = core::SaveManager::Instance();
    // Coins and cooldown are stored before any animation starts, so closing the shop in mid-flight
    // costs the player nothing.
    save.AddCoin(kVideoCoins);
    save.RequestSave();
    auto& videos = core::VideoDataManager::Instance();
    core::VideoStep& shop = videos.GetData().shopCoinData;
    // This is the moment InitVideoCountDown measures from, so the cooldown goes on when the shop
    // is closed and reopened.
    shop.dateTime = core::Date::Now();
    shop.continueTime = kVideoCooldown;
    videos.Save();
    if (engine::Node* holder = VideoHolder()) holder->SetActive(false);
    if (m_videoCountDownObj) core::UiTools::PopIn(m_videoCountDownObj.Get(), 0.8f, 1);
    engine::Ref<ShopLayer> self(this);
    if (VideoCountDown* countDown = CountDown())
        countDown->TimeBegin([self] {
            if (self.Alive()) self->OnCountDownEnd();
        });
    platform::AnalyticsFacade::TrackEvent("video_shopCoin", "level", GameGlobals::CurrentLevel);
    FlyCoins();
}

void ShopLayer::FlyCoins() {
    core::AudioManager::Instance().PlaySound("coin_appear");
    engine::Node* holder = VideoHolder();
    engine::Node* under = holder ? holder->Parent() : nullptr;
    if (!under) return;
    engine::Node* bar = m_titleObj ? m_titleObj->Find("coinBar/Image") : nullptr;
    // Fixed once for all coins: the shop's own coin bar if there is one, otherwise the shared
    // target.
    const engine::Vec3 target = bar ? bar->WorldPosition() : GameGlobals::CoinFlyTarget;
    const engine::Vec3 from = holder->WorldPosition();
    for (int i = 0; i < kFlyingCoins; ++i) {
        engine::Node* coin = E().Resources().Instantiate("game_prefabs/coin", under);
        if (!coin) break;
        // Spread over x -20..40 and y -10..0 without the game's generator, whose draws belong
        // to the boards.
        const float fx = static_cast<float>((i * 7) % 5) / 4.f;
        // For i from 0 to 4 the remainders are 0, 2, 4, 1, 3 for x and 0, 3, 1, 4, 2 for y, so no
        // two coins share a row or column. Coin 1 gets fx 0.5 and fy 0.75, an offset of (10,
        // -2.5).
        const float fy = static_cast<float>((i * 3) % 5) / 4.f;
        coin->SetWorldPosition(from);
        coin->localPosition = coin->localPosition + engine::Vec3{-20 + 60 * fx, -10 + 10 * fy, 0};
        auto* image = coin->GetComponent<engine::Image>();
        // Starts invisible, so that coins waiting for their turn are not seen piled up at the
        // button.
        if (image) image->color.a = 0;
        auto seq = tween::NewSequence(coin);
        seq.AppendInterval(0.06f * static_cast<float>(i));
        if (image) seq.Append(tween::Fade(image, 1, 0.1f));
        // The time at which this coin's move begins, since Insert counts from the start of the
        // sequence. For coin 2 it is 0.12 + 0.1 = 0.22 s, so the shrinking runs from 0.72 to 1.22
        // s and ends as the coin lands.
        const float flight = 0.06f * static_cast<float>(i) + (image ? 0.1f : 0.f);
        seq.Append(tween::Move(coin, target, 1).SetEase(engine::Ease::InBack));
        seq.Insert(flight + 0.5f, tween::Scale(coin, 0.8f, 0.5f));
        // Two of the five coins set off the landing effect, placed after the move in the sequence
        // so that it appears on arrival.
        if (i == 0 || i == 3)
            seq.AppendCallback([target] {
                engine::Node* root = GameGlobals::UIRoot.Get();
                engine::Node* fx =
                    root ? E().Resources().Instantiate("game_prefabs/CoinCollect", root) : nullptr;
                if (fx) fx->SetWorldPosition(target);
            });
        if (image) seq.Append(tween::Fade(image, 0, 0.1f));
        engine::NodeRef ref(coin);
        seq.OnComplete([ref] {
            if (ref) ref->Destroy();
        });
    }
    // The counters count up when the last coin lands, even if the shop has closed by then.
    const double landing = 0.06 * (kFlyingCoins - 1) + 0.1 + 1 + 0.1;
    // The delay is 0.24 + 0.1 + 1 + 0.1 = 1.44 s, the end of the last coin's sequence. The call is
    // given no owner, unlike the others here that pass this.
    E().scheduler.After(nullptr, landing,
                        [] { core::EventCenter::Instance().Dispatch(core::events::ChangeCoin); });
}

void ShopLayer::ShowGloryPass() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    engine::Node* root = GameGlobals::UIRoot2.Get();
    engine::Node* n = root ? E().Resources().Instantiate(kBuyPass, root) : nullptr;
    auto* screen = n ? n->GetComponent<core::BaseUI>() : nullptr;
    if (!screen) {
        core::GameLog::Error(std::string("shop: ") + kBuyPass + " did not open");
        if (n) n->Destroy();
        return;
    }
    // Only a popup shop steps aside: it hands itself over as the screen to return to and hides.
    // The page is part of the map and stays visible under the pass screen.
    if (!g_pageLayer && !m_isPage) {
        screen->preObj = &node();
        node().SetActive(false);
    }
}

}  // namespace screens
