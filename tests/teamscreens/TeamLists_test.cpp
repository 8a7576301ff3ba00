// Finding a team: the Join panel's random teams with room, the Search panel's search by name
// and random list, the rows' logos, and what a failed list request leaves.

#include "TeamScreensTest.h"

#include "teamscreens/TeamCommon.h"
#include "teamscreens/TeamInfo.h"
#include "teamscreens/TeamLists.h"

namespace teamscreens::test {
namespace {

// Checks the two panels that list teams, with a level 60 player and teams founded by other players
// on a live backend. A click or a direct call of a handler sends the request, an overlay covers
// the wait, and Settle lets the answer fill the panel's content node, from which TeamRows::Of
// reads the rows back. One test skips the server and hands a written answer straight to
// OnRandomTeams. The tab bar makes a panel on its first click, so Search clicks before it asks for
// the panel.
struct TeamLists : TeamScreensTest {
    TeamControl* page = nullptr;
    void SetUp() override {
        SetPlayer(60);
        page = OpenPage();
        ASSERT_TRUE(page);
        ASSERT_TRUE(Settle());
    }
    TeamSearchView* Search() {
        ClickNode(&page->m_topBar->m_searchBtn->node());
        engine::Node* panel = page->m_topBar->Panel(TeamTopBar::Search);
        return panel ? panel->GetComponent<TeamSearchView>() : nullptr;
    }
    // Sorted, so a test can compare lists without relying on the order in which teams arrive.
    static std::vector<std::string> Names(engine::Node* content) {
        std::vector<std::string> names;
        for (TeamListItem* row : TeamRows::Of(content))
            names.push_back(row->m_nameText->text);
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(TeamLists, SearchNeedsThreeCharactersAfterTrimmingAndListsEveryMatch) {
    Other a = Player("a"), b = Player("b"), c = Player("c");
    Found(a, "Owls Nest");
    Found(b, "Night Owls", "Close");
    Found(c, "Foxes");
    TeamSearchView* search = Search();
    ASSERT_TRUE(search);

    // Six characters are typed but two remain after trimming; a check on the raw length would send
    // this search.
    Type(&search->m_nameInput->node(), "  ow  ");
    const int before = requestsSent;
    ClickNode(&search->m_searchBtn->node());
    EXPECT_EQ(requestsSent, before) << "two letters send nothing";
    EXPECT_TRUE(search->m_searchTxt->ActiveSelf()) << "the hint";

    // Trimmed to "owl", which is just long enough. Lower case still finds "Owls", both at the
    // start of a name and inside it.
    search->m_nameInput->SetText("  owl ");
    ClickNode(&search->m_searchBtn->node());
    EXPECT_EQ(Overlays(), 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Overlays(), 0);
    EXPECT_EQ(Names(search->m_content.Get()), (std::vector<std::string>{"Night Owls", "Owls Nest"}))
        << "closed teams are listed too";
    EXPECT_FALSE(search->m_txtObj->ActiveSelf());
    EXPECT_FALSE(search->m_showHolder->ActiveSelf());

    ClickNode(&search->m_xxBtn->node());
    Frames(1);
    EXPECT_TRUE(Names(search->m_content.Get()).empty());
    EXPECT_EQ(search->m_nameInput->GetText(), "");
    EXPECT_TRUE(search->m_showHolder->ActiveSelf());
    EXPECT_TRUE(search->m_txtObj->ActiveSelf());
}

TEST_F(TeamLists, RandomTwiceListsBothAnswersAndTheJoinPanelRefreshesWhenShown) {
    Other a = Player("a");
    Found(a, "Owls Nest");
    TeamSearchView* search = Search();
    ClickNode(&search->m_showBtn->node());
    ASSERT_TRUE(Settle());
    search->OnClickRandom();
    ASSERT_TRUE(Settle());
    // One team and two answers give two rows: an answer is added to the rows already there, and a
    // repeated team is listed again.
    EXPECT_EQ(TeamRows::Of(search->m_content.Get()).size(), 2u);

    Other b = Player("b");
    // Founded after the search panel's answers came in, so its name in the Join panel shows that
    // opening the tab asks the server anew.
    Found(b, "Foxes");
    ClickNode(&page->m_topBar->m_joinBtn->node());
    ASSERT_TRUE(Settle());
    engine::Node* join = page->m_topBar->Panel(TeamTopBar::Join)->GetComponent<TeamJoinView>()->m_content.Get();
    EXPECT_EQ(Names(join), (std::vector<std::string>{"Foxes", "Owls Nest"}));
}

TEST_F(TeamLists, TheJoinPanelLeavesOutFullTeamsTheSearchPanelListsThem) {
    // Two teams at the edge of the limit, 49 and 50 of 50, written as a raw answer; filling a real
    // team would take 50 players.
    const std::string answer = R"({"code":0,"msg":"success","data":[
        {"id":1,"teamName":"Almost","capacity":49,"image":"","teamType":"Open"},
        {"id":2,"teamName":"Full","capacity":50,"image":"","teamType":"Open"}]})";
    ClickNode(&page->m_topBar->m_joinBtn->node());
    // Opening the tab sends a request of its own. Its answer has to arrive before the written one,
    // or it could change the rows under test.
    ASSERT_TRUE(Settle());
    auto* join = page->m_topBar->Panel(TeamTopBar::Join)->GetComponent<TeamJoinView>();
    TeamRows::Clear(join->m_content.Get());
    join->OnRandomTeams(answer);
    EXPECT_EQ(Names(join->m_content.Get()), (std::vector<std::string>{"Almost"}));
    EXPECT_FALSE(join->m_emptyText->ActiveSelf());
    // The full team is all that arrives, so the filter leaves nothing of this answer and the text
    // comes up, although the answer before it had listed a team.
    join->OnRandomTeams(R"({"code":0,"msg":"success","data":[{"id":2,"teamName":"Full","capacity":50}]})");
    EXPECT_TRUE(join->m_emptyText->ActiveSelf()) << "no team with room: a word instead";
    TeamSearchView* search = Search();
    search->OnRandomTeams(answer);
    EXPECT_EQ(Names(search->m_content.Get()), (std::vector<std::string>{"Almost", "Full"}));
    EXPECT_EQ(TeamRows::Of(search->m_content.Get())[0]->m_capacityText->text, "49/50");
}

TEST_F(TeamLists, ARowShowsItsLogoOnlyForANameOfTheTable) {
    Other a = Player("a"), b = Player("b"), c = Player("c");
    Found(a, "Suns", "Open", 0, "teamlogo_pattern_sun02");
    Found(b, "Paths", "Open", 0, "../../secret");
    Found(c, "Plain", "Open", 0, "");
    TeamSearchView* search = Search();
    search->OnClickRandom();
    ASSERT_TRUE(Settle());
    // Keyed by team name, because the position of a row in the random list isn't fixed.
    std::map<std::string, std::string> sprites;
    for (TeamListItem* row : TeamRows::Of(search->m_content.Get()))
        sprites[row->team.teamName] = row->m_iconImage->sprite;
    EXPECT_EQ(sprites["Suns"], "teamlogo/teamlogo_pattern_sun02");
    // Used as it came, the name would give "teamlogo/../../secret"; a name outside the table gets
    // the default logo instead.
    EXPECT_EQ(sprites["Paths"], kDefaultLogo);
    EXPECT_EQ(sprites["Plain"], kDefaultLogo);
}

TEST_F(TeamLists, ARowOpensItsTeamsInfo) {
    Other a = Player("a");
    const int id = Found(a, "Owls Nest");
    TeamSearchView* search = Search();
    search->OnClickRandom();
    ASSERT_TRUE(Settle());
    auto rows = TeamRows::Of(search->m_content.Get());
    ASSERT_EQ(rows.size(), 1u);
    ClickNode(&rows[0]->m_viewBtn->node());
    ASSERT_TRUE(Settle());
    auto* info = Ui2("TeamInfo") ? Ui2("TeamInfo")->GetComponent<TeamInfo>() : nullptr;
    ASSERT_TRUE(info);
    EXPECT_EQ(info->teamId, id);
    EXPECT_EQ(info->m_teamNameText->text, "Owls Nest");
}

TEST_F(TeamLists, AFailedListDropsItsOverlayAndSaysSo) {
    // The panel is opened while the backend still answers, so the single toast below belongs to
    // the random list.
    TeamSearchView* search = Search();
    StopBackend();
    search->OnClickRandom();
    EXPECT_EQ(Overlays(), 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Overlays(), 0);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{teams::TeamManager::kNetworkFailedToast}));

    // The Join tab asks by itself when shown, and this failure must drop its overlay too.
    ClickNode(&page->m_topBar->m_joinBtn->node());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Overlays(), 0);
}

}  // namespace
}  // namespace teamscreens::test
