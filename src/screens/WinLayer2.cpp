#include "screens/WinLayer2.h"

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/LoadingLayer.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "platform/AnalyticsFacade.h"

namespace screens {

namespace {

constexpr const char* kCoinFormat = "x{0}";

}  // namespace

void WinLayer2::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_numText", m_numText);
    b("m_continueBtn", m_continueBtn);
    b("m_videoButton", m_videoButton);
    b("m_doubleBg", m_doubleBg);
}

void WinLayer2::Awake() {
    BaseUI::Awake();
    engine::Ref<WinLayer2> self(this);
    if (m_continueBtn)
        m_continueBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnContinueClick();
        });
    if (m_videoButton)
        m_videoButton->completeAction.AddListener([self] {
            if (self.Alive()) self->VideoSuccess();
        });
}

void WinLayer2::Start() {
    auto& save = core::SaveManager::Instance();
    save.GetGameProgress().levelFailCount = 0;
    save.RequestSave();
    countUp_ = engine::Engine::Current().scheduler.Start(
        this, core::UiTools::CountUp(m_numText, kCoinFormat, 1, core::GameGlobals::WinCoins));
}

void WinLayer2::VideoSuccess() {
    if (doubled_ || leaving_) return;
    doubled_ = true;
    if (m_doubleBg) m_doubleBg->SetActive(false);
    platform::AnalyticsFacade::TrackEvent("video_winDoubleCoin", "level",
                                          core::GameGlobals::CurrentLevel);
    auto& save = core::SaveManager::Instance();
    const int coins = core::GameGlobals::WinCoins;
    save.AddCoin(coins);
    save.RequestSave();
    core::GameGlobals::WinCoins = 2 * coins;
    core::AudioManager::Instance().PlaySound("coin_counter");
    countUp_.Cancel();
    countUp_ = engine::Engine::Current().scheduler.Start(
        this, core::UiTools::CountUp(m_numText, kCoinFormat, coins, core::GameGlobals::WinCoins));
}

void WinLayer2::OnContinueClick() {
    if (leaving_) return;
    leaving_ = true;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    engine::Node* loading =
        engine::Engine::Current().Resources().Instantiate("UI/layer/LoadingLayer", node().Parent());
    if (auto* layer = loading ? loading->GetComponent<core::LoadingLayer>() : nullptr)
        layer->EnterMain();
}

}  // namespace screens
