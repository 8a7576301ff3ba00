#pragma once
// The shop: packs of "Configs/ShopConfigs" for sale through the store, and 100 free coins for a
// rewarded video every 30 minutes. It is a pop-up ("UI/layer/ShopLayer", opened over the map or
// over a screen short of coins) and one page of the map ("UI/widgets/ShopPage", `m_isPage`).
//
// The rows are the children of the list's content ("UI/widgets/ShopRows"), in a fixed order:
// 0 the gold-pass row, 2 remove-ads, 3 the special offer (child 0 the offer, child 1 its bought
// state), the last the pop-up's more row; every node with a child "buyBtn" is a pack whose name
// is its product id, the `title` of its table row. Its goods and price are drawn from that row.
//
// A pack is paid through the store (platform::Store) and granted only once the store confirms:
// then the reward-received screen grants it (PurchaseComplete::SetReward) and the purchase is
// finished. A cancelled or failed purchase grants nothing and says so in a toast; an id with no
// table row is never sold. A purchase confirmed but never granted (the app ended in between) is
// granted on the next entry to the map (GrantUnfinishedPurchases), once, through the same screen.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "core/RewardConfig.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "platform/VideoButton.h"

namespace screens {

class PurchaseComplete;
class VideoCountDown;

class ShopLayer : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/ShopLayer";
    static constexpr const char* kPagePath = "UI/widgets/ShopPage";
    static constexpr const char* kPurchaseComplete = "UI/layer/PurchaseComplete";
    static constexpr const char* kBuyPass = "UI/glorypass/BuyPassLayer";
    static constexpr const char* kGoodTemplate = "UI/widgets/ShopGood";

    static constexpr int kPassRow = 0, kRemoveAdsRow = 2, kSpecialRow = 3;
    // The pop-up's rows before "more": after the pass or special-offer row.
    static constexpr int kPopupRows[] = {4, 9, 10};
    static constexpr int kVideoCoins = 100;
    static constexpr int kVideoCooldown = 1800;
    static constexpr float kPageBottomMargin = 200;
    // The page's list starts below the map's counters.
    static constexpr float kPageListTop = 255;

    static constexpr const char* kCancelledToast = "Purchase cancelled.";
    static constexpr const char* kFailedToast = "The purchase failed. Try again later!";
    static constexpr const char* kNotOnSaleToast = "This pack is not on sale.";

    engine::Ref<engine::Button> m_closeBtn, m_moreBtn;
    engine::Ref<engine::ScrollView> m_scrollRect;
    engine::NodeRef m_titleObj;  // child "coinBar/Image": where the free coins fly
    bool m_isPage = false;
    engine::Ref<platform::VideoButton> m_videoBtn;
    engine::NodeRef m_videoCountDownObj;  // carries the VideoCountDown

    std::vector<engine::NodeRef> rows;
    std::vector<int> showRows;
    // No pop-up shop is open.
    static inline bool g_pageLayer = true;

    // A pack's buy button: the purchase through the store, then BuyGoods.
    void OnPayEvent(const std::string& id);
    // The grant of a confirmed purchase: false, and nothing granted, for an unknown id.
    bool BuyGoods(const std::string& id);
    void OnMoreClick();
    void HideSpecialOffer();
    void InitPage();
    void InitRows();
    void InitVideoCountDown();
    void OnCountDownEnd();
    void VideoSuccess();
    void FlyCoins();
    void ShowGloryPass();
    void HideRewardAd();
    void HideSpecial(const std::any& = {});
    void BuyGoodSuccess(const std::any& = {});

    // The first table row with that title; null when none has it.
    static const core::RewardConfig* FindRow(const std::string& id);
    // "$1.99".
    static std::string PriceText(float price);
    // What a pack row shows: its headline (icon and text) and its other goods.
    struct Good {
        std::string icon;
        std::string text;
        bool operator==(const Good&) const = default;
    };
    struct Look {
        Good headline;
        std::vector<Good> goods;
    };
    static Look LookOf(const core::RewardConfig& row);
    // "45m", "2h", "1h 30m".
    static std::string Duration(int minutes);

    // The purchase of a table row through the store. `grant` runs only once the store confirms,
    // and answers whether the goods were granted; the purchase is finished only then. An id
    // without a row is refused before the store is asked.
    static void Pay(const std::string& id, std::function<bool(const core::RewardConfig&)> grant);
    // The reward-received screen under GameGlobals::UIRoot, the row granted; null, logged, when
    // it could not open (nothing granted).
    static PurchaseComplete* OpenReward(const core::RewardConfig& row);
    // Grants each confirmed purchase the game has not granted yet, once, and finishes it; a
    // purchase of an unknown product is kept and logged. Returns how many were granted.
    static int GrantUnfinishedPurchases();
    // The grant of a confirmed purchase of a product that is no shop row (the events' offers):
    // true when granted. Unset: such a purchase is kept and logged.
    static inline std::function<bool(const std::string& productId)> GrantOtherPurchase;

    engine::Node* Row(int i) const;
    int RowCount() const { return static_cast<int>(rows.size()); }

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BindPacks();
    void DrawPack(engine::Node* pack, const core::RewardConfig& row);
    void ShowRow(int i, bool shown);
    void ApplyRowRules();
    void FitContent(bool toTop = true);
    VideoCountDown* CountDown() const;
    engine::Node* VideoHolder() const;
};

}  // namespace screens
