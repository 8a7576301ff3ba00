// The team info: which buttons a leader, a member and an outsider see, joining with its
// refusals and its change of team, kicking through the member bubble, leaving, and the
// network toast of a failed join or kick.

#include "TeamScreensTest.h"

#include "teamscreens/TeamCommon.h"
#include "teamscreens/TeamCreate.h"
#include "teamscreens/TeamInfo.h"

namespace teamscreens::test {
namespace {

// Drives the team info against a live backend: SetUp opens the map's team page for a level 120
// player without a team, OpenInfo puts the info under UIRoot2, and its buttons send the requests
// under test. Other players act through the fixture's own HTTP client, so Members reads what the
// server stored while Profile reads the client's copy. Answers come from threads, so a Settle must
// come before a result is checked. StopBackend drops that HTTP client, so Found, Join and Members
// can't be called after it.
struct TeamInfoTest : TeamScreensTest {
    TeamControl* page = nullptr;
    void SetUp() override {
        SetPlayer(120, 500);
        page = OpenPage();
        ASSERT_TRUE(page);
        ASSERT_TRUE(Settle());
    }
    // Id 0 stands for the player's own team and takes InitMyTeamInfo; other ids take
    // InitOtherTeamInfo, even the own team's real id. Settle runs before the return, so callers
    // can read the texts and rows at once.
    TeamInfo* OpenInfo(int teamId) {
        engine::Node* n = engine.Resources().Instantiate(kTeamInfo, core::GameGlobals::UIRoot2.Get());
        auto* info = n ? n->GetComponent<TeamInfo>() : nullptr;
        if (!info) return nullptr;
        if (teamId == 0)
            info->InitMyTeamInfo();
        else
            info->InitOtherTeamInfo(teamId);
        Settle();
        return info;
    }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b->node().ActiveSelf(); }
    // This player founds a team through the page.
    int FoundOwn(const std::string& name) {
        TeamInfo* none = nullptr;
        (void)none;
        json body = {{"teamName", name}};
        // The Create panel must already exist here. It is the tab a first visit opens on, so no
        // click on the tab bar is needed.
        auto* panel = page->m_topBar->Panel(TeamTopBar::Create);
        auto* create = panel->GetComponent<TeamCreateView>();
        create->m_nameInput->SetText(name);
        create->OnClickCreate();
        Settle();
        return Profile().userInfo.teamId;
    }
    // A destroyed node can still be found by name for a while, so a dying one counts as closed.
    template <class T>
    T* Screen(const std::string& name) {
        engine::Node* n = Ui2(name);
        return n && !n->IsDying() ? n->GetComponent<T>() : nullptr;
    }
};

TEST_F(TeamInfoTest, ButtonsFollowWhoIsLooking) {
    Other a = Player("a"), b = Player("b");
    const int other = Found(a, "Foxes");
    Join(b, other);
    const int own = FoundOwn("Owls");
    // An id of 0 would send OpenInfo(own) below down the own-team path, and the last checks would
    // no longer cover the other one.
    ASSERT_GT(own, 0);

    TeamInfo* mine = OpenInfo(0);
    ASSERT_TRUE(mine);
    EXPECT_TRUE(Shown(mine->m_levelBtn));
    EXPECT_TRUE(Shown(mine->m_EditBtn));
    EXPECT_FALSE(Shown(mine->m_JoinBtn));
    mine->Close();

    TeamInfo* theirs = OpenInfo(other);
    EXPECT_FALSE(Shown(theirs->m_levelBtn));
    EXPECT_FALSE(Shown(theirs->m_EditBtn));
    EXPECT_TRUE(Shown(theirs->m_JoinBtn));
    EXPECT_EQ(theirs->m_capacityText->text, "2/50");
    auto rows = theirs->Rows();
    ASSERT_EQ(rows.size(), 2u);
    for (UserItem* row : rows)
        EXPECT_FALSE(row->Pressable()) << "only a leader's own team's rows";
    theirs->Close();

    // The own team opened as any team (from the rankings) shows Edit once the member list
    // shows the player as its leader.
    TeamInfo* again = OpenInfo(own);
    EXPECT_TRUE(Shown(again->m_levelBtn));
    EXPECT_FALSE(Shown(again->m_JoinBtn));
    EXPECT_TRUE(Shown(again->m_EditBtn));
}

TEST_F(TeamInfoTest, MembersRankWithMedalsThenNumbersAndTheLeaderHasABadge) {
    Other a = Player("a");
    const int team = Found(a, "Foxes");
    // With the founder that makes four rows, so the last one lies past the third medal and shows
    // the switch to a number.
    for (const char* name : {"b", "c", "d"})
        Join(Player(name), team);
    TeamInfo* info = OpenInfo(team);
    auto rows = info->Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0]->m_rankImage->node().ActiveSelf());
    EXPECT_EQ(rows[2]->m_rankImage->sprite, "team/medal_3");
    EXPECT_FALSE(rows[3]->m_rankImage->node().ActiveSelf());
    EXPECT_EQ(rows[3]->m_rankText->text, "4");
    int leaders = 0;
    for (UserItem* row : rows)
        leaders += row->m_leader->ActiveSelf();
    EXPECT_EQ(leaders, 1);
}

TEST_F(TeamInfoTest, JoinRefusalsAreToldBeforeAnythingIsSent) {
    Other a = Player("a"), b = Player("b");
    // The player is level 120, so 150 refuses by level; the closed team asks for level 0, which
    // leaves its type as the reason.
    const int high = Found(a, "Climbers", "Open", 150);
    const int closed = Found(b, "Private", "Close", 0);
    struct Case {
        int team;
        const char* toast;
    };
    for (const Case& c : {Case{high, "No enough Level!"}, Case{closed, "The team is close!"}}) {
        TeamInfo* info = OpenInfo(c.team);
        // Counted after OpenInfo, so that requests sent while opening aren't taken for a join.
        const int before = requestsSent;
        ClickNode(&info->m_JoinBtn->node());
        Frames(1);
        EXPECT_EQ(requestsSent, before);
        EXPECT_EQ(Toasts().back(), c.toast);
        info->Close();
        Frames(1);
    }
}

TEST_F(TeamInfoTest, JoiningOpensTheTeamViewAndTurnsToTheTeamPage) {
    Other a = Player("a");
    const int team = Found(a, "Foxes");
    TeamInfo* info = OpenInfo(team);
    ClickNode(&info->m_JoinBtn->node());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Profile().userInfo.teamId, team);
    EXPECT_EQ(Profile().userInfo.isLeader, 0);
    EXPECT_EQ(Profile().teamName, "Foxes");
    EXPECT_FALSE(Profile().userInfo.joinTeamTime.empty());
    // Exactly one RefreshBtn event, with page 3; a second turn would fail the comparison too.
    EXPECT_EQ(pagesTurned, (std::vector<int>{3}));
    EXPECT_FALSE(Screen<TeamInfo>("TeamInfo"));
    EXPECT_TRUE(page->myTeamView);
    EXPECT_EQ(Members(team, a.token).size(), 2u);
}

TEST_F(TeamInfoTest, JoiningAnotherTeamLeavesTheOldOneFirst) {
    Other a = Player("a"), b = Player("b");
    const int first = Found(a, "Foxes"), second = Found(b, "Owls");
    OpenInfo(first)->OnClickJoin();
    ASSERT_TRUE(Settle());
    TeamInfo* info = OpenInfo(second);
    ClickNode(&info->m_JoinBtn->node());
    Frames(2);
    // Membership in Foxes turns the same click into a question, with the old team in the first
    // text and the new one in the second.
    auto* confirm = Screen<LevelTeam>("LevelTeam");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->m_teamNameText1->text, "Foxes");
    EXPECT_EQ(confirm->m_teamNameText2->text, "Owls");
    ClickNode(&confirm->m_yesBtn->node());
    ASSERT_TRUE(Settle());
    // Settle returns a few frames after nothing is outstanding. The second call waits for a
    // follow-up request that those last frames may have sent, since the change takes a leave and a
    // join.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Profile().userInfo.teamId, second);
    EXPECT_EQ(Members(first, a.token).size(), 1u);
    EXPECT_EQ(Members(second, b.token).size(), 2u);
}

TEST_F(TeamInfoTest, TheLeaderKicksAMemberThroughTheBubbleAndTheConfirmation) {
    const int own = FoundOwn("Owls");
    Other b = Player("bob");
    Join(b, own);
    TeamInfo* info = OpenInfo(0);
    auto rows = info->Rows();
    ASSERT_EQ(rows.size(), 2u);
    UserItem* bobRow = nullptr;
    for (UserItem* row : rows) {
        // The leader's own row can't be pressed even in the leader's view, so of the two rows the
        // pressable one is bob's.
        if (row->isOwner) EXPECT_FALSE(row->Pressable());
        else bobRow = row;
    }
    ASSERT_TRUE(bobRow && bobRow->Pressable());
    Play(0.5);  // the rows slide in
    ASSERT_TRUE(ClickNode(&bobRow->m_bgImage->node()));
    Frames(2);
    auto* bubble = Screen<KickOutView>("KickTeam");
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->userId, b.id);
    EXPECT_TRUE(bubble->m_upObj->ActiveSelf()) << "a row high on the screen gets it below";
    Play(0.4);
    ASSERT_TRUE(ClickNode(&bubble->m_viewBtn->node()));
    Frames(2);
    EXPECT_FALSE(Screen<KickOutView>("KickTeam")) << "the release closes the bubble";
    auto* kick = Screen<KickLayer>("KickLayer");
    ASSERT_TRUE(kick);
    EXPECT_EQ(kick->m_teamNameText1->text, "Are you sure           you want to kick out bob?");
    Play(0.4);
    ClickNode(&kick->m_yesBtn->node());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Screen<KickLayer>("KickLayer"));
    EXPECT_FALSE(Screen<TeamInfo>("TeamInfo")) << "the info closes on the kick";
    // Read with bob's token: the list also answers a player who is no longer in the team. The one
    // row left is the leader.
    EXPECT_EQ(Members(own, b.token).size(), 1u);
}

TEST_F(TeamInfoTest, AFailedKickOrJoinDropsTheOverlayAndSaysSo) {
    Other a = Player("a");
    const int team = Found(a, "Foxes");
    TeamInfo* info = OpenInfo(team);
    // Stopped after the info has loaded, so the join is the request that fails and not the
    // opening.
    StopBackend();
    ClickNode(&info->m_JoinBtn->node());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Overlays(), 0);
    EXPECT_EQ(Profile().userInfo.teamId, 0);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{teams::TeamManager::kNetworkFailedToast}));
    info->Close();

    // The layer is made directly because this player has no team, and so no member row to press.
    engine::Node* n = engine.Resources().Instantiate(kKickLayer, core::GameGlobals::UIRoot2.Get());
    auto* kick = n->GetComponent<KickLayer>();
    kick->InitKickUserId(a.id, "a");
    Play(0.4);
    ClickNode(&kick->m_yesBtn->node());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Overlays(), 0);
    EXPECT_TRUE(Screen<KickLayer>("KickLayer")) << "stays, nothing happened";
    // The join's toast is still up, so the kick's own makes two.
    EXPECT_EQ(Toasts().size(), 2u);
}

TEST_F(TeamInfoTest, LeavingClearsTheProfileAndShowsTheJoinTab) {
    Other a = Player("a");
    const int team = Found(a, "Foxes");
    OpenInfo(team)->OnClickJoin();
    ASSERT_TRUE(Settle());
    TeamInfo* info = OpenInfo(0);
    ClickNode(&info->m_levelBtn->node());
    Frames(2);
    // Leaving uses the same LevelTeam component as a change of team, but under a node named
    // QuitTeam.
    auto* confirm = Screen<LevelTeam>("QuitTeam");
    ASSERT_TRUE(confirm);
    Play(0.4);
    ClickNode(&confirm->m_yesBtn->node());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Profile().userInfo.teamId, 0);
    EXPECT_EQ(Profile().teamName, "");
    EXPECT_FALSE(Screen<TeamInfo>("TeamInfo"));
    EXPECT_FALSE(page->myTeamView);
    // A first visit opens on Create, so Join being selected here is the work of leaving.
    EXPECT_EQ(page->m_topBar->Selected(), TeamTopBar::Join);
    EXPECT_EQ(Members(team, a.token).size(), 1u);
}

TEST_F(TeamInfoTest, TheRankingsTeamBubbleOpensThatTeamsInfoAndCloses) {
    Other a = Player("a");
    const int team = Found(a, "Foxes");
    engine::Node* n = engine.Resources().Instantiate(ViewTeam::kPath, core::GameGlobals::UIRoot2.Get());
    auto* bubble = n->GetComponent<ViewTeam>();
    bubble->ShowDown(team);
    EXPECT_TRUE(bubble->m_downObj->ActiveSelf());
    EXPECT_FALSE(bubble->m_upObj->ActiveSelf());
    Play(0.4);
    ASSERT_TRUE(ClickNode(&bubble->m_viewBtn->node()));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Screen<ViewTeam>("ViewTeam"));
    auto* info = Screen<TeamInfo>("TeamInfo");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->teamId, team);
    EXPECT_EQ(info->m_teamNameText->text, "Foxes");
}

TEST_F(TeamInfoTest, ATeamThatIsGoneHidesEveryButton) {
    // No team is founded in this test, so the id matches none. The overlay must go all the same,
    // though there is nothing to show.
    TeamInfo* info = OpenInfo(9999);
    EXPECT_FALSE(Shown(info->m_levelBtn));
    EXPECT_FALSE(Shown(info->m_JoinBtn));
    EXPECT_FALSE(Shown(info->m_EditBtn));
    EXPECT_EQ(Overlays(), 0);
}

}  // namespace
}  // namespace teamscreens::test
