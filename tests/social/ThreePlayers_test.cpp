// Three players of one team, each with a data folder of their own, against one backend: they
// chat, ask for lives, help each other and claim; one buys a team pack whose gift the others
// claim once each, also across a restart. Each turn of a player is an app run of its own: an
// engine on that player's folder, the real views on a map scene's UI roots, the client
// logging in with the device's id and secret.

#include <filesystem>
#include <fstream>
#include <memory>

#include "../e2e/Headless.h"
#include "core/CoreComponents.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"
#include "core/ScreenTest.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "screens/ScreenComponents.h"
#include "server/BackendServer.h"
#include "social/FeedRows.h"
#include "social/FeedView.h"
#include "social/FreeLives.h"
#include "social/SocialComponents.h"
#include "teams/TeamManager.h"
#include "teams/UserConfigStore.h"

namespace social::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using teams::FeedKind;
using teams::TeamManager;
using teams::UserConfigStore;

// One app run of one player.
struct Turn {
    std::unique_ptr<engine::Engine> e = std::make_unique<engine::Engine>();
    int unread = -1;

    Turn(const fs::path& dir, const std::string& url, int day) {
        using namespace std::chrono;
        e->UseDataDir(dir);
        e->calendar.SetUtcOffset(seconds{0});
        e->calendar.SetFixedNow(sys_days{year{2026} / March / 10} + hours{8 + day});
        core::RegisterCoreComponents(e->components);
        platform::Platform::RegisterComponents(e->components);
        screens::RegisterScreenComponents(e->components);
        RegisterSocialComponents(e->components);
        e->scenes.Register("MainScene", [](engine::Scene& s) { core::test::ScreenTest::BuildRoots(s); });
        e->scenes.Load("MainScene");
        e->Frame(engine::Engine::kStep);
        TeamManager::DefaultBaseUrl = url;
        core::EventCenter::Instance().AddListener(
            core::events::team_message_tip, &e->scenes.Persistent(), "unread",
            [this](const std::any& a) { unread = std::any_cast<int>(a); });
    }
    ~Turn() {
        core::SaveManager::Instance().Flush();
        e->scenes.UnloadAll();
        core::GameGlobals::UIRoot = nullptr;
        core::GameGlobals::UIRoot2 = nullptr;
        platform::Platform::ResetForTests();
        core::ResetSingletonsForTests();
        e.reset();
        TeamManager::DefaultBaseUrl.clear();
    }

    template <class Pred>
    bool RunUntil(Pred done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            e->Frame(engine::Engine::kStep);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool Settle() {
        return RunUntil([] { return TeamManager::Instance().Outstanding() == 0; });
    }
    // The player's record from the backend into the profile, as the team page keeps it.
    teams::MyTeam::UserInfo Me() {
        std::optional<teams::MyTeam::UserInfo> user;
        TeamManager::Instance().GetUserInfo(
            [&](const std::string& a) {
                user = teams::ReadRecord<teams::MyTeam::UserInfo>(teams::ReadAnswer(a, "me")->data, "me");
            },
            [] {});
        EXPECT_TRUE(RunUntil([&] { return user.has_value(); }));
        auto& store = UserConfigStore::Instance();
        store.GetConfig().userInfo = user.value_or(teams::MyTeam::UserInfo{});
        store.Save();
        return store.GetUserInfo();
    }
    // A post through the client, waited for: the answer's envelope.
    json Post(const std::function<void(TeamManager::Success)>& send) {
        std::optional<json> answer;
        send([&](const std::string& a) { answer = json::parse(a); });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(json());
    }
    MyTeamView* OpenFeed() {
        engine::Node* n = e->Resources().Instantiate(MyTeamView::kPath, core::GameGlobals::UIRoot.Get());
        EXPECT_NE(n, nullptr);
        auto* view = n ? n->GetComponent<MyTeamView>() : nullptr;
        // The first cycle merged: the team's lists are on screen.
        EXPECT_TRUE(RunUntil([&] { return view->Polling() && unread >= 0; }));
        EXPECT_TRUE(Settle());
        return view;
    }
    template <class T>
    T* LineItem(MyTeamView* view, FeedKind kind, int id) {
        engine::Node* line = view->LineOf(kind, id);
        return line ? line->GetComponent<T>() : nullptr;
    }
    void Click(engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        ASSERT_TRUE(e->events.ClickNode(&b->node()));
    }
    core::WalletData& Wallet() { return core::SaveManager::Instance().GetWalletData(); }
};

struct ThreePlayers : ::testing::Test {
    ScratchDir a = ReturningPlayerDir(30), b = ReturningPlayerDir(30), c = ReturningPlayerDir(30);
    std::unique_ptr<server::BackendServer> backend;
    std::string url;
    int day = 0;

    ThreePlayers() {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        for (auto [dir, id] : {std::pair{&a, "ann"}, {&b, "bo"}, {&c, "cy"}})
            std::ofstream(fs::path(*dir) / "prefs.json")
                << json{{"agree_privacy", 1}, {"device_id", id}}.dump();
        server::BackendOptions options;
        // In the first player's folder, where the game's own backend would keep it.
        options.dbPath = (fs::path(a) / "backend.db").string();
        backend = std::make_unique<server::BackendServer>(options);
        EXPECT_TRUE(backend->Start(0));
        url = "http://127.0.0.1:" + std::to_string(backend->Port()) + server::BackendServer::kBasePath;
    }
    ~ThreePlayers() override {
        backend.reset();
        if (const char* keep = std::getenv("MATCH3_KEEP_SOCIAL_DIR")) {
            std::error_code ec;
            fs::remove_all(keep, ec);
            fs::copy(fs::path(a), keep, fs::copy_options::recursive, ec);
        }
        engine::SetLogSink({});
    }
    std::unique_ptr<Turn> TurnOf(const ScratchDir& who) {
        return std::make_unique<Turn>(fs::path(who), url, day++);
    }
};

TEST_F(ThreePlayers, ChatAskHelpClaimAndAGiftClaimedOnceEach) {
    int team = 0;
    {  // Ann founds the team; Bo and Cy join it.
        auto t = TurnOf(a);
        EXPECT_GT(t->Me().id, 0);
        teams::MyTeam::TeamData data;
        data.teamName = "Night Owls";
        data.teamType = "Open";
        team = t->Post([&](auto ok) { TeamManager::Instance().CreateTeamRequest(data, ok, [] {}); })
                   ["data"]["id"];
        ASSERT_GT(team, 0);
        EXPECT_EQ(t->Me().teamId, team);
    }
    for (const ScratchDir* who : {&b, &c}) {
        auto t = TurnOf(*who);
        t->Me();
        auto joined = t->Post([&](auto ok) {
            TeamManager::Instance().UserJoinTeam({team}, ok, [] {});
        });
        ASSERT_EQ(joined["msg"], "success");
        EXPECT_EQ(t->Me().teamId, team);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // gifts after the joins

    int annAsk = 0, gift = 0;
    {  // Ann writes, asks for lives and buys a team pack.
        auto t = TurnOf(a);
        MyTeamView* view = t->OpenFeed();
        ASSERT_TRUE(view);
        view->m_chatInput->SetText("Hello owls!");
        t->Click(view->m_messageBtn);
        ASSERT_TRUE(t->RunUntil([&] { return !view->Sending(); }));
        EXPECT_EQ(view->Feed().chatById.size(), 1u);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // server times in seconds
        t->Click(view->m_requestBtn);
        ASSERT_TRUE(t->Settle());
        ASSERT_EQ(view->Feed().livesById.size(), 1u);
        annAsk = view->Feed().livesById.begin()->first;
        EXPECT_NE(view->LineOf(FeedKind::Lives, annAsk), nullptr);
        EXPECT_TRUE(view->m_livesTimeMgr->node().ActiveSelf());
        EXPECT_EQ(view->m_livesTimeMgr->m_timeText->text, "4h 0m");
        t->Click(view->m_requestBtn);  // again at once: refused here, nothing sent
        EXPECT_EQ(TeamManager::Instance().Outstanding(), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        gift = t->Post([&](auto ok) { TeamManager::Instance().CreateOrderInfo("super_pack", ok); })
                   ["data"]["id"];
        ASSERT_GT(gift, 0);
    }

    for (const ScratchDir* who : {&b, &c}) {  // Bo and Cy answer, help and claim.
        auto t = TurnOf(*who);
        MyTeamView* view = t->OpenFeed();
        ASSERT_TRUE(view);
        EXPECT_EQ(t->unread, 2) << "Ann's request and the gift wait";
        ASSERT_EQ(view->Feed().chatById.size(), who == &b ? 1u : 2u);
        const int coins = t->Wallet().coin;
        auto* ask = t->LineItem<AskItem>(view, FeedKind::Lives, annAsk);
        ASSERT_TRUE(ask);
        t->Click(ask->m_helpBtn);
        ASSERT_TRUE(t->Settle());
        EXPECT_EQ(t->Wallet().coin, coins + 5);
        auto* order = t->LineItem<OrderItem>(view, FeedKind::Order, gift);
        ASSERT_TRUE(order);
        t->Click(order->claimBtn);
        ASSERT_TRUE(t->Settle());
        EXPECT_TRUE(core::LivesManager::Instance().IsFull()) << "an hour of unlimited lives";
        EXPECT_TRUE(order->goldObj->ActiveSelf());
        if (who == &b) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
            view->m_chatInput->SetText("Thanks Ann");
            t->Click(view->m_messageBtn);
            ASSERT_TRUE(t->RunUntil([&] { return !view->Sending(); }));
        }
        t->e->Frame(engine::Engine::kStep);
        t->e->Run(10.2);  // the next poll
        ASSERT_TRUE(t->Settle());
        EXPECT_EQ(t->unread, 0);
    }

    {  // Cy again, after a restart: the gift shows claimed and gives nothing more.
        auto t = TurnOf(c);
        core::LivesManager::Instance().EndUnlimitedLives();
        t->Wallet().energy = 1;
        MyTeamView* view = t->OpenFeed();
        auto* order = t->LineItem<OrderItem>(view, FeedKind::Order, gift);
        ASSERT_TRUE(order);
        EXPECT_TRUE(order->goldObj->ActiveSelf());
        EXPECT_FALSE(order->claimBtn->interactable);
        order->OnClickClaim();
        ASSERT_TRUE(t->Settle());
        EXPECT_FALSE(core::LivesManager::Instance().IsFull()) << "claimed once only";
    }
    {  // Cy loses her profile.
        fs::remove(fs::path(c) / "UserConfig.save");
        fs::remove(fs::path(c) / "UserConfig.save.bak");
    }

    {  // Ann: two helps arrived; she claims both lives and her own gift.
        auto t = TurnOf(a);
        t->Wallet().energy = 1;
        MyTeamView* view = t->OpenFeed();
        ASSERT_TRUE(view);
        ASSERT_TRUE(t->RunUntil([] { return UserConfigStore::Instance().CountUnusedHelps() == 2; }));
        auto* ask = t->LineItem<AskItem>(view, FeedKind::Lives, annAsk);
        ASSERT_TRUE(ask);
        EXPECT_EQ(ask->m_helpText->text, "2/5");
        // The feed in time order: Ann's chat, her request, the gift, Bo's chat.
        ASSERT_EQ(view->m_content->ChildCount(), 4u);
        EXPECT_EQ(view->m_content->Child(0), view->LineOf(FeedKind::Chat, view->Feed().chatById.begin()->first));
        EXPECT_EQ(view->m_content->Child(1), view->LineOf(FeedKind::Lives, annAsk));
        EXPECT_EQ(view->m_content->Child(2), view->LineOf(FeedKind::Order, gift));

        engine::Node* popup = t->e->Resources().Instantiate(FreeLives::kPath, core::GameGlobals::UIRoot.Get());
        ASSERT_TRUE(popup);
        t->e->Frame(engine::Engine::kStep);
        auto* lives = popup->GetComponent<FreeLives>();
        EXPECT_EQ(lives->m_totalText->text, "2");
        for (int i = 0; i < 2; ++i) {
            t->e->Frame(engine::Engine::kStep);
            engine::Node* row = nullptr;
            for (size_t k = 0; k < lives->m_content->ChildCount() && !row; ++k)
                if (!lives->m_content->Child(k)->IsDying()) row = lives->m_content->Child(k);
            ASSERT_TRUE(row);
            row->GetComponent<LiveItem>()->OnAddLivesEvent();
        }
        EXPECT_EQ(t->Wallet().energy, 3);
        EXPECT_EQ(lives->m_totalText->text, "0");
        popup->Destroy();
        t->e->Frame(engine::Engine::kStep);

        auto* order = t->LineItem<OrderItem>(view, FeedKind::Order, gift);
        ASSERT_TRUE(order);
        t->Click(order->claimBtn);
        ASSERT_TRUE(t->Settle());
        EXPECT_TRUE(core::LivesManager::Instance().IsFull()) << "the buyer claims it too";
    }
    {  // Cy with a new profile: the device's secret went with it, so the backend refuses her
       // login and nothing can be claimed again.
        auto t = TurnOf(c);
        core::LivesManager::Instance().EndUnlimitedLives();
        t->Wallet().energy = 1;
        bool failed = false;
        TeamManager::Instance().GetUserInfo([](const std::string&) {}, [&] { failed = true; });
        EXPECT_TRUE(t->RunUntil([&] { return failed; }));
        EXPECT_FALSE(core::LivesManager::Instance().IsFull());
    }
}

}  // namespace
}  // namespace social::test
