#pragma once
// The more-lives screen "UI/layer/MoreLives", offered when a level can't start for want of a
// life: it shows the lives and the time to the next one, and refills them for 900 coins (the
// shop opens over it when the coins fall short). The refill is granted and saved at once, and
// the screen closes back to the one it was opened over. The lives pack, the video life and the
// team-mates' lives come with the shop and the teams.

#include "core/BaseUI.h"
#include "engine/ui/Button.h"

namespace screens {

class MoreLives : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/MoreLives";
    static constexpr const char* kShop = "UI/layer/ShopLayer";
    static constexpr int kRefillPrice = 900;

    engine::Ref<engine::Button> m_closeBtn, m_buyBtn;

    void OnBuyClick();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

}  // namespace screens
