#pragma once
// The booster purchase screen "UI/layer/BoosterLayer": one row of the booster table (Rocket,
// TNT, Lightball, then the in-level Hammer, Glove, Cannon, Dice) with its picture, name,
// description and the coin price of a pack of three. Buying takes the coins, adds the three,
// saves and raises "BuyToolAction" with the row and then "ChangeCoin"; the screen then hands
// back to its opener, if any, and goes at once. Without enough coins, and from its coin bar,
// it opens the shop over itself and waits hidden until the shop closes.
//
// The opener calls InitTool with the row, then ShowCoin.

#include "core/BaseUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace screens {

class BoosterLayer : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/BoosterLayer";
    static constexpr const char* kShopPath = "UI/layer/ShopLayer";
    static constexpr int kPackSize = 3;
    static constexpr float kCoinBarX = 145;
    static constexpr float kCoinBarSeconds = 0.3f;

    engine::Ref<engine::Image> m_iconImage;
    engine::Ref<engine::Text> m_titleText, m_priceText, m_detailText;
    engine::Ref<engine::Button> m_closeBtn, m_buyBtn, m_coinBg;
    int toolIndex = -1;  // the row shown

    // Shows row `index`; a row the table does not have leaves the screen without one to buy.
    void InitTool(int index);
    // The coin bar slides in.
    void ShowCoin();
    void OnBuyClick();
    void OnShowShopLayer();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    void OpenShop();
};

}  // namespace screens
