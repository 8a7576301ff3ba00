/*
 * Runs the game's start scene on a real engine and checks how long it stays, where it leads and
 * what it does on the way: logo scaling, privacy notice, backend login, country check,
 * welcome-back gift and analytics session. The fixture points the two web addresses in the prefs
 * at its own server before a scene loads. Each test then opens the scene with a saved level and
 * lets game time pass, through RunWithNetwork where an answer from the server matters. Singletons,
 * GameGlobals and the TeamsLink hook are shared by the whole process, so the fixture's destructor
 * puts the hook back and resets the singletons.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ScratchDir.h"
#include "app/BootRules.h"
#include "app/CountryCheck.h"
#include "app/Game.h"
#include "app/StartScene.h"
#include "core/GameGlobals.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "core/TeamsLink.h"
#include "core/UIPopManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/AnalyticsLog.h"
#include "platform/Platform.h"
#include "screens/NoticeLayer.h"

namespace {

// The game's start-up on a scratch data folder, with a loopback server standing in for the
// geo-IP lookup and the date page.
struct StartSceneTest : ::testing::Test {
    // Members are destroyed in reverse order, so the engine goes before the server and the scratch
    // folder goes last, when nothing uses its files any more.
    ScratchDir dir{"match3-start"};
    httplib::Server web;
    std::thread webThread;
    // The handlers read country and date at each request, so a test can change the next answer by
    // assigning to them.
    std::string country = "US";
    std::string date = "Wed, 30 Dec 2026 05:39:10 GMT";
    engine::Engine e;
    // The hook is static and outlives the fixture. Its old value is kept here because the
    // replacement captures this fixture and must not stay behind.
    std::function<void()> savedContinueNet = core::TeamsLink::ContinueNet;
    int logins = 0;

    StartSceneTest() {
        e.UseDataDir(dir);
        web.Get("/geoip", [this](const httplib::Request&, httplib::Response& res) {
            // The pieces join to {"countryCode":"US"} for the default country.
            res.set_content(R"({"countryCode":")" + country + R"("})", "application/json");
        });
        web.Get("/date", [this](const httplib::Request&, httplib::Response& res) {
            // The date travels in the header alone; the body stays empty.
            res.set_header("Date", date);
            res.set_content("", "text/plain");
        });
        // The port is known as soon as it is bound, so the addresses can be built while the
        // blocking listen call runs on its own thread.
        int port = web.bind_to_any_port("127.0.0.1");
        webThread = std::thread([this] { web.listen_after_bind(); });
        // Waits for the server loop to run, because web.stop() only ends a running server and the
        // join in the destructor relies on that.
        while (!web.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::string base = "http://127.0.0.1:" + std::to_string(port);
        e.prefs.SetString(CountryCheck::kAddressKey, base + "/geoip");
        e.prefs.SetString(StartScene::kDatePageKey, base + "/date");
        // The privacy notice was accepted at an earlier launch (its own test removes this).
        e.prefs.SetInt(screens::NoticeLayer::kAgreeKey, 1);
        RegisterGame(e);
        core::TeamsLink::ContinueNet = [this] { ++logins; };
    }
    ~StartSceneTest() override {
        // Scenes go first, while the hook, the platform and the singletons their components may
        // use are still in place.
        e.scenes.UnloadAll();
        core::TeamsLink::ContinueNet = savedContinueNet;
        platform::Platform::ResetForTests();
        core::ResetSingletonsForTests();
        // Stopping makes listen_after_bind return; without it the join would wait forever. The
        // join itself is required, since destroying a joinable std::thread ends the program.
        web.stop();
        webThread.join();
    }

    // Sets the level before loading, because the scene's login and its next scene depend on it.
    // One frame is run before the component is looked up, so every time a test measures starts one
    // step after the load. The result is null if the active scene holds no StartScene.
    StartScene* Open(int savedLevel) {
        core::SaveManager::Instance().GetWalletData().curLevel = savedLevel;
        e.scenes.Load("StartScene");
        e.Frame(engine::Engine::kStep);
        return e.scenes.Active()->Root()->GetComponentInChildren<StartScene>();
    }
    // The "close_app" lines the analytics stand-in has written so far.
    std::vector<std::string> CloseAppEvents() const {
        std::vector<std::string> found;
        // A log that does not exist yet gives an empty list, since reading from an unopened stream
        // ends the loop at once.
        std::ifstream in(dir / platform::AnalyticsLog::kFileName);
        for (std::string line; std::getline(in, line);)
            if (line.find("close_app") != std::string::npos) found.push_back(line);
        return found;
    }
    // Frames until the loopback answers have come back, bounded.
    // Game time with a network that answers between two frames: while a request is in flight
    // the clock waits for its answer (up to 10 s of real time), so a loaded machine cannot
    // turn a loopback answer into a time-out.
    void RunWithNetwork(double seconds) {
        for (double t = 0; t < seconds; t += engine::Engine::kStep) {
            e.Frame(engine::Engine::kStep);
            // The limit is set anew for each frame. When it passes, the loop simply goes on, and a
            // missing answer shows up in the test's own checks.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (e.http.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                // Posted work is run here without a frame, so answers can be delivered while game
                // time stands still.
                e.scheduler.DrainPosted();
            }
        }
    }
};

}  // namespace

// The width-to-height ratio is 1080/2400 = 0.45, and 0.45 over the 0.5625 of a 1080 x 1920 screen
// gives the 0.8. The full bar is then 0.8 * 597 = 477.6 wide. It is measured at 2.65 s because the
// scene is still loaded then.
TEST_F(StartSceneTest, ANarrowScreenScalesTheLogoAndTheBarFillsToItsShare) {
    e.screen.SetSize(1080, 2400);
    StartScene* start = Open(2);
    ASSERT_NE(start, nullptr);
    EXPECT_NEAR(start->m_scale, 0.8f, 1e-4);
    EXPECT_NEAR(start->m_logo->localScale.x, 0.8f, 1e-4);
    EXPECT_NEAR(start->m_bg->localScale.x, 1.f, 1e-4) << "the background keeps its size";
    e.Run(2.65);
    EXPECT_NEAR(start->m_loadBar->node().size.x, 0.8f * 597, 0.5f);
}

TEST_F(StartSceneTest, AWideScreenScalesOnlyTheBackground) {
    e.screen.SetSize(1536, 2048);
    StartScene* start = Open(2);
    ASSERT_NE(start, nullptr);
    // 1536/2048 = 0.75, and 0.75 / 0.5625 = 1.3333. Here the background grows to cover the width
    // and the logo keeps its size, the reverse of the narrow case.
    EXPECT_NEAR(start->m_bg->localScale.x, 1.3333f, 1e-3);
    EXPECT_NEAR(start->m_logo->localScale.x, 1.f, 1e-4);
    e.Run(2.65);
    EXPECT_NEAR(start->m_loadBar->node().size.x, 597, 0.5f) << "the fraction stops at 1";
}

TEST_F(StartSceneTest, TheNextSceneLoadsAfterTheBarAndDependsOnTheSavedLevel) {
    Open(1);
    // Brackets the change of scene: still the start scene after 2.69 s, gone by 2.89 s. The other
    // tests choose their run times around this window.
    e.Run(2.69);
    EXPECT_EQ(e.scenes.ActiveName(), "StartScene");
    e.Run(0.2);
    EXPECT_EQ(e.scenes.ActiveName(), "GameScene") << "a new player goes straight to level 1";
}

// The notice holds the game on the start scene until it is accepted, on every launch until then;
// its policy button opens the address of the setting (the desktop only logs it).
TEST_F(StartSceneTest, ThePrivacyNoticeHoldsTheGameUntilItIsAcceptedOnce) {
    // The fixture stores the acceptance for all tests, so it has to be removed before the scene
    // opens.
    e.prefs.Delete(screens::NoticeLayer::kAgreeKey);
    e.prefs.SetString("privacy_policy_url", "https://example.org/our-privacy");
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    auto opened = [&] {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("open url: https://example.org/our-privacy") != std::string::npos;
        });
    };
    // Each pass loads the scene afresh in place of a new launch and clicks the policy button once,
    // which makes the two opened addresses counted below.
    for (int launch = 0; launch < 2; ++launch) {
        StartScene* start = Open(2);
        e.Run(0.5);
        engine::Node* notice = start->node().Find("NoticeLayer");
        ASSERT_TRUE(notice) << "shown again until accepted";
        e.events.PointerDown(0, {-340, 620});  // the backdrop does not close it
        e.events.PointerUp(0, {-340, 620});
        ASSERT_TRUE(e.events.ClickNode(notice->Find("bg/privacyBtn")));
        // Four seconds is well past the time at which the bar alone would let the game go on, so
        // only the notice can be holding it.
        e.Run(4);
        EXPECT_EQ(e.scenes.ActiveName(), "StartScene") << "the bar is full, the map waits";
        EXPECT_TRUE(start->node().Find("NoticeLayer"));
        EXPECT_FALSE(e.prefs.Has(screens::NoticeLayer::kAgreeKey));
    }
    EXPECT_EQ(opened(), 2);
    engine::Node* notice = StartScene::Loaded()->node().Find("NoticeLayer");
    ASSERT_TRUE(e.events.ClickNode(notice->Find("bg/okBtn")));
    EXPECT_EQ(e.prefs.GetInt(screens::NoticeLayer::kAgreeKey), 1);
    // Half a second is enough here, because the bar filled long ago and acceptance was the last
    // thing missing.
    e.Run(0.5);
    EXPECT_EQ(e.scenes.ActiveName(), "MainScene");

    StartScene* start = Open(2);
    e.Run(0.5);
    EXPECT_FALSE(start->node().Find("NoticeLayer")) << "accepted once, never shown again";
    e.Run(2.5);
    EXPECT_EQ(e.scenes.ActiveName(), "MainScene");
    engine::SetLogSink({});
}

TEST_F(StartSceneTest, TheBackendLoginStartsAboveLevelTwenty) {
    Open(20);
    e.Run(0.6);
    EXPECT_EQ(logins, 0);
    // The level is raised after Load but before the next frame, and still counts. The limit is
    // strict: level 20 does not log in, level 21 does.
    e.scenes.Load("StartScene");  // again, as a player at level 21
    core::SaveManager::Instance().GetWalletData().curLevel = 21;
    e.Run(0.6);
    EXPECT_EQ(logins, 1);
}

TEST_F(StartSceneTest, TheCountryIsCheckedOnceAndDecidesAttribution) {
    country = "BR";
    StartScene* start = Open(2);
    RunWithNetwork(0.3);
    EXPECT_EQ(e.prefs.GetInt(CountryCheck::kExcludeKey), 1);
    EXPECT_FALSE(start->AttributionStarted());

    e.prefs.SetInt(CountryCheck::kExcludeKey, 2);
    country = "XX";  // a stored answer is not asked again
    start = Open(2);
    // Checked after the single frame of Open, before any time is given to the network, so the
    // stored 2 alone starts attribution. The stored 1 above kept it off.
    EXPECT_TRUE(start->AttributionStarted());
    RunWithNetwork(0.3);
    EXPECT_EQ(e.prefs.GetInt(CountryCheck::kExcludeKey), 2);
}

TEST_F(StartSceneTest, FiveDaysAwayQueuesTheWelcomeGiftAndMovesTheLastLogin) {
    auto& progress = core::SaveManager::Instance().GetGameProgress();
    engine::Calendar cal = e.calendar;
    // The same instant as the date page's default, built by hand so that the reading of the header
    // is tested too.
    auto login = core::Date::FromInstant(std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} +
                                             std::chrono::hours(5) + std::chrono::minutes(39) +
                                             std::chrono::seconds(10),
                                         cal);
    progress.Last_Login_time = login.AddSeconds(-5 * 86400);
    Open(2);
    // 0.8 s leaves time for the date page's answer and ends before the bar does, so the start
    // scene is still active.
    RunWithNetwork(0.8);
    EXPECT_EQ(core::GameGlobals::DaysAway, 5);
    EXPECT_EQ(core::GameGlobals::WelcomeBackTier, 0);
    EXPECT_EQ(
        core::UIPopManager::Instance().popLists,
        std::vector<core::UIPopManager::PopupKind>{core::UIPopManager::PopupKind::WelcomeGift});
    // The new last login is the page's date, not the clock of the machine running the test.
    EXPECT_EQ(progress.Last_Login_time, login);
}

TEST_F(StartSceneTest, FourDaysAwayQueuesNoGift) {
    auto& progress = core::SaveManager::Instance().GetGameProgress();
    auto login = *ParseHttpDate(date, e.calendar);
    // Four days and one hour ago: 349200 s over 86400 is 4.04, which counts as 4 whole days and
    // stays below the five that earn a gift.
    progress.Last_Login_time = login.AddSeconds(-4 * 86400 - 3600);
    Open(2);
    RunWithNetwork(0.8);
    EXPECT_EQ(core::GameGlobals::DaysAway, 4);
    EXPECT_EQ(core::GameGlobals::WelcomeBackTier, -1);
    EXPECT_TRUE(core::UIPopManager::Instance().popLists.empty());
    EXPECT_EQ(progress.Last_Login_time, login) << "the last login moves all the same";
}

// Only the start scene ends the analytics session on focus loss or quit, and its focus
// starts a new one; the map and the level have no such handlers.
TEST_F(StartSceneTest, FocusAndQuitReachAnalyticsOnlyWhileTheStartSceneIsLoaded) {
    // With the clock fixed, play time changes only through Advance and can be compared exactly.
    e.calendar.SetFixedNow(e.calendar.Now());
    Open(2);
    GameFocusChanged(true);
    EXPECT_EQ(core::GameGlobals::SessionStartTime, core::Date::Now());
    EXPECT_TRUE(CloseAppEvents().empty());

    e.calendar.Advance(std::chrono::seconds(40));
    GameFocusChanged(false);
    ASSERT_EQ(CloseAppEvents().size(), 1u);
    EXPECT_NE(CloseAppEvents()[0].find(R"("play_time":40)"), std::string::npos)
        << CloseAppEvents()[0];
    // Losing focus reported the session but did not restart it, so quitting 5 s later counts from
    // the same start: 40 + 5 = 45.
    e.calendar.Advance(std::chrono::seconds(5));
    GameQuitting();
    ASSERT_EQ(CloseAppEvents().size(), 2u);
    EXPECT_NE(CloseAppEvents()[1].find(R"("play_time":45)"), std::string::npos)
        << "quitting starts no session";

    e.Run(3);
    ASSERT_EQ(e.scenes.ActiveName(), "MainScene");
    EXPECT_EQ(StartScene::Loaded(), nullptr);
    // Kept to show that neither the focus change nor the quit touches the session on the map; the
    // event count also stays at the two from before.
    const auto sessionStart = core::GameGlobals::SessionStartTime;
    e.calendar.Advance(std::chrono::seconds(40));
    GameFocusChanged(false);
    GameFocusChanged(true);
    GameQuitting();
    EXPECT_EQ(CloseAppEvents().size(), 2u);
    EXPECT_EQ(core::GameGlobals::SessionStartTime, sessionStart);
}

TEST_F(StartSceneTest, WithoutTheDatePageNoWelcomeBackIsComputed) {
    // Replaces the address set by the fixture with one where no date page answers. It must happen
    // before Open.
    e.prefs.SetString(StartScene::kDatePageKey, "http://127.0.0.1:1/none");
    auto& progress = core::SaveManager::Instance().GetGameProgress();
    auto before = progress.Last_Login_time;
    // The tier is static, so it gets a known value here instead of whatever an earlier test left.
    core::GameGlobals::WelcomeBackTier = -1;
    Open(2);
    RunWithNetwork(0.8);
    EXPECT_EQ(core::GameGlobals::WelcomeBackTier, -1);
    EXPECT_EQ(progress.Last_Login_time, before);
}
