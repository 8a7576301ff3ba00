/*
 * Drives the lives widget: each tick runs the lives clock for the current time and passes the
 * resulting state to Show, which sets the labels. Start sets the maximum, refills after an
 * absence, listens for events and starts the timer; hiding the widget cancels the timer and
 * showing it again restarts it.
 */
#include "core/LifeMgr.h"

#include <cstdio>

#include "core/Date.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/SaveManager.h"
#include "core/TeamsLink.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Text.h"

namespace core {

void LifeMgr::Fields(engine::FieldBinder& b) {
    b("timeTxt", timeTxt);
    b("lifeTxt", lifeTxt);
    b("unlimitObj", unlimitObj);
    b("m_freeLivesNumText", m_freeLivesNumText);
}

std::string LifeMgr::CountedText(const LivesClockState& state) {
    if (state.full) return "Full";
    const long long s = state.secondsToNextLife > 0 ? state.secondsToNextLife : 0;
    char buf[32];
    // Minutes are not wrapped into hours: 3700 seconds read 61:40.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", s / 60, s % 60);
    return buf;
}

std::string LifeMgr::UnlimitedText(int64_t secondsLeft) {
    const long long s = secondsLeft > 0 ? secondsLeft : 0;
    char buf[48];
    // 3725 seconds read 01:02:05.
    if (s >= 3601)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", s / 60, s % 60);
    return buf;
}

void LifeMgr::Start() {
    // Comes before InitLives, so that the refill already sees the gold pass's maximum.
    UpdateMaxLife();
    InitLives();
    // Called by hand once, as the badge would otherwise wait for the first event; the argument is
    // not read.
    OnUpdateFreeLivesNum({});
    auto& center = EventCenter::Instance();
    center.AddListener(events::OnUpdateLife, this, &LifeMgr::OnUpdateLife);
    center.AddListener(events::OnUpdateFreeLivesNum, this, &LifeMgr::OnUpdateFreeLivesNum);
    started_ = true;
    StartTicking();
}

void LifeMgr::UpdateMaxLife() {
    Max_Life = SaveManager::Instance().GetGloryData().buyGoldPass ? kGoldPassMaxLives : kBaseMaxLives;
}

void LifeMgr::OnEnable() {
    // The first showing waits for Start, which raises the maximum first.
    if (started_) StartTicking();
}

void LifeMgr::OnDestroy() {
    auto& center = EventCenter::Instance();
    // The listeners hold `this`, so they must go before the widget does.
    center.RemoveListener(events::OnUpdateLife, this, &LifeMgr::OnUpdateLife);
    center.RemoveListener(events::OnUpdateFreeLivesNum, this, &LifeMgr::OnUpdateFreeLivesNum);
}

void LifeMgr::StartTicking() {
    Tick();
    // Drops an earlier timer, so that restarting never leaves two running.
    tick_.Cancel();
    // Lives refill on the calendar, not on the game's speed.
    tick_ = engine::Engine::Current().scheduler.Every(
        this, 1, [this] { Tick(); }, -1, engine::Scheduler::Clock::Unscaled);
}

void LifeMgr::InitLives() {
    Show(RefillAfterAbsence(Date::Now()));
}

void LifeMgr::Tick() {
    Show(RunLivesClock(Date::Now()));
}

void LifeMgr::OnUpdateLife(const std::any&) {
    // The countdown of a life just taken shows at once; the clock adds nothing before its time.
    Tick();
}

void LifeMgr::OnUpdateFreeLivesNum(const std::any&) {
    if (!m_freeLivesNumText) return;
    // Without the TeamsLink hook the count is 0, which hides the badge.
    const int n = TeamsLink::CountUnusedHelps ? TeamsLink::CountUnusedHelps() : 0;
    m_freeLivesNumText->text = std::to_string(n);
    if (engine::Node* badge = m_freeLivesNumText->node().Parent()) badge->SetActive(n != 0);
}

void LifeMgr::Show(const LivesClockState& state) {
    if (lifeTxt) {
        // The count comes from the wallet, not from `state`, so Show must follow the clock run, as
        // it does in InitLives and Tick.
        lifeTxt->text = std::to_string(SaveManager::Instance().GetWalletData().energy);
        lifeTxt->node().SetActive(!state.unlimited);
    }
    if (unlimitObj) unlimitObj->SetActive(state.unlimited);
    if (timeTxt)
        timeTxt->text =
            state.unlimited ? UnlimitedText(state.unlimitedSecondsLeft) : CountedText(state);
}

}  // namespace core
