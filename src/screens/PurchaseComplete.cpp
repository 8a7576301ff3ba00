/*
 * The first SetReward stores the row, grants it and writes the save; the buttons only decide how
 * the screen is left. Either button runs the same continue, which takes effect once. With preObj
 * alive the screen closes through OnCloseEvent and the coin display is told to change; otherwise
 * the node is destroyed and the row is announced for the map. Both ways end with BuyGoodSuccess.
 */
#include "screens/PurchaseComplete.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"

namespace screens {

void PurchaseComplete::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_continueBtn", m_continueBtn);
    b("m_closeBtn", m_closeBtn);
}

void PurchaseComplete::Awake() {
    BaseUI::Awake();
    for (auto* btn : {&m_continueBtn, &m_closeBtn})
        if (*btn)
            (*btn)->onClick.AddListener([self = engine::Ref<PurchaseComplete>(this)] {
                if (self.Alive()) self->OnContinueEvent();
            });
}

void PurchaseComplete::SetReward(const core::RewardConfig& row) {
    // The stored row doubles as the mark that this screen has already granted, so a second call
    // changes nothing but the log.
    if (reward) {
        core::GameLog::Warning("PurchaseComplete: the row '" + row.title +
                               "' was not granted: this screen granted '" + reward->title +
                               "' already");
        return;
    }
    reward = row;
    auto& save = core::SaveManager::Instance();
    save.GrantReward(row);
    // On disk now: leaving before the player continues, or before a flight lands, keeps it.
    save.Flush();
    // Not tied to the screen: a continue within the delay must not lose it.
    if (row.title == kSpecialOffer)
        engine::Engine::Current().scheduler.After(nullptr, kSendEventDelay, &SendEvent);
}

// Static, as it runs after a delay when the screen may be gone. The flag is set before the event,
// so a listener that reads it finds the offer bought.
void PurchaseComplete::SendEvent() {
    engine::Engine::Current().prefs.SetInt(kBuySpecialKey, 1);
    core::EventCenter::Instance().Dispatch(core::events::HideSpecial);
}

void PurchaseComplete::OnContinueEvent() {
    if (continued_) return;
    continued_ = true;
    // Runs while the screen is still open, before either way out.
    if (continueAction) continueAction();
    auto& events = core::EventCenter::Instance();
    if (preObj.Alive()) {
        OnCloseEvent();
        events.Dispatch(core::events::ChangeCoin);
    } else {
        core::AudioManager::Instance().PlaySoundAndVibrate("button");
        node().Destroy();
        if (reward) events.Dispatch(core::events::OnGetReward, *reward);
    }
    events.Dispatch(core::events::BuyGoodSuccess);
}

}  // namespace screens
