#include "screens/MoreLives.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameLog.h"
#include "core/LifeMgr.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"
#include "engine/FieldBinder.h"

namespace screens {

void MoreLives::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_closeBtn", m_closeBtn);
    b("m_buyBtn", m_buyBtn);
}

void MoreLives::Start() {
    engine::Ref<MoreLives> self(this);
    if (m_closeBtn)
        m_closeBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnCloseEvent();
        });
    if (m_buyBtn)
        m_buyBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnBuyClick();
        });
}

void MoreLives::OnBuyClick() {
    if (isClosing) return;
    auto& save = core::SaveManager::Instance();
    const int coins = save.GetWalletData().coin;
    if (coins < kRefillPrice) {
        core::GameLog::Log("no enough coin " + std::to_string(coins));
        core::AudioManager::Instance().PlaySoundAndVibrate("button");
        OpenOver(kShop, &node());
        return;
    }
    save.AddCoin(-kRefillPrice);
    core::LivesManager::Instance().AddLives(core::LifeMgr::Max_Life);
    save.RequestSave();
    core::EventCenter::Instance().Dispatch(core::events::ChangeCoin);
    OnCloseEvent();
}

}  // namespace screens
