#include "core/LifeMgr.h"

#include <cstdio>

#include "core/Date.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Text.h"

namespace core {

namespace {
constexpr int kGoldPassMaxLives = 8;
}

void LifeMgr::Fields(engine::FieldBinder& b) {
    b("m_lifeNum", m_lifeNum);
    b("m_lifeTime", m_lifeTime);
    b("m_unlimited", m_unlimited);
    b("m_unlimitedTime", m_unlimitedTime);
}

std::string LifeMgr::CountedText(const LivesClockState& state) {
    if (state.full) return "Full";
    const long long s = state.secondsToNextLife > 0 ? state.secondsToNextLife : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", s / 60, s % 60);
    return buf;
}

std::string LifeMgr::UnlimitedText(const LivesClockState& state) {
    const long long s = state.unlimitedSecondsLeft > 0 ? state.unlimitedSecondsLeft : 0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

void LifeMgr::Start() {
    if (SaveManager::Instance().GetGloryData().buyGoldPass) Max_Life = kGoldPassMaxLives;
    auto& center = EventCenter::Instance();
    center.AddListener(events::OnUpdateLife, this, &LifeMgr::OnUpdateLife);
    center.AddListener(events::OnUpdateFreeLivesNum, this, &LifeMgr::OnUpdateLife);
    started_ = true;
    StartTicking();
}

void LifeMgr::OnEnable() {
    // The first showing waits for Start, which raises the maximum first.
    if (started_) StartTicking();
}

void LifeMgr::OnDestroy() {
    auto& center = EventCenter::Instance();
    center.RemoveListener(events::OnUpdateLife, this, &LifeMgr::OnUpdateLife);
    center.RemoveListener(events::OnUpdateFreeLivesNum, this, &LifeMgr::OnUpdateLife);
}

void LifeMgr::StartTicking() {
    Tick();
    tick_.Cancel();
    // Lives refill on the calendar, not on the game's speed.
    tick_ = engine::Engine::Current().scheduler.Every(
        this, 1, [this] { Tick(); }, -1, engine::Scheduler::Clock::Unscaled);
}

void LifeMgr::OnUpdateLife(const std::any&) {
    Tick();
}

void LifeMgr::Tick() {
    const LivesClockState state = RunLivesClock(Date::Now());
    if (m_lifeNum) m_lifeNum->text = std::to_string(SaveManager::Instance().GetWalletData().energy);
    if (m_lifeTime) m_lifeTime->text = CountedText(state);
    if (m_unlimited) m_unlimited->SetActive(state.unlimited);
    if (m_unlimitedTime && state.unlimited) m_unlimitedTime->text = UnlimitedText(state);
}

}  // namespace core
