/*
 * Shows the wallet's coins and follows them through the ChangeCoin event, from Start until the bar
 * is destroyed. m_lastCoin carries the total from one change to the next, as the starting point of
 * the next count-up.
 */
#include "core/CoinBar.h"

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/PlatformLink.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Text.h"

namespace core {

void CoinBar::Fields(engine::FieldBinder& b) {
    b("m_coinText", m_coinText);
    b("m_isAdapter", m_isAdapter);
}

void CoinBar::FitScreen() {
    auto& screen = engine::Engine::Current().screen;
    if (screen.Aspect() < engine::Screen::kReferenceAspect)
        node().localScale = engine::Vec3::All(screen.NarrowScale());
}

void CoinBar::Start() {
    if (m_isAdapter) FitScreen();
    // With 500 coins saved and 40 of them still to fly in, the bar starts at 460; the next
    // ChangeCoin counts from there.
    m_lastCoin = SaveManager::Instance().GetWalletData().coin - GameGlobals::WinCoins;
    if (m_coinText) m_coinText->text = std::to_string(m_lastCoin);
    EventCenter::Instance().AddListener(events::ChangeCoin, this, &CoinBar::OnChangeCoin);
}

void CoinBar::OnDestroy() {
    EventCenter::Instance().RemoveListener(events::ChangeCoin, this, &CoinBar::OnChangeCoin);
}

void CoinBar::OnChangeCoin(const std::any&) {
    const int coin = SaveManager::Instance().GetWalletData().coin;
    if (m_coinText) {
        // The final total is written first, so a text that is inactive, and gets no count-up,
        // still holds the right number.
        m_coinText->text = std::to_string(coin);
        if (m_coinText->IsActiveAndEnabled()) {
            // Two count-ups running at once would both write to the same text.
            countUp_.Cancel();
            countUp_ = engine::Engine::Current().scheduler.Start(
                this, UiTools::CountUp(m_coinText, "{0}", m_lastCoin, coin));
        }
    }
    // Updated at once, not when the count-up ends, so a change arriving midway counts from this
    // total.
    m_lastCoin = coin;
    PlatformLink::UpdateUserState();
}

}  // namespace core
