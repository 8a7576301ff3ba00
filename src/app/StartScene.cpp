/*
 * Runs the loading screen and the start-up work behind it. Start lays out the screen, begins the
 * timed Init routine, settles the country check, reports the app opening and shows the privacy
 * notice. Half a second later StartServices brings up the services and starts two things side by
 * side: EnterMainAsync, which fills the bar and loads the next scene, and the login date, which
 * feeds the welcome-back check. The work that finishes later holds a Ref to the scene, because the
 * scene may be gone by then.
 */
#include "app/StartScene.h"

#include <algorithm>

#include "app/BootRules.h"
#include "app/CountryCheck.h"
#include "app/EmbeddedBackend.h"
#include "core/BundleCache.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/GloryRules.h"
#include "core/SaveManager.h"
#include "core/TeamsLink.h"
#include "core/UIPopManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "platform/AnalyticsService.h"
#include "platform/RemoteConfigData.h"
#include "platform/SdkBridge.h"
#include "screens/NoticeLayer.h"
#include "server/BackendServer.h"

namespace {

// The attribution SDK's start-up object, created once the country check allows it.
constexpr const char* kAttributionStart = "sdk/AttributionStart";

int SavedLevel() {
    return core::SaveManager::Instance().GetWalletData().curLevel;
}

// Empty as soon as the scene's objects are destroyed.
engine::Ref<StartScene>& LoadedSlot() {
    static engine::Ref<StartScene> slot;
    return slot;
}

}  // namespace

void LoadBarCtrl::Awake() {
    // Kept because FillPercent animates the whole size and must pass the height unchanged.
    height_ = node().size.y;
    // The template's position names the left edge; the rect is centred on its position.
    left_ = node().localPosition.x;
    SetWantsUpdate(true);
}

void LoadBarCtrl::Update(float) {
    // Growing a centred rect would spread it both ways, so it is moved by half its width each
    // frame. With the left edge at 100, a width of 48 puts the centre at 124 and a width of 200 at
    // 200. It runs every frame because the tween changes the width over time.
    node().localPosition.x = left_ + node().size.x / 2;
}

void LoadBarCtrl::SetPercent(float p) {
    fraction_ = std::min(p, 1.f);
    node().size.x = fraction_ * 48;
}

void LoadBarCtrl::FillPercent(float p, float seconds) {
    // Capped at 1 so the bar never passes its full width of 597; 0.5 heads for 298.5.
    fraction_ = std::min(p, 1.f);
    engine::tween::Size(&node(), {fraction_ * 597, height_}, seconds);
}

void StartScene::Fields(engine::FieldBinder& b) {
    b("m_bg", m_bg);
    b("m_logo", m_logo);
    b("m_loading", m_loading);
    b("m_loadBar", m_loadBar);
}

// Null before the scene wakes, after it is destroyed and also while it is unloading, when the
// object still exists but must not be used.
StartScene* StartScene::Loaded() {
    StartScene* s = LoadedSlot().Get();
    engine::Scene* scene = s ? s->node().GetScene() : nullptr;
    return scene && !scene->IsUnloading() ? s : nullptr;
}

void StartScene::Awake() {
    LoadedSlot() = engine::Ref<StartScene>(this);
}

// Gaining focus restarts the session clock, while losing it is reported like closing the app.
void StartScene::OnApplicationFocus(bool focused) {
    if (focused)
        core::GameGlobals::SessionStartTime = core::Date::Now();
    else
        platform::AnalyticsService::Instance().OnAppClose();
}

void StartScene::OnApplicationQuit() {
    platform::AnalyticsService::Instance().OnAppClose();
}

void StartScene::Start() {
    auto& e = engine::Engine::Current();
    // The screen's width to height ratio against that of 720x1280: 1 at that shape, and 0.8 for
    // 1080x2400 (1080 * 1280 / (2400 * 720)).
    m_scale = static_cast<float>(e.screen.Width()) * 1280.f /
              (static_cast<float>(e.screen.Height()) * 720.f);
    // Only one side is scaled: below the reference aspect the logo, the loading node and the bar's
    // parent, otherwise the background. Missing nodes are skipped.
    if (e.screen.Aspect() < engine::Screen::kReferenceAspect) {
        for (engine::Node* n :
             {m_logo.Get(), m_loading.Get(), m_loadBar ? m_loadBar->node().Parent() : nullptr})
            if (n) n->localScale = engine::Vec3::All(m_scale);
    } else if (m_bg) {
        m_bg->localScale = engine::Vec3::All(m_scale);
    }
    if (m_loadBar) m_loadBar->SetPercent(m_scale);
    // The frame rate is the platform's: the window paces itself at 60 frames a second.
    e.scheduler.Start(this, Init());
    // A stored result is used at once; otherwise the check runs and calls back later, perhaps
    // after the scene has gone, hence the Ref.
    if (e.prefs.Has(CountryCheck::kExcludeKey)) {
        OnCountryChecked();
    } else {
        core::GameLog::Log("GetWANIpStr!!!");
        engine::Ref<StartScene> self(this);
        CountryCheck::Instance().Run(this, [self] {
            if (self) self->OnCountryChecked();
        });
    }
    // "open_app" is the first analytics event.
    auto& analytics = platform::AnalyticsService::Instance();
    analytics.CreateNativeHelper();
    analytics.OnAppOpen();
    ShowPrivacyNotice();
}

void StartScene::ShowPrivacyNotice() {
    if (screens::NoticeLayer::Accepted()) return;
    // Stays empty when the notice was already accepted or can't be built. EnterMainAsync relies on
    // that so as not to wait for a notice nobody can see.
    notice_ =
        engine::Engine::Current().Resources().Instantiate(screens::NoticeLayer::kPath, &node());
    core::GameLog::Log(notice_ ? "privacy notice shown" : "privacy notice could not be shown");
}

engine::Routine StartScene::Init() {
    co_await engine::Wait{0.5};
    StartServices();
}

void StartScene::StartServices() {
    auto& e = engine::Engine::Current();
    platform::SdkBridge::Instance().InitSdks();
    core::UIPopManager::Instance().Init();
    core::glory::CheckSeasonAtStart(SavedLevel(), core::Date::Now());
    // Started before the date is asked for and never waits for it, so a slow network doesn't hold
    // up the game.
    e.scheduler.Start(this, EnterMainAsync());
    // From saved level 21 on, and only when the hook has been set: calling an empty std::function
    // throws.
    if (SavedLevel() > 20 && core::TeamsLink::ContinueNet) core::TeamsLink::ContinueNet();
    if (!core::GameGlobals::DebugMode) {
        FetchNetworkDate(EmbeddedBackend::Url(kDatePageKey, server::BackendServer::kDatePath));
    } else {
        // In debug mode the device's clock stands in for the network date, and the check runs at
        // once.
        core::GameGlobals::LoginTime = core::Date::Now();
        CheckWelcomeBack();
    }
}

engine::Routine StartScene::EnterMainAsync() {
    core::BundleCache::Instance().Preload("effect");
    core::BundleCache::Instance().Preload("element_prefabs");
    co_await engine::Wait{0.2};
    if (m_loadBar) {
        m_loadBar->SetPercent(m_scale);
        // The fill lasts 2 seconds, the same as the wait below; change them together.
        m_loadBar->FillPercent(m_scale, 2);
    }
    co_await engine::Wait{2};
    // Nothing is played before the privacy notice is accepted; a notice that could not be
    // shown holds nothing back.
    engine::Ref<StartScene> self(this);
    engine::WaitUntil accepted{
        [self] { return !self || screens::NoticeLayer::Accepted() || !self->notice_.Alive(); }};
    // The wait also ends when the scene object is gone, so the predicate must test `self` before
    // it reads the notice.
    co_await accepted;
    // A player who has not finished the first level goes straight to it.
    engine::Engine::Current().scenes.LoadAsync(SavedLevel() == 1 ? "GameScene" : "MainScene");
}

// Takes the time from the answer's Date header, not from its body. On any failure it logs and
// stops: LoginTime and the saved last login stay as they were, and no welcome-back check is made
// in this run.
void StartScene::FetchNetworkDate(const std::string& url) {
    engine::HttpRequest request;
    request.url = url;
    // Shorter than the 2.2 seconds EnterMainAsync waits at least, so in real time the answer
    // normally comes before the scene changes.
    request.timeoutSeconds = 2;
    engine::Ref<StartScene> self(this);
    engine::Engine::Current().http.Send(
        request,
        [self](const engine::HttpResponse& r) {
            // The answer is dropped with the scene, so `self` is alive here.
            if (!r.error.empty() || r.status < 200 || r.status >= 300) {
                core::GameLog::Log(r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error);
                return;
            }
            std::string header = r.Header("date");
            if (header.empty()) {
                core::GameLog::Log("DATE is null");
                return;
            }
            auto date = ParseHttpDate(header, engine::Engine::Current().calendar);
            if (!date) {
                core::GameLog::Warning("DATE is not a date: " + header);
                return;
            }
            core::GameLog::Log(" DATE : " + date->ToLocal().ToString());
            // Must be set before CheckWelcomeBack, which measures the absence up to it.
            core::GameGlobals::LoginTime = *date;
            self->CheckWelcomeBack();
        },
        this);
}

// Needs LoginTime to be set. Works out the days since the saved login, picks a tier from the four
// remote thresholds and queues the gift pop-up for a tier of 0 or more; a negative tier means no
// gift.
void StartScene::CheckWelcomeBack() {
    auto& save = core::SaveManager::Instance();
    auto& progress = save.GetGameProgress();
    core::GameGlobals::DaysAway =
        WholeDaysBetween(progress.Last_Login_time, core::GameGlobals::LoginTime);
    const auto& remote = platform::RemoteConfigData::Instance();
    core::GameGlobals::WelcomeBackTier = WelcomeBackTier(
        core::GameGlobals::DaysAway, {remote.AwardBackQuitTime1, remote.AwardBackQuitTime2,
                                      remote.AwardBackQuitTime3, remote.AwardBackQuitTime4});
    if (core::GameGlobals::WelcomeBackTier >= 0)
        core::UIPopManager::Instance().AddPopList(core::UIPopManager::PopupKind::WelcomeGift);
    // Overwritten only after the days away are counted; done earlier, the difference would be
    // zero.
    progress.Last_Login_time = core::GameGlobals::LoginTime;
    save.RequestSave();
}

// Reached either straight from Start or from the check's callback. The stored setting decides both
// times, and only the value 2 lets attribution start.
void StartScene::OnCountryChecked() {
    if (engine::Engine::Current().prefs.GetInt(CountryCheck::kExcludeKey) == 2) {
        core::GameLog::Log("attribution starts");
        auto& e = engine::Engine::Current();
        // Placed under the persistent scene's root rather than this scene, which is about to be
        // replaced.
        engine::Node* start =
            e.Resources().Instantiate(kAttributionStart, e.scenes.Persistent().Root());
        attributionStarted_ = start != nullptr;
    } else {
        core::GameLog::Log("attribution does not start in this country");
    }
}
