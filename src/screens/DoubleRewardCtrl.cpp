/*
 * Polls the wallet's double-reward record once a second and switches the badge's nodes to match.
 * Tick either shows the time left or hands over to Expire, which also clears the record's flag.
 * The task goes on after a period ends, so one begun later brings the badge back.
 */
#include "screens/DoubleRewardCtrl.h"

#include <cstdio>

#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "screens/Difficulty.h"

namespace screens {

namespace {

void SetActive(const engine::NodeRef& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

void DoubleRewardCtrl::Fields(engine::FieldBinder& b) {
    b("m_timeText", m_timeText);
    b("m_paiObj", m_paiObj);
    b("m_timeBg", m_timeBg);
    b("shengziObj", shengziObj);
    b("m_otherBg", m_otherBg);
}

// For example, 3725 gives "1h 2m" and 125 gives "02:05"; a negative count reads as "00:00".
std::string DoubleRewardCtrl::TimeText(int64_t seconds) {
    const long long s = seconds > 0 ? seconds : 0;
    char buf[48];
    if (s > 3600)
        std::snprintf(buf, sizeof buf, "%lldh %lldm", s / 3600, s % 3600 / 60);
    else
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", s / 60, s % 60);
    return buf;
}

core::Booster& DoubleRewardCtrl::Record() const {
    // The wallet always holds the record: a save written without it reads as a new one.
    return core::SaveManager::Instance().GetWalletData().tool_double_reward;
}

void DoubleRewardCtrl::Start() {
    // Set before the task starts, since Expire chooses by it.
    difficulty = static_cast<int>(CurrentDifficulty());
    tick_ = engine::Engine::Current().scheduler.Every(this, 1, [this] { Tick(); }, 0);
}

void DoubleRewardCtrl::Tick() {
    core::Booster& record = Record();
    if (!record.isUnlimit) return Expire();
    secondsLeft = record.UnlimitedSecondsLeft(core::Date::Now());
    if (secondsLeft <= 0) return Expire();
    SetActive(m_paiObj, true);
    SetActive(m_timeBg, true);
    SetActive(m_otherBg, false);
    SetActive(shengziObj, true);
    if (m_timeText) m_timeText->text = TimeText(secondsLeft);
}

// Runs on each tick without a period, so its steps must stay harmless when repeated.
void DoubleRewardCtrl::Expire() {
    secondsLeft = 0;
    SetActive(m_paiObj, false);
    SetActive(m_timeBg, false);
    Record().isUnlimit = false;
    // The holder stays only when the other picture is there to show; a hard level without that
    // picture hides it as well.
    if (m_otherBg && difficulty >= 1)
        m_otherBg->SetActive(true);
    else
        SetActive(shengziObj, false);
}

bool DoubleRewardCtrl::Showing() const {
    return m_paiObj && m_paiObj->ActiveInHierarchy();
}

}  // namespace screens
