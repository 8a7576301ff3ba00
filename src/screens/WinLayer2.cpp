/*
 * Runs the level-complete screen as a set of timed routines started from Start: one counts the
 * coins up and then reveals the buttons, another raises the win streak. The flags locked and
 * doubled decide which input counts: CoinCountRoutine clears locked at its end, and a completed
 * video sets both for good. A video cancels the running count and hands over to DoubleCoinRoutine,
 * which pays the coins again. Both the continue button and the doubling sequence end in
 * LeaveForMap.
 */
#include "screens/WinLayer2.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/LoadingLayer.h"
#include "core/EventRules.h"
#include "core/SaveManager.h"
#include "core/TeamsLink.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTween.h"
#include "platform/AnalyticsFacade.h"
#include "platform/AnalyticsService.h"

namespace screens {

namespace tw = engine::tween;

namespace {

constexpr const char* kRewardIn = "UI/book/RewardIn";
// Where the streak panel rests while shown, and out of sight below the screen.
constexpr float kPanelShownY = -5;
constexpr float kPanelHiddenY = -260;

engine::Scheduler& Tasks() {
    return engine::Engine::Current().scheduler;
}

// A node that is not bound is skipped, so callers need not test for it.
void SetY(const engine::NodeRef& node, float y) {
    if (node) node->localPosition.y = y;
}

}  // namespace

void WinLayer2::Fields(engine::FieldBinder& b) {
    b("m_coinObj", m_coinObj);
    b("m_guangObj", m_guangObj);
    b("m_continueObj", m_continueObj);
    b("m_doubleBg", m_doubleBg);
    b("m_numText", m_numText);
    b("m_videoButton", m_videoButton);
    b("m_panel", m_panel);
    b("m_box", m_box);
    b("m_loadBar", m_loadBar);
    b("m_numImage", m_numImage);
    b("m_boxSps", m_boxSps);
    b("qiqiuRoot", qiqiuRoot);
}

bool WinLayer2::ReportsLevel(int level, bool debugMode) {
    // Both ends are included: with kFirstReportedLevel at 15, level 15 is reported and level 14 is
    // not. Debug mode reports nothing.
    return !debugMode && level >= kFirstReportedLevel && level <= core::GameGlobals::LevelLimit;
}

void WinLayer2::Start() {
    const int level = core::GameGlobals::CurrentLevel;
    const engine::Screen& screen = engine::Engine::Current().screen;
    // The panel with everything on it, the balloons and the streak panel shrink alike on a
    // screen narrower than 9:16, as other screens' panels do.
    engine::Node* panel = node().Find("bg");
    if (screen.Aspect() < engine::Screen::kReferenceAspect) {
        fitScale = screen.NarrowScale();
        for (engine::Node* n : {m_panel.Get(), qiqiuRoot.Get(), panel})
            if (n) n->localScale = engine::Vec3::All(fitScale);
        // The width is divided by the scale just applied, so the panel still spans the same width:
        // at scale 0.8, a width of 1000 becomes 1250 and is drawn as 1000 again.
        if (m_panel) m_panel->size.x /= fitScale;
    }
    if (ReportsLevel(level, core::GameGlobals::DebugMode)) {
        core::GameLog::Log("UpdateLevel " + std::to_string(level));
        core::TeamsLink::UpdateLevel(level);
    }
    // The offer and the continue button pop in after the count-up; the streak panel slides in.
    for (const engine::NodeRef& n : {m_doubleBg, m_continueObj, m_guangObj})
        if (n) n->SetActive(false);
    // Parked below the screen so that StreakBoxRoutine can slide it in.
    SetY(m_panel, kPanelHiddenY);
    if (level >= core::GameConfig::Instance().OpenWinLevel) {
        SetY(m_guangObj, 130);
        SetY(m_doubleBg, -220);
        SetY(m_continueObj, -373);
        // Shrunk toward the streak panel's place at the bottom, so the panel stays on it as on
        // a 9:16 screen rather than leave a band between them.
        const float bottom = -node().RectSize().y / 2 + kPanelShownY;
        // Keeps the point at `bottom` fixed while the rest shrinks toward it. With a height of
        // 1280, bottom is -645; at scale 0.8 the node moves to -129, and -645 * 0.8 - 129 is -645
        // again. At scale 1 the offset is 0.
        for (engine::Node* n : {panel, qiqiuRoot.Get()})
            if (n) n->localPosition.y = bottom * (1 - fitScale);
        ShowStreak();
    } else {
        // Levels with the coin offer but no streak panel move the glow to 80; below DoubleLevel it
        // keeps the position it was loaded with.
        if (level >= DoubleLevel) SetY(m_guangObj, 80);
        if (m_panel) m_panel->SetActive(false);
    }
    ShowCoins();
    // On the panel, which carries the screen's scale.
    if (m_guangObj) core::UiTools::PopIn(m_guangObj.Get(), 0.6f, 1);

    // The listeners hold a reference and test it when they fire, since a video or a tap may report
    // after the screen is gone.
    engine::Ref<WinLayer2> self(this);
    if (m_videoButton)
        m_videoButton->completeAction.AddListener([self] {
            if (self.Alive()) self->VideoSuccess();
        });
    if (auto* button = m_continueObj ? m_continueObj->GetComponent<engine::Button>() : nullptr)
        button->onClick.AddListener([self] {
            if (self.Alive()) self->OnPointerClick();
        });

    auto& save = core::SaveManager::Instance();
    save.GetGameProgress().levelFailCount = 0;
    // The level's collection points and golden apple are the player's now, and any step they
    // fill granted; the map's flights only show them.
    core::events::BankWonLevel(core::Date::Now());
    // Requested after both the reset loss count and the banked points, so one save carries the
    // two.
    save.RequestSave();
    platform::AnalyticsService::Instance().UpdateUserState();
}

void WinLayer2::ShowCoins() {
    // The handle is kept so that DoubleCoin can cancel the routine.
    coinCount_ = Tasks().Start(this, CoinCountRoutine());
}

void WinLayer2::ShowStreak() {
    Tasks().Start(this, StreakBoxRoutine());
}

void WinLayer2::DoubleCoin() {
    // Two tasks have to stop: the outer routine would otherwise bring the buttons back and clear
    // locked, and the inner count would keep writing m_numText against the new one.
    coinCount_.Cancel();
    countUp_.Cancel();
    Tasks().Start(this, DoubleCoinRoutine());
}

// The handle is stored for DoubleCoin to cancel and also returned, so a routine waits on its own
// count even if countUp_ is replaced later.
engine::TaskHandle WinLayer2::StartCount(int from, int to) {
    countUp_ = Tasks().Start(this, core::UiTools::CountUp(m_numText, kCoinFormat, from, to));
    return countUp_;
}

engine::Routine WinLayer2::CoinCountRoutine() {
    co_await engine::Wait{1};
    core::AudioManager::Instance().PlaySound("coin_counter");
    co_await engine::Wait{0.2};
    const engine::TaskHandle count = StartCount(1, core::GameGlobals::WinCoins);
    engine::WaitUntil counted{[count] { return !count.Active(); }};
    co_await counted;
    co_await engine::Wait{0.6};
    // Below level 10 the offer and its 0.6 s pause are skipped, and the continue button comes that
    // much sooner.
    if (core::GameGlobals::CurrentLevel >= DoubleLevel && m_doubleBg) {
        core::UiTools::PopIn(m_doubleBg.Get(), 0, 1);
        co_await engine::Wait{0.6};
    }
    if (m_continueObj) core::UiTools::PopIn(m_continueObj.Get(), 0, 1);
    co_await engine::Wait{0.6};
    // Only from here on does OnPointerClick act, after the last button has had its time to pop in.
    locked = false;
}

void WinLayer2::SetStreak(int n) {
    // A saved value outside 0 to 3 is pulled into range, so 5 reads "3/3".
    const int shown = std::clamp(n, 0, kStreakMax);
    if (m_numImage) m_numImage->text = std::to_string(shown) + "/" + std::to_string(kStreakMax);
    // With too few pictures bound, the box keeps the one it has.
    if (m_box && shown < static_cast<int>(m_boxSps.size()))
        m_box->sprite = m_boxSps[static_cast<size_t>(shown)];
}

engine::Routine WinLayer2::StreakBoxRoutine() {
    co_await engine::Wait{1.2};
    if (m_panel) {
        m_panel->SetActive(true);
        tw::LocalMoveY(m_panel.Get(), kPanelShownY, 0.5f);
    }
    auto& save = core::SaveManager::Instance();
    // The saved winCount does not include this win yet, so the panel first shows the old streak
    // and then steps up.
    int n = std::clamp(save.GetSingleData().winCount, 0, kStreakMax);
    SetStreak(n);
    if (m_loadBar) m_loadBar->fillAmount = static_cast<float>(n) / kStreakMax;
    co_await engine::Wait{1.3};
    // A streak of 2 moves the bar from 2/3 to full and plays the reward effect; at 3 the bar is
    // already full, so neither happens.
    if (n <= kStreakMax - 1) {
        if (m_box) engine::Engine::Current().Resources().Instantiate(kRewardIn, &m_box->node());
        if (m_loadBar)
            engine::tween::FillAmount(m_loadBar.Get(), static_cast<float>(n + 1) / kStreakMax,
                                      0.3f);
    }
    co_await engine::Wait{0.3};
    // Capped at the maximum, where further wins leave the streak at 3.
    n = std::min(n + 1, kStreakMax);
    SetStreak(n);
    save.GetSingleData().winCount = n;
    save.RequestSave();
}

void WinLayer2::VideoSuccess() {
    // A second completion report pays nothing, as the coins are doubled once.
    if (doubled) return;
    // Keeps the continue button from leaving for the map while the doubling sequence runs.
    locked = true;
    doubled = true;
    if (m_videoButton)
        if (auto* button = m_videoButton->node().GetComponent<engine::Button>())
            button->interactable = false;
    platform::AnalyticsFacade::TrackEvent("video_winDoubleCoin", "level",
                                          core::GameGlobals::CurrentLevel);
    DoubleCoin();
}

engine::Routine WinLayer2::DoubleCoinRoutine() {
    for (const engine::NodeRef& n : {m_doubleBg, m_continueObj})
        if (n) core::UiTools::PopOut(n.Get(), 0);
    if (m_panel) tw::LocalMoveY(m_panel.Get(), kPanelHiddenY, 0.5f);
    // As long as the panel's slide, so it is out of sight before the new count begins.
    co_await engine::Wait{0.5};
    if (m_continueObj) m_continueObj->SetActive(false);
    auto& save = core::SaveManager::Instance();
    // The wallet already holds these coins, so doubling adds the same amount once more: with 40
    // won, 40 are added, WinCoins becomes 80 and the text counts from 40 to 80.
    const int start = core::GameGlobals::WinCoins;
    save.AddCoin(start);
    save.RequestSave();
    core::GameGlobals::WinCoins = 2 * start;
    core::AudioManager::Instance().PlaySound("coin_counter");
    co_await engine::Wait{0.2};
    const engine::TaskHandle count = StartCount(start, core::GameGlobals::WinCoins);
    engine::WaitUntil counted{[count] { return !count.Active(); }};
    co_await counted;
    co_await engine::Wait{1.2};
    LeaveForMap();
}

void WinLayer2::OnPointerClick() {
    if (doubled || locked) return;
    // Locked again at once, so a second tap cannot create another loading layer.
    locked = true;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    if (m_videoButton)
        if (auto* button = m_videoButton->node().GetComponent<engine::Button>())
            button->interactable = false;
    LeaveForMap();
}

// The loading layer is created beside this screen, under its parent, so it does not depend on this
// node while the map loads.
void WinLayer2::LeaveForMap() {
    engine::Node* loading =
        engine::Engine::Current().Resources().Instantiate("UI/layer/LoadingLayer", node().Parent());
    if (auto* layer = loading ? loading->GetComponent<core::LoadingLayer>() : nullptr)
        layer->EnterMain();
}

}  // namespace screens
