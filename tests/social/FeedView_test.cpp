/*
 * Tests of the social screens against a backend that answers real requests: the team feed with its
 * chat and help rows, the pop-up for free lives, and the rankings. The player acts through the
 * views and TeamManager, while team-mates post to the backend directly, so their changes reach the
 * player only with a request of the game's. Time is the engine's: a test plays frames until a poll
 * or an animation is due, waits for the answers, and then looks at the nodes. The fixture notes
 * outgoing requests, which lets tests count polls and rule out double sends.
 */
#include "social/FeedView.h"

#include <set>

#include "SocialTest.h"
#include "engine/ui/TextLayout.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/LifeMgr.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"
#include "social/FeedRows.h"
#include "social/FreeLives.h"
#include "social/RankingViews.h"
#include "social/SocialTools.h"
#include "teams/LifeRequests.h"
#include "teamscreens/TeamInfo.h"

namespace social::test {
namespace {

using teams::FeedKind;
using teams::TeamManager;
using teams::UserConfigStore;

// `sent` counts requests by path and `chatPolls` keeps the engine time of each chat list request.
// One of those goes out in every cycle of the feed, so the list serves as the record of its polls.
struct FeedViewTest : SocialTest {
    int teamId = 0;
    std::map<std::string, int> sent;
    std::vector<double> chatPolls;
    FeedViewTest() {
        TeamManager::RequestHooks.sent = [this](const std::string& path) {
            // Cuts off the query so that requests differing only in their parameters share a
            // count; without a '?' find gives npos and the whole path is kept.
            const std::string p = path.substr(0, path.find('?'));
            // Paths that end in /help are counted together under one short key, whatever stands
            // before the ending.
            ++sent[p.ends_with("/help") ? "help" : p];
            if (p.starts_with("/app/chat/list")) chatPolls.push_back(engine.time.Now());
        };
    }
    void Team() { teamId = FoundTeam(); }
    // Needs Team() or a set teamId first, because the mate joins whatever teamId holds. The code
    // in the body is checked because a refused join also comes with HTTP status 200.
    Mate JoinedMate(const std::string& device) {
        Mate m = LogInMate(device);
        EXPECT_EQ(m.Post("/app/user/team/save", {{"teamId", teamId}})["code"], 200);
        return m;
    }
    // Waits for the first chat request to go out before settling, since a wait for open requests
    // could otherwise end before there are any. An earlier poll would satisfy that wait at once,
    // so each test opens the feed once. The checks are EXPECTs because ASSERT cannot be used in a
    // function that returns a value; callers test the pointer themselves.
    MyTeamView* Open() {
        engine::Node* n = Instantiate(MyTeamView::kPath);
        EXPECT_NE(n, nullptr);
        EXPECT_TRUE(RunUntil([&] { return !chatPolls.empty(); }));
        EXPECT_TRUE(Settle());
        return n ? n->GetComponent<MyTeamView>() : nullptr;
    }
};

TEST_F(FeedViewTest, AChatRowIsAsHighAsTheLinesItsMessageWrapsTo) {
    // The built-in measure: 15.4 units a character at 28, so 37 fit the message's 580.
    const std::string a30(30, 'a'), b30(30, 'b'), c37(37, 'c');
    // At 15.4 a character, 37 take 569.8 of the 580 and 38 would take 585.2, which is why one more
    // character starts a second line. Among the long words, 30 + 1 + 30 = 61 and 30 + 1 + 10 = 41
    // are both over 37, so each word gets its own line. Three line breaks make four lines even
    // though every line is nearly empty.
    const struct {
        const char* what;
        std::string message;
        int lines;
    } cases[] = {
        {"short", "Hi all", 1},
        {"just fits", c37, 1},
        {"one character more", c37 + "c", 2},
        // 72 characters, under two lines' width, but no two words share a line.
        {"long words wrap early", a30 + " " + b30 + " " + std::string(10, 'c'), 3},
        {"line breaks", "a\nb\nc\nd", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The player's own messages use another prefab than those of others, and both must follow
        // the same height rule.
        for (const char* path : {MyTeamView::kChat, MyTeamView::kOwnChat}) {
            engine::Node* row = Instantiate(path);
            ASSERT_NE(row, nullptr) << path;
            auto* item = row->GetComponent<ChatItem>();
            teams::MyTeam::ChatInfo chat;
            chat.userName = "Ann";
            chat.descn = c.message;
            item->InitData(chat);
            const engine::Text& content = *item->m_contentText;
            const float lineHeight = content.fontSize * engine::kLineHeight;
            EXPECT_NEAR(content.node().size.y, c.lines * lineHeight, 1e-3) << path;
            // The row grows with its text and adds a fixed padding; a row that kept its height
            // would overlap its neighbours or leave a gap.
            EXPECT_NEAR(row->size.y, c.lines * lineHeight + ChatItem::kRowPadding, 1e-3) << path;
            // Drawn in its box, the message takes just those lines, none cut.
            auto pieces = engine::LayoutText(content.Runs(), content.fontSize, content.node().size,
                                             content.alignment);
            // A line can be drawn in several pieces, so lines are counted by their different top
            // edges and not by the number of pieces.
            std::set<float> tops;
            std::string drawn;
            for (const auto& p : pieces) {
                tops.insert(p.topLeft.y);
                drawn += p.text;
                // The message must not be made to fit by shrinking the font; the ellipsis check
                // below rules out cutting it.
                EXPECT_FLOAT_EQ(p.fontSize, content.fontSize);
            }
            EXPECT_EQ(static_cast<int>(tops.size()), c.lines) << path;
            EXPECT_EQ(drawn.find(engine::kEllipsis), std::string::npos) << path;
            row->Destroy();
        }
    }
}

TEST_F(FeedViewTest, ThePollRunsEveryTenSecondsWhileTheFeedIsOpenAndStopsWhenItCloses) {
    Team();
    Mate mate = JoinedMate("mate-1");
    const int chat = mate.Post("/app/chat/save", {{"teamId", teamId}, {"userId", mate.id},
                                                  {"descn", "hello"}})["data"]["id"];
    MyTeamView* view = Open();
    ASSERT_TRUE(view);
    ASSERT_EQ(chatPolls.size(), 1u);
    EXPECT_NE(view->LineOf(FeedKind::Chat, chat), nullptr) << "the mate's chat has its line";

    const double first = chatPolls[0];
    // Steps frame by frame to just before ten seconds and then just past, so the second poll is
    // pinned between 9.9 and 10.1 s.
    while (engine.time.Now() < first + 9.9)
        engine.Frame(kFrame);
    EXPECT_EQ(chatPolls.size(), 1u) << "not before 10 s";
    while (engine.time.Now() < first + 10.1)
        engine.Frame(kFrame);
    ASSERT_EQ(chatPolls.size(), 2u);
    // A request can leave only on a frame, so the interval may miss ten seconds by up to two
    // frames.
    EXPECT_NEAR(chatPolls[1] - first, 10, 2 * kFrame);
    EXPECT_EQ(sent["/app/user/info/me"], 3) << "the founding's, then one a cycle";
    ASSERT_TRUE(Settle());
    // The mate's chat came in both cycles, and keyed by its id it is held once.
    EXPECT_EQ(view->Feed().chatById.size(), 1u) << "the second cycle added nothing";

    view->node().Destroy();
    // 35 seconds would have room for three more polls.
    Play(35);
    EXPECT_EQ(chatPolls.size(), 2u) << "a closed feed polls no more";
}

TEST_F(FeedViewTest, AFailedChatSendKeepsTheTypedTextAndGivesTheButtonBack) {
    Team();
    MyTeamView* view = Open();
    ASSERT_TRUE(view && view->m_chatInput && view->m_messageBtn);
    // The text is typed once only; the second click further down sends what the failed attempt
    // left in the input.
    view->m_chatInput->SetText("Hello team");

    TeamManager::Instance().baseUrl = "http://127.0.0.1:1/social_app";  // nothing listens
    ASSERT_TRUE(engine.events.ClickNode(&view->m_messageBtn->node()));
    // Checked right after the click, before a frame can bring the failure in.
    EXPECT_TRUE(view->Sending());
    EXPECT_FALSE(view->m_messageBtn->interactable) << "one send at a time";
    ASSERT_TRUE(RunUntil([&] { return !view->Sending(); }));
    EXPECT_EQ(view->m_chatInput->GetText(), "Hello team") << "the message is not lost";
    EXPECT_TRUE(view->m_messageBtn->interactable);
    EXPECT_EQ(toasts, 1);
    // A chat enters the feed when the backend has taken it, so the failed one must leave no entry.
    EXPECT_TRUE(view->Feed().chatById.empty());

    // Without the override, requests reach the fixture's backend again.
    TeamManager::Instance().baseUrl.clear();
    ASSERT_TRUE(engine.events.ClickNode(&view->m_messageBtn->node()));
    ASSERT_TRUE(RunUntil([&] { return !view->Sending(); }));
    ASSERT_EQ(view->Feed().chatById.size(), 1u);
    const int id = view->Feed().chatById.begin()->first;
    EXPECT_NE(view->LineOf(FeedKind::Chat, id), nullptr);
    EXPECT_EQ(view->m_chatInput->GetText(), "") << "sent: the input is cleared";

    // The poll lists the same chat: still one line.
    Play(10.5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(view->Feed().chatById.size(), 1u);
    // The map could hold one entry while the screen shows two, so the drawn lines are counted as
    // well.
    EXPECT_EQ(view->m_content->ChildCount(), 1u);
}

TEST_F(FeedViewTest, AHelpGoesOutOnceWhileItsRequestIsOutAndGivesFiveCoins) {
    Team();
    Mate mate = JoinedMate("mate-1");
    const int request = mate.Post("/app/lives/save", {{"teamId", teamId}, {"userId", mate.id}})
                            ["data"]["id"];
    // -1 tells "no event yet" from a reported 0. The listener writes to this local variable, so it
    // has to be removed before the test returns.
    int unread = -1;
    core::EventCenter::Instance().AddListener(core::events::team_message_tip, this, "t",
                                              [&](const std::any& a) { unread = std::any_cast<int>(a); });
    MyTeamView* view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(unread, 1) << "the mate's request waits for the player";
    engine::Node* line = view->LineOf(FeedKind::Lives, request);
    ASSERT_TRUE(line);
    auto* ask = line->GetComponent<AskItem>();
    ASSERT_TRUE(ask && ask->m_helpBtn);
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    const int coins = wallet.coin;

    // The tap, the second tap, the refresh by a poll and the third tap all happen before a frame
    // runs, so the first request is still out. InitData gets a record that does not yet know of
    // the help, and it must not switch the button back on.
    ASSERT_TRUE(engine.events.ClickNode(&ask->m_helpBtn->node()));
    ask->OnClickHelp();                                        // a second tap
    ask->InitData(view->Feed().latestLives.at(request));      // a poll meanwhile
    EXPECT_FALSE(ask->m_helpBtn->interactable);
    ask->OnClickHelp();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(sent["help"], 1);
    // One reward of five coins for three taps.
    EXPECT_EQ(wallet.coin, coins + 5);
    EXPECT_TRUE(core::GameGlobals::UIRoot->Find("coin")) << "the coins fly to the counter";
    Play(1.6);
    EXPECT_FALSE(core::GameGlobals::UIRoot->Find("coin")) << "and are gone once landed";
    EXPECT_EQ(ask->m_helpText->text, "1/5");
    EXPECT_TRUE(UserConfigStore::Instance().HasHelped(request));
    ask->OnClickHelp();
    EXPECT_EQ(sent["help"], 1) << "helped: never again";
    // Long enough for the next poll, which recounts the requests that wait for the player.
    Play(10.5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(unread, 0) << "helped: nothing waits";
    core::EventCenter::Instance().RemoveListener(core::events::team_message_tip, this, "t");
}

TEST_F(FeedViewTest, AKickedPlayersFeedClosesItselfAndClearsTheTeamFromTheProfile) {
    // A team-mate founds the team and the player joins it.
    Mate leader = LogInMate("leader");
    // The mate is the founder here, as only a leader can kick and the player has to be the one
    // removed.
    teamId = leader.Post("/app/team/save", {{"teamName", "Owls"}, {"teamType", "Open"}})
                 ["data"]["id"];
    ASSERT_GT(teamId, 0);
    bool joined = false;
    TeamManager::Instance().UserJoinTeam({teamId}, [&](const std::string&) { joined = true; }, {});
    ASSERT_TRUE(RunUntil([&] { return joined; }));
    // The stored profile must name the team before the feed opens; the change from this team to
    // none is what the test is about.
    RefreshProfile();
    ASSERT_EQ(UserConfigStore::Instance().GetUserInfo().teamId, teamId);
    // Empty until the hook is called, so the check at the end tells "never called" from "called
    // with false".
    std::optional<bool> left;
    PageHooks.teamLeft = [&](bool removed) { left = removed; };

    MyTeamView* view = Open();
    ASSERT_TRUE(view);
    // The feed destroys its own node, after which `view` must not be used; the reference can still
    // be asked whether the node lives.
    engine::NodeRef ref(&view->node());
    const int me = UserConfigStore::Instance().GetUserInfo().id;
    EXPECT_EQ(leader.Post("/app/team/kick_out", {{"kickOutUserId", me}})["code"], 200);
    // Just over one poll interval, so the cycle after the kick has run.
    Play(10.5);
    ASSERT_TRUE(Settle());
    Frames(2);
    EXPECT_FALSE(ref.Alive()) << "the next poll found the player out of the team";
    EXPECT_EQ(UserConfigStore::Instance().GetUserInfo().teamId, 0);
    EXPECT_EQ(left, std::optional<bool>(true));
    const size_t polls = chatPolls.size();
    Play(20);
    EXPECT_EQ(chatPolls.size(), polls) << "and polls no more";
    // The hook refers to the local `left`, so it is taken out before that goes out of scope.
    PageHooks = {};
}

TEST_F(FeedViewTest, AClaimedLifeIsInTheSaveOnceEvenWhenThePopUpGoesAtOnce) {
    auto& store = UserConfigStore::Instance();
    teams::MyTeam::HelpInfo a, b;
    a.id = 1, a.userName = "Bo";
    b.id = 2, b.userName = "Cy";
    // Two unused helps, so that claiming one twice can be told from claiming both.
    store.GetConfig().helpInfoList = std::vector{a, b};
    store.Save();
    auto& wallet = core::SaveManager::Instance().GetWalletData();
    wallet.energy = 2;

    engine::Node* popup = Instantiate(FreeLives::kPath);
    ASSERT_TRUE(popup);
    Frames(2);
    auto* lives = popup->GetComponent<FreeLives>();
    EXPECT_EQ(lives->m_totalText->text, "2");
    auto* row = lives->m_content->Child(0)->GetComponent<LiveItem>();
    ASSERT_TRUE(row && row->m_addBtn);
    core::GameGlobals::LifeFlyTarget = {-200, 500, 0};
    // Both taps and the destruction come before any frame runs. The life has to be booked at the
    // tap itself and not when the heart lands, or it would be lost together with the pop-up.
    row->OnAddLivesEvent();
    row->OnAddLivesEvent();  // a double tap
    popup->Destroy();
    // The flight ends after 0.4 + 0.6 = 1.0 s and the heart is gone at 1.1 s, so 1.03 s catches it
    // at its target while it fades.
    Play(1.03);  // 0.4 s shown, 0.6 s flying, 0.1 s fading
    engine::Node* heart = core::GameGlobals::UIRoot->Find("FlyHeart");
    ASSERT_TRUE(heart) << "one heart flies on without the pop-up";
    EXPECT_NEAR(heart->WorldPosition().x, -200, 1) << "at the lives counter";
    Play(1);
    EXPECT_FALSE(core::GameGlobals::UIRoot->Find("FlyHeart")) << "gone once it landed";
    // Two taps raised the lives from 2 to 3 and no further, and one of the two helps is left.
    EXPECT_EQ(wallet.energy, 3);
    EXPECT_EQ(store.CountUnusedHelps(), 1);

    popup = Instantiate(FreeLives::kPath);
    Frames(2);
    lives = popup->GetComponent<FreeLives>();
    EXPECT_EQ(lives->m_totalText->text, "1");
    // With full lives the claim must be turned down without using up the help, or the player would
    // lose it for nothing.
    wallet.energy = core::LifeMgr::Max_Life;
    lives->m_content->Child(0)->GetComponent<LiveItem>()->OnAddLivesEvent();
    EXPECT_EQ(store.CountUnusedHelps(), 1) << "full lives: it waits";
    wallet.energy = 4;
    lives->m_content->Child(0)->GetComponent<LiveItem>()->OnAddLivesEvent();
    Frames(2);
    EXPECT_EQ(wallet.energy, 5);
    EXPECT_TRUE(lives->m_frame->ActiveSelf()) << "the last one claimed: the empty panel";
    EXPECT_EQ(lives->m_totalText->text, "0");
}

TEST_F(FeedViewTest, RankingsShowMedalsPlacesAndTheOwnRowsAmongTies) {
    Team();
    // Levels: two mates tied at 40 above the player's 30, one at 10 and one without a team.
    auto level = [](Mate& m, int l) { m.Post("/app/user/update/level", {{"level", l}}); };
    Mate a = JoinedMate("a"), b = JoinedMate("b"), c = LogInMate("c");
    level(a, 40), level(b, 40), level(c, 10);
    bool done = false;
    // Sets the player's level on the backend and then fetches the profile again, so that the
    // record is up to date before the rankings are drawn.
    TeamManager::Instance().UpdateLevel(30);
    TeamManager::Instance().GetUserInfo([&](const std::string&) { done = true; }, {});
    ASSERT_TRUE(RunUntil([&] { return done; }));

    // The rankings open at level 23, so 22 and 23 test both sides of the limit. While they are
    // closed the players panel is not even created.
    core::GameGlobals::CurrentLevel = 22;
    engine::Node* page = Instantiate("team/RankingPage");
    Frames(2);
    EXPECT_TRUE(page->Find("soon")->ActiveSelf()) << "closed at level 22";
    EXPECT_EQ(Comp<BoardTopBg>(page, "")->playersPanel.Get(), nullptr) << "nothing fetched";
    page->Destroy();
    Frames(1);

    core::GameGlobals::CurrentLevel = 23;
    page = Instantiate("team/RankingPage");
    Frames(2);
    ASSERT_TRUE(Settle());
    Frames(2);
    auto* top = Comp<BoardTopBg>(page, "");
    auto* players = top->playersPanel->GetComponent<PlayersPanel>();
    // Ranked by level: a and b with 40, the player with 30, c with 10.
    ASSERT_EQ(players->RowCount(), 4u);
    // Serves both panels, so it returns the common base RankRow. The static casts below are right
    // only because each panel fills itself with one type of row.
    auto row = [&](RankingPanel* p, int i) {
        return p->m_content->Child(static_cast<size_t>(i))->GetComponent<RankRow>();
    };
    auto* p0 = static_cast<PlayerItem*>(row(players, 0));
    auto* p2 = static_cast<PlayerItem*>(row(players, 2));
    auto* p3 = static_cast<PlayerItem*>(row(players, 3));
    EXPECT_EQ(p0->playerInfo.id, a.id) << "ties keep the backend's order: who came first";
    EXPECT_EQ(static_cast<PlayerItem*>(row(players, 1))->playerInfo.id, b.id);
    // The first three places show a medal in place of the number, and from the fourth on it is the
    // other way round.
    EXPECT_TRUE(p0->m_rankImage->node().ActiveSelf());
    EXPECT_EQ(p0->m_rankImage->sprite, "ui/medal_1");
    EXPECT_FALSE(p0->m_rankText->node().ActiveSelf());
    EXPECT_TRUE(p2->Own()) << "the player at 30";
    EXPECT_FALSE(p0->Own());
    EXPECT_EQ(p2->m_rankImage->sprite, "ui/medal_3");
    EXPECT_FALSE(p3->m_rankImage->node().ActiveSelf());
    EXPECT_EQ(p3->m_rankText->text, "4");
    EXPECT_FALSE(p3->m_teamText->node().ActiveSelf()) << "no team: no team name";
    // c has no team whose bubble could be opened, so the row cannot be pressed.
    EXPECT_FALSE(p3->m_button->interactable);

    // A mate's row opens their team's bubble, whose button opens the team's info.
    ASSERT_TRUE(engine.events.ClickNode(&p0->m_button->node()));
    Frames(2);
    engine::Node* bubble = core::GameGlobals::UIRoot2->Find("ViewTeam");
    ASSERT_TRUE(bubble) << "the team bubble";
    auto* view = bubble->GetComponent<teamscreens::ViewTeam>();
    EXPECT_EQ(view->teamId, p0->playerInfo.teamId);
    Frames(30);
    ASSERT_TRUE(engine.events.ClickNode(&view->m_viewBtn->node()));
    Frames(2);
    ASSERT_TRUE(Settle());
    engine::Node* info = core::GameGlobals::UIRoot2->Find("TeamInfo");
    ASSERT_TRUE(info) << "the team's info";
    info->Destroy();
    Frames(2);

    ASSERT_TRUE(engine.events.ClickNode(&top->m_teamsBtn->node()));
    Frames(2);
    ASSERT_TRUE(Settle());
    Frames(2);
    auto* teamsPanel = top->teamsPanel->GetComponent<TeamsPanel>();
    // The two panels share the page, so opening the teams hides the players.
    EXPECT_FALSE(top->playersPanel->ActiveSelf());
    ASSERT_EQ(teamsPanel->RowCount(), 1u);
    auto* t0 = static_cast<BoardTeamItem*>(row(teamsPanel, 0));
    EXPECT_TRUE(t0->Own());
    // The player, a and b are the three members, and 30 + 40 + 40 = 110 is the score. c's 10 is
    // not in it, as c never joined.
    EXPECT_EQ(t0->m_capacityText->text, "3/50");
    EXPECT_EQ(t0->m_scoreText->text, "110");
}

}  // namespace
}  // namespace social::test
