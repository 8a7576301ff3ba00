// The team page: its gate at level 23, the first visit's naming, the tab bar, the page's tip
// and coin-bar services, and the connection-lost notice.

#include "TeamScreensTest.h"

#include <regex>

namespace teamscreens::test {
namespace {

using TeamPage = TeamScreensTest;

// Opens the team page at different player levels and checks what it shows and sends. SetPlayer
// must come before OpenPage, because the level decides whether the page stays behind its lock, as
// at 22, or fetches the user info, as at 23. OpenPage runs just two frames, so a request may still
// be out when it returns, and Settle waits for the answer. The tests of tips and the coin bar stay
// at level 22 and need no server.
TEST_F(TeamPage, BelowLevel23ItShowsOnlyTheLockAndAsksNothing) {
    SetPlayer(22);
    TeamControl* page = OpenPage();
    ASSERT_TRUE(page);
    Play(1);
    EXPECT_TRUE(page->m_workSoon->ActiveSelf());
    EXPECT_FALSE(page->m_topBar->node().ActiveSelf());
    EXPECT_EQ(requestsSent, 0);
    EXPECT_EQ(Overlays(), 0);
}

TEST_F(TeamPage, AtLevel23TheFirstVisitNamesThePlayerAndOffersToFoundATeam) {
    SetPlayer(23);
    TeamControl* page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(Overlays(), 1) << "the user info is on its way";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Overlays(), 0);
    EXPECT_FALSE(page->m_workSoon->ActiveSelf());
    ASSERT_TRUE(page->m_topBar->node().ActiveSelf());
    EXPECT_EQ(page->m_topBar->Selected(), TeamTopBar::Create);
    ASSERT_TRUE(page->m_topBar->Panel(TeamTopBar::Create));

    const teams::UserConfig& profile = Profile();
    EXPECT_TRUE(profile.firstLogin);
    EXPECT_GT(profile.userInfo.id, 0);
    EXPECT_TRUE(std::regex_match(profile.userInfo.name, std::regex("user[0-9]{6,7}")))
        << profile.userInfo.name;
    // The backend has the name and the level.
    json me = Call("GET", "/app/user/list/by_ids?userIds=" + std::to_string(profile.userInfo.id),
                   nullptr, Player("someone").token)["data"][0];
    // Read back with another player's token, so this is what the server stored and not the
    // client's copy.
    EXPECT_EQ(me.value("name", ""), profile.userInfo.name);
    EXPECT_EQ(me.value("level", 0), 23);

    // A later visit keeps the name.
    const std::string name = profile.userInfo.name;
    // The name was copied above because profile refers to the live config; comparing through it
    // after the second visit would compare the config with itself.
    page->node().Destroy();
    OpenPage();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Profile().userInfo.name, name);
}

TEST_F(TeamPage, AboveTheLevelLimitTheFirstVisitPostsTheNameButNoLevel) {
    SetPlayer(3401);
    OpenPage();
    ASSERT_TRUE(Settle());
    // Searches the collected log lines for the path. The firstLogin check below shows that the
    // visit did go through, so a failed visit isn't the reason for the missing level.
    EXPECT_FALSE(Logged("/app/user/update/level"));
    EXPECT_TRUE(Profile().firstLogin);
}

TEST_F(TeamPage, NoUserInfoShowsConnectionLostAndDropsTheOverlay) {
    SetPlayer(30);
    // Stopped before the page opens, so the user info request fails. Level 30 is past the gate,
    // which rules out the lock as the reason for the hidden tab bar.
    StopBackend();
    TeamControl* page = OpenPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(page->m_connectionLost->ActiveSelf());
    EXPECT_FALSE(page->m_topBar->node().ActiveSelf());
    EXPECT_EQ(Overlays(), 0);
}

TEST_F(TeamPage, TabsMakeTheirPanelOnceAndShowOneAtATime) {
    SetPlayer(30);
    TeamControl* page = OpenPage();
    ASSERT_TRUE(Settle());
    TeamTopBar& bar = *page->m_topBar;
    ASSERT_TRUE(ClickNode(&bar.m_searchBtn->node()));
    engine::Node* search = bar.Panel(TeamTopBar::Search);
    ASSERT_TRUE(search);
    ASSERT_TRUE(ClickNode(&bar.m_joinBtn->node()));
    // The return to Search tests the reuse: a newly made panel would be a different node from the
    // one kept above.
    ASSERT_TRUE(ClickNode(&bar.m_searchBtn->node()));
    EXPECT_EQ(bar.Panel(TeamTopBar::Search), search) << "made once";
    EXPECT_TRUE(search->ActiveSelf());
    EXPECT_FALSE(bar.Panel(TeamTopBar::Join)->ActiveSelf());
    EXPECT_FALSE(bar.Panel(TeamTopBar::Create)->ActiveSelf());
    auto sprite = [](engine::Button* b) { return b->node().GetComponent<engine::Image>()->sprite; };
    EXPECT_EQ(sprite(bar.m_searchBtn.Get()), "team/tab_on");
    EXPECT_EQ(sprite(bar.m_joinBtn.Get()), "team/tab_off");
}

TEST_F(TeamPage, CoinBarRequestsPairWithTitles) {
    SetPlayer(22);
    TeamControl* page = OpenPage();
    page->ShowCoinBar();
    page->ShowCoinBar();
    // Requests are counted: two shows less one title leave one, so the bar stays. The second title
    // brings the count to zero and the title back.
    page->ShowTitle();
    EXPECT_TRUE(page->m_coinBar->ActiveSelf());
    EXPECT_FALSE(page->m_titleObj->ActiveSelf());
    page->ShowTitle();
    EXPECT_FALSE(page->m_coinBar->ActiveSelf());
    EXPECT_TRUE(page->m_titleObj->ActiveSelf());
}

TEST_F(TeamPage, ATipAskedForWhileOneRisesIsDropped) {
    SetPlayer(22);
    TeamControl* page = OpenPage();
    page->ShowTip("first");
    page->ShowTip("second");
    EXPECT_EQ(CountNamed(core::GameGlobals::UIRoot2.Get(), "Showtip"), 1);
    // By 1.1 s the first tip has stopped rising, so the third is accepted while the first is still
    // on screen.
    Play(1.1);
    page->ShowTip("third");
    EXPECT_EQ(CountNamed(core::GameGlobals::UIRoot2.Get(), "Showtip"), 2) << "the first fades";
    Play(2);
    EXPECT_EQ(CountNamed(core::GameGlobals::UIRoot2.Get(), "Showtip"), 0);
}

}  // namespace
}  // namespace teamscreens::test
