/*
 * Sets up the map's free-coin and daily buttons by level, then keeps the video count and the daily
 * dot current through two events. Start decides which buttons show before it lays the panel out
 * and subscribes. The handlers also serve as the first refresh, so the opening state and later
 * updates follow the same code.
 */
#include "screens/LeftPanel.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "core/VideoDataManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/LayoutGroup.h"
#include "platform/RemoteConfigData.h"

namespace screens {

namespace {

void OpenUnderRoot(const char* path) {
    // The click sounds even when there is no root to open the screen under.
    core::AudioManager::Instance().PlayButton();
    if (engine::Node* root = core::GameGlobals::UIRoot.Get())
        engine::Engine::Current().Resources().Instantiate(path, root);
}

}  // namespace

void LeftPanel::Fields(engine::FieldBinder& b) {
    b("m_freeCoinBtn", m_freeCoinBtn);
    b("m_dailyBtn", m_dailyBtn);
    b("freeCountText", freeCountText);
}

void LeftPanel::Start() {
    engine::Ref<LeftPanel> self(this);
    if (m_freeCoinBtn)
        m_freeCoinBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnClickShowVideoLayer();
        });
    if (m_dailyBtn)
        m_dailyBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnClickShowDailyLayer();
        });
    InitFreeCoinButton();
    InitDailyButton();
    // Comes after both Init calls, so the layout works with the buttons' final visibility.
    if (auto* layout = node().GetComponent<engine::LayoutGroup>()) layout->Layout();
    auto& center = core::EventCenter::Instance();
    center.AddListener(core::events::UpdataMainVideo, this, &LeftPanel::OnMainVideo);
    center.AddListener(core::events::UpdataDailyHot, this, &LeftPanel::OnDailyHot);
}

// The event centre was given this object's address, so both subscriptions must end with it.
void LeftPanel::OnDestroy() {
    auto& center = core::EventCenter::Instance();
    center.RemoveListener(core::events::UpdataMainVideo, this, &LeftPanel::OnMainVideo);
    center.RemoveListener(core::events::UpdataDailyHot, this, &LeftPanel::OnDailyHot);
}

void LeftPanel::InitFreeCoinButton() {
    const int L = core::GameGlobals::CurrentLevel;
    const auto& config = core::GameConfig::Instance();
    if (L < config.FreeCoinLevel) {
        if (m_freeCoinBtn) m_freeCoinBtn->node().SetActive(false);
        return;
    }
    // Between the free-coin level and the books level the whole panel shifts by kRaise. The shift
    // is added to the current position, so a second call would move it again.
    if (L < config.OpenBooksLevel) node().localPosition.y += kRaise;
    auto& videos = core::VideoDataManager::Instance();
    core::VideoStep& free = videos.GetData().freeCoinData;
    const core::Date now = core::Date::Now();
    // Any day difference other than zero refills the videos. The date is stored with the count, so
    // opening the map again on the same day keeps what is left.
    if (core::UiTools::DaysBetween(now, free.dateTime) != 0) {
        core::GameLog::Log("刷新");
        free.dateTime = now;
        free.count = kFreeVideosPerDay;
        videos.Save();
    }
    OnMainVideo();
}

void LeftPanel::InitDailyButton() {
    // The comparison is strict: at exactly DailyQuitLevel the button is still hidden, and it shows
    // from the next level on.
    if (core::GameGlobals::CurrentLevel > platform::RemoteConfigData::Instance().DailyQuitLevel)
        OnDailyHot();
    else if (m_dailyBtn)
        m_dailyBtn->node().SetActive(false);
}

void LeftPanel::OnClickShowVideoLayer() {
    OpenUnderRoot("UI/layer/VideoLayer");
}

void LeftPanel::OnClickShowDailyLayer() {
    OpenUnderRoot("UI/layer/DailyLayer");
}

void LeftPanel::OnMainVideo(const std::any&) {
    const int count = core::VideoDataManager::Instance().GetData().freeCoinData.count;
    if (freeCountText) freeCountText->text = std::to_string(count);
    // Using up the last video takes the button away, not just its number.
    if (count == 0 && m_freeCoinBtn) m_freeCoinBtn->node().SetActive(false);
}

void LeftPanel::OnDailyHot(const std::any&) {
    engine::Node* dot = m_dailyBtn ? m_dailyBtn->node().Find("dot") : nullptr;
    // The dot is lit while today's reward is unclaimed.
    if (dot) dot->SetActive(!core::SaveManager::Instance().GetGameProgress().is_daily_get_today);
}

}  // namespace screens
