/*
 * Gives the player lives for coins, a store purchase or a video, or leads on to the team request.
 * Coins and video go through GiveLives and then Leave, while a purchase is granted by the shop's
 * reward screen, which BuyGoods opens in place of this one. The leaving_ flag ties the paths
 * together: the first to finish sets it, and later clicks, video results and store answers check
 * it before acting on this screen.
 */
#include "screens/MoreLives.h"

#include "core/AudioManager.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/LifeMgr.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "platform/AnalyticsFacade.h"
#include "screens/PurchaseComplete.h"
#include "screens/ShopLayer.h"

namespace screens {

using core::GameGlobals;

void MoreLives::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_closeBtn", m_closeBtn);
    b("m_buyBtn", m_buyBtn);
    b("m_payBtn", m_payBtn);
    b("m_freeBtn", m_freeBtn);
    b("m_freeBtnTeam", m_freeBtnTeam);
    b("m_payPriceText", m_payPriceText);
    b("m_payText", m_payText);
}

void MoreLives::Start() {
    engine::Ref<MoreLives> self(this);
    auto bind = [self](engine::Ref<engine::Button>& btn, void (MoreLives::*fn)()) {
        // The shared guard drops clicks once the screen is leaving. The video button is bound
        // apart because it reports a finished video, not a click.
        if (btn)
            btn->onClick.AddListener([self, fn] {
                if (self.Alive() && !self->leaving_) (self.Get()->*fn)();
            });
    };
    bind(m_closeBtn, &MoreLives::OnCloseEvent);
    bind(m_buyBtn, &MoreLives::OnBuyClick);
    bind(m_payBtn, &MoreLives::OnPayClick);
    bind(m_freeBtnTeam, &MoreLives::OnTeamClick);
    if (m_freeBtn)
        m_freeBtn->completeAction.AddListener([self] {
            if (self.Alive()) self->VideoSuccess();
        });
    ShowPack();
}

void MoreLives::ShowPack() {
    // Price and contents are read from the same row that Pay sells by kPackId, so the texts match
    // the purchase.
    const core::RewardConfig* row = ShopLayer::FindRow(kPackId);
    if (!row) {
        // Never a button that sells nothing.
        core::GameLog::Error(std::string("MoreLives: no ") + kPackId + " row to sell");
        if (m_payBtn) m_payBtn->node().SetActive(false);
        if (m_payText) m_payText->node().Parent()->SetActive(false);
        return;
    }
    if (m_payPriceText) m_payPriceText->text = ShopLayer::PriceText(row->price);
    if (m_payText)
        m_payText->text = row->unlimitLife > 0
                              ? "Unlimited lives\nfor " + ShopLayer::Duration(row->unlimitLife)
                              : "A pack of lives";
}

void MoreLives::GiveLives(int n) {
    auto& center = core::EventCenter::Instance();
    // The listener count matters because a dispatch that nobody hears would drop the lives without
    // any error.
    if (!GameGlobals::InLevelScene && center.ListenerCount(core::events::FlyLives) > 0) {
        // The map adds the lives (and saves them) as the heart sets off to the lives bar.
        center.Dispatch(core::events::FlyLives, n);
        return;
    }
    // In a level, or with no map to fly them: added here, never lost.
    core::LivesManager::Instance().AddLives(n);
    core::SaveManager::Instance().RequestSave();
}

void MoreLives::Leave() {
    // Set before closing, so a video or store answer that arrives meanwhile finds the screen
    // already leaving.
    leaving_ = true;
    if (GameGlobals::InLevelScene)
        OnCloseEvent();
    else
        node().Destroy();
}

void MoreLives::OnBuyClick() {
    if (isClosing) return;
    auto& save = core::SaveManager::Instance();
    const int coins = save.GetWalletData().coin;
    // Exactly 900 coins are enough. With 899 the shop opens and this screen stays beneath it,
    // nothing charged.
    if (coins < kRefillPrice) {
        core::GameLog::Log("no enough coin " + std::to_string(coins));
        core::AudioManager::Instance().PlaySoundAndVibrate("button");
        OpenOver(kShop, &node());
        return;
    }
    save.AddCoin(-kRefillPrice);
    save.RequestSave();
    auto& center = core::EventCenter::Instance();
    // Sent after the coins are taken, so listeners that read the wallet see the new balance.
    center.Dispatch(core::events::ChangeCoin);
    GiveLives(core::LifeMgr::Max_Life);
    Leave();
}

void MoreLives::OnPayClick() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    engine::Ref<MoreLives> self(this);
    // The store may answer after this screen has gone. The paid row is then granted straight
    // through the reward screen, and either way the result is true only if that screen opened.
    ShopLayer::Pay(kPackId, [self](const core::RewardConfig& row) {
        if (self.Alive() && !self->leaving_) return self->BuyGoods(row.title);
        return ShopLayer::OpenReward(row) != nullptr;
    });
}

bool MoreLives::BuyGoods(const std::string& id) {
    core::GameLog::Log("success product id : " + id);
    const core::RewardConfig* row = ShopLayer::FindRow(id);
    if (!row) {
        core::GameLog::Error("MoreLives: unknown product id : " + id + "; nothing granted");
        return false;
    }
    const core::ShopConfigs* table = core::ConfigTables::Shop(core::ConfigTables::kShopConfigs);
    core::GameLog::Log("index " + std::to_string(table ? row - table->configs.data() : 0));
    // The row's lives come with its grant, before its unlimited lives, in both scenes.
    PurchaseComplete* done = ShopLayer::OpenReward(*row);
    // Checked before anything is torn down: if the reward screen did not open, this screen stays
    // usable and the caller hears false.
    if (!done) return false;
    leaving_ = true;
    if (GameGlobals::InLevelScene) {
        // The link to the screen below moves to the reward screen and is cleared here, so only one
        // screen holds it.
        done->preObj = preObj;
        preObj = {};
    } else {
        if (engine::Node* below = preObj.Get()) {
            // The link is emptied before the node is destroyed, so nothing follows it to a screen
            // that is going.
            preObj = {};
            below->Destroy();
        }
    }
    node().Destroy();
    return true;
}

void MoreLives::VideoSuccess() {
    // This handler is bound without the leaving_ guard, so it checks for itself. A late video must
    // not grant a life and leave a second time.
    if (leaving_) return;
    platform::AnalyticsFacade::TrackEvent("video_addLife", "level", GameGlobals::CurrentLevel);
    GiveLives(1);
    Leave();
}

void MoreLives::OnTeamClick() {
    core::AudioManager::Instance().PlaySound("button");
    // The team screen hangs on the UI root, not on this node, so it survives the Leave below.
    if (engine::Node* root = GameGlobals::UIRoot.Get())
        if (!engine::Engine::Current().Resources().Instantiate(kFreeLives, root))
            core::GameLog::Error(std::string("MoreLives: ") + kFreeLives + " did not open");
    Leave();
}

}  // namespace screens
