/*
 * Binds three buttons through one helper. The two answers destroy the node themselves, while the
 * close button goes through the inherited OnCloseEvent.
 */
#include "screens/RateLayer.h"

#include "core/AudioManager.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "platform/AnalyticsFacade.h"

namespace screens {

void RateLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_badBtn", m_badBtn);
    b("m_goodBtn", m_goodBtn);
    b("m_closeBtn", m_closeBtn);
}

void RateLayer::Start() {
    engine::Ref<RateLayer> self(this);
    // Takes a member function pointer, so handlers of this class and of BaseUI bind alike. A
    // button that is not set is skipped, and a click after the screen is gone does nothing.
    auto bind = [self](engine::Ref<engine::Button>& btn, void (RateLayer::*fn)()) {
        if (btn)
            btn->onClick.AddListener([self, fn] {
                if (self.Alive()) (self.Get()->*fn)();
            });
    };
    bind(m_closeBtn, &RateLayer::OnCloseEvent);
    bind(m_badBtn, &RateLayer::OnBadClick);
    bind(m_goodBtn, &RateLayer::OnGoodClick);
}

void RateLayer::OnBadClick() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    core::UiTools::ShowToast(kThanks);
    node().Destroy();
}

void RateLayer::OnGoodClick() {
    // Set before the store page opens, since that can take the player out of the game.
    engine::Engine::Current().prefs.SetInt(kRateKey, 1);
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    node().Destroy();
    platform::AnalyticsFacade::OpenStorePage();
}

}  // namespace screens
