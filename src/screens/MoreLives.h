#pragma once
// The more-lives screen "UI/layer/MoreLives", offered when a level can't start for want of a
// life: on the map (the lives bar, the level start screen) and in a level (the lose screen's
// retry). It shows the lives and the time to the next one and offers four ways to more:
// - a full refill for 900 coins (the shop opens over it when the coins fall short);
// - the lives pack "gloryfavor" of "Configs/ShopConfigs", paid through the store and granted by
//   the reward-received screen only once the store confirms;
// - one life for a rewarded video;
// - asking team-mates ("team/FreeLives").
// In a level the lives are added at once and the screen closes back to the one below; on the
// map the lives fly to the lives bar ("FlyLives"), which adds them, and the screen goes at once
// (the screen below comes back). The pack's lives are added at once in both scenes, before its
// unlimited lives start (which would refuse them later); bought on the map, the pack replaces
// the screen below with the reward screen.

#include <string>

#include "core/BaseUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/VideoButton.h"

namespace screens {

class MoreLives : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/MoreLives";
    static constexpr const char* kShop = "UI/layer/ShopLayer";
    static constexpr const char* kFreeLives = "team/FreeLives";
    static constexpr const char* kPackId = "gloryfavor";
    static constexpr int kRefillPrice = 900;

    engine::Ref<engine::Button> m_closeBtn, m_buyBtn, m_payBtn, m_freeBtnTeam;
    engine::Ref<platform::VideoButton> m_freeBtn;
    // The pack's price and what it holds, from its table row.
    engine::Ref<engine::Text> m_payPriceText, m_payText;

    void OnBuyClick();
    void OnPayClick();
    // The grant of the confirmed pack; false, nothing granted, for an id with no table row.
    bool BuyGoods(const std::string& id);
    void VideoSuccess();
    void OnTeamClick();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    // In a level the close brings the screen below back; on the map the screen goes at once.
    void Leave();
    // In a level at once; on the map through the heart's flight, which adds them.
    void GiveLives(int n);
    void ShowPack();
    bool leaving_ = false;
};

}  // namespace screens
