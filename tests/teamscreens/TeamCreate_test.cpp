// Founding a team for 100 coins, the form's arrows and checks, editing by the leader, the
// logo picker and the character check.

#include "TeamScreensTest.h"

#include "teamscreens/TeamCommon.h"
#include "teamscreens/TeamCreate.h"
#include "teamscreens/TeamInfo.h"

namespace teamscreens::test {
namespace {

// Opens the team page on its Create panel for a player of a given level and purse. Both pointers
// are null until Open has run.
struct TeamCreate : TeamScreensTest {
    TeamControl* page = nullptr;
    TeamCreateView* create = nullptr;
    void Open(int level, int coins) {
        // The player is set before the page opens, and Settle lets the page's own requests finish,
        // so that a test starts from a quiet state.
        SetPlayer(level, coins);
        page = OpenPage();
        ASSERT_TRUE(page);
        ASSERT_TRUE(Settle());
        engine::Node* panel = page->m_topBar->Panel(TeamTopBar::Create);
        create = panel ? panel->GetComponent<TeamCreateView>() : nullptr;
        ASSERT_TRUE(create);
    }
    // Collects the texts of the tips now on screen. A tip being destroyed can still be a child of
    // the root, so dying ones are skipped to keep an old tip from being counted.
    std::vector<std::string> Tips() {
        std::vector<std::string> out;
        engine::Node* root = core::GameGlobals::UIRoot2.Get();
        for (size_t i = 0; i < root->ChildCount(); ++i)
            if (root->Child(i)->Name() == "Showtip" && !root->Child(i)->IsDying())
                out.push_back(root->Child(i)->GetComponentInChildren<engine::Text>(true)->text);
        return out;
    }
};

// Exactly 100 coins is the lowest purse that works: it stays at 100 with one overlay up while the
// request is out, then drops to 0 when the answer arrives.
TEST_F(TeamCreate, FoundingCostsOneHundredCoinsTakenOnlyOnTheBackendsAnswer) {
    Open(60, 100);
    create->m_nameInput->SetText("  Owls  ");
    create->form.m_descriptionInput->SetText(" We hoot ");
    ClickNode(&create->m_createBtn->node());
    EXPECT_EQ(Wallet().coin, 100) << "not before the answer";
    EXPECT_EQ(Overlays(), 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Wallet().coin, 0);
    EXPECT_EQ(Overlays(), 0);
    const teams::UserConfig& profile = Profile();
    EXPECT_EQ(profile.userInfo.isLeader, 1);
    ASSERT_GT(profile.userInfo.teamId, 0);
    // Read back with another player's token, so the check sees what the backend stored and not the
    // founder's local copy.
    json team = TeamOf(profile.userInfo.teamId, Player("x").token);
    EXPECT_EQ(team.value("teamName", ""), "Owls") << "trimmed";
    EXPECT_EQ(team.value("teamDescribe", ""), " We hoot ") << "as typed";
    EXPECT_EQ(team.value("teamType", ""), "Open");
    // The founder is the sole member, and the score equals their level, 60.
    EXPECT_EQ(team.value("score", 0), 60);
    EXPECT_TRUE(IsLogo(team.value("image", ""))) << team.dump();
    EXPECT_TRUE(page->myTeamView) << "the team's view opens";
    EXPECT_EQ(create->m_nameInput->GetText(), "");
}

// One coin short of the price. The player is sent to page 0 and keeps all 99 coins.
TEST_F(TeamCreate, TooFewCoinsTurnToTheShopAndSendNothing) {
    Open(60, 99);
    create->m_nameInput->SetText("Owls");
    // Taken after Open, so requests made by opening the page don't enter the comparison.
    const int before = requestsSent;
    ClickNode(&create->m_createBtn->node());
    Frames(2);
    EXPECT_EQ(requestsSent, before);
    EXPECT_EQ(pagesTurned, (std::vector<int>{0}));
    EXPECT_EQ(Wallet().coin, 99);
}

TEST_F(TeamCreate, ANameShorterThanThreeAfterTrimmingIsRefusedWithATip) {
    Open(60, 500);
    // Six characters as typed but two after trimming, which shows that the length is checked on
    // the trimmed name.
    create->m_nameInput->SetText("  ab  ");
    const int before = requestsSent;
    ClickNode(&create->m_createBtn->node());
    EXPECT_EQ(requestsSent, before);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Type at least three charachters for Team Name."}));
}

TEST_F(TeamCreate, AFailedFoundingTakesNothingAndSaysSo) {
    Open(60, 500);
    create->m_nameInput->SetText("Owls");
    // Stopped only after Open has settled, so the founding request is the one that fails. The
    // overlay must still go away, or the player would be stuck behind it.
    StopBackend();
    ClickNode(&create->m_createBtn->node());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Wallet().coin, 500);
    EXPECT_EQ(Overlays(), 0);
    EXPECT_EQ(Profile().userInfo.teamId, 0);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{teams::TeamManager::kNetworkFailedToast}));
}

TEST_F(TeamCreate, TheRequiredLevelRisesInFiftiesUpToThePlayersLevel) {
    struct Case {
        int level, upPresses;
        std::string shown;
    };
    // The limit is the player's level divided by 50, rounded down: 149 gives 2 steps, shown as
    // 100, 150 gives 3, shown as 150, and 49 gives none.
    for (const Case& c : {Case{149, 3, "100"}, Case{150, 3, "150"}, Case{49, 1, "0"}}) {
        SetPlayer(c.level);
        TeamForm form;
        for (int i = 0; i < c.upPresses; ++i)
            if (auto next = LevelStepUp(form.levelStep, c.level)) form.levelStep = *next;
        EXPECT_EQ(std::to_string(form.levelStep * kRequiredLevelStep), c.shown) << c.level;
    }
    // The same limit through the real buttons: presses go to 50, then 100, and the third is
    // refused with a tip naming the next level, 150.
    Open(149, 0);
    for (int i = 0; i < 3; ++i)
        ClickNode(&create->form.m_lvRightBtn->node());
    EXPECT_EQ(create->form.m_requiredLvText->text, "100");
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Reach Level 150 to increate Required level limit."}));
    ClickNode(&create->form.m_typeRightBtn->node());
    EXPECT_EQ(create->form.m_teamTypeText->text, "Close");
    ClickNode(&create->form.m_typeLeftBtn->node());
    EXPECT_EQ(create->form.m_teamTypeText->text, "Open");
}

TEST_F(TeamCreate, TheLevelDownArrowAtZeroDoesNothingNotEvenASound) {
    Open(60, 0);
    // The sound count is compared with its value just before the press. The level stays at 0 and
    // doesn't go below it.
    const int before = Played("button");
    ClickNode(&create->form.m_lvLeftBtn->node());
    EXPECT_EQ(Played("button"), before);
    EXPECT_EQ(create->form.m_requiredLvText->text, "0");
}

// Runs the whole path on one backend: found a team, open its info panel, edit, pick a logo, save,
// then check both the stored team and the panel still on screen.
TEST_F(TeamCreate, TheLeaderEditsTheTeamAndItsLogoChangesWhereShown) {
    Open(200, 500);
    create->m_nameInput->SetText("Owls");
    ClickNode(&create->m_createBtn->node());
    ASSERT_TRUE(Settle());
    const int teamId = Profile().userInfo.teamId;

    engine::Node* infoNode = engine.Resources().Instantiate(kTeamInfo, core::GameGlobals::UIRoot2.Get());
    auto* info = infoNode->GetComponent<TeamInfo>();
    info->InitMyTeamInfo();
    // The edit button is looked at only after the panel's requests are answered.
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(info->m_EditBtn->node().ActiveSelf()) << "the leader edits";
    ClickNode(&info->m_EditBtn->node());
    Frames(2);
    auto* edit = Ui2("TeamEdit") ? Ui2("TeamEdit")->GetComponent<TeamEdit>() : nullptr;
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->m_nameText->text, "Owls");

    // Logo picker: every logo of the table, and a press hands its name back.
    ClickNode(&edit->m_logoBtn->node());
    Frames(2);
    auto* picker = Ui2("ChooseLogo") ? Ui2("ChooseLogo")->GetComponent<ChooseLogo>() : nullptr;
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->m_content->ChildCount(), LogoNames().size());
    // Entries in the picker are named after their logos, so one can be found by name. The form
    // keeps that bare name, while the sprite path has "teamlogo/" in front.
    ClickNode(picker->m_content->Find("teamlogo_pattern_crown01"));
    Frames(2);
    EXPECT_EQ(edit->form.logo, "teamlogo_pattern_crown01");

    // One press turns Open to Close, and two presses raise the level from 0 through 50 to 100.
    // Level 200 leaves room for both.
    ClickNode(&edit->form.m_typeRightBtn->node());
    ClickNode(&edit->form.m_lvRightBtn->node());
    ClickNode(&edit->form.m_lvRightBtn->node());
    edit->form.m_descriptionInput->SetText("Night birds");
    ClickNode(&edit->m_saveBtn->node());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Ui2("TeamEdit")) << "gone at once";
    json team = TeamOf(teamId, Player("x").token);
    EXPECT_EQ(team.value("image", ""), "teamlogo_pattern_crown01");
    EXPECT_EQ(team.value("teamType", ""), "Close");
    EXPECT_EQ(team.value("requiredLevel", 0), 100);
    EXPECT_EQ(team.value("teamDescribe", ""), "Night birds");
    // InitMyTeamInfo isn't called again here: the save itself brings the new logo to the open
    // panel.
    EXPECT_EQ(info->m_logoImage->sprite, "teamlogo/teamlogo_pattern_crown01");
}

// The team is built by hand, so the form can start from values its own controls wouldn't give: a
// level between two steps and an unknown logo, which falls back to kDefaultLogo.
TEST_F(TeamCreate, EditingStartsFromTheTeamsStepAndAFailedSaveSaysSo) {
    SetPlayer(200);
    engine::Node* n = engine.Resources().Instantiate(kTeamEdit, core::GameGlobals::UIRoot2.Get());
    auto* edit = n->GetComponent<TeamEdit>();
    teams::MyTeam::TeamData team;
    team.id = 7;
    team.requiredLevel = 120;
    team.teamType = "Close";
    team.image = "no such logo";
    edit->InitData(team);
    EXPECT_EQ(edit->form.m_requiredLvText->text, "120");
    EXPECT_EQ(edit->form.m_teamTypeText->text, "Close");
    EXPECT_EQ(edit->form.m_logoImage->sprite, kDefaultLogo);
    // 120 is shown as stored but counts as step 2, since 120 / 50 rounds down. Down goes to step
    // 1, shown as 50, and up again gives 100, so the 120 doesn't come back.
    ClickNode(&edit->form.m_lvLeftBtn->node());
    EXPECT_EQ(edit->form.m_requiredLvText->text, "50");
    ClickNode(&edit->form.m_lvRightBtn->node());
    EXPECT_EQ(edit->form.m_requiredLvText->text, "100");

    StopBackend();
    ClickNode(&edit->m_saveBtn->node());
    ASSERT_TRUE(Settle());
    // After a failed save the dialog stays open, unlike a successful one, and the overlay is
    // lifted so the player can try again.
    EXPECT_TRUE(Ui2("TeamEdit")) << "stays";
    EXPECT_EQ(Overlays(), 0);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{teams::TeamManager::kNetworkFailedToast}));
}

TEST_F(TeamCreate, TheCharacterCheckTakesCharactersOffTheEnd) {
    Open(60, 0);
    engine::Node* field = &create->m_nameInput->node();
    Type(field, "ab");
    engine.events.TextInput("#");
    EXPECT_EQ(create->m_nameInput->GetText(), "ab");
    EXPECT_EQ(Tips(), (std::vector<std::string>{CheckInput::kTip}));
    create->m_nameInput->SetText("");
    // Arriving as one piece, "a#bc" loses c, b and # from the end until what remains is allowed.
    // The good letters after the # go with it, leaving "a" and not "abc".
    engine.events.TextInput("a#bc");
    EXPECT_EQ(create->m_nameInput->GetText(), "a");
    struct Case {
        const char* text;
        bool ok;
    };
    // Empty text passes, so clearing the field raises no tip. Blanks are allowed, but the accented
    // letter and the underscore are not.
    for (const Case& c : {Case{"", true}, Case{"Ab 9", true}, Case{"é", false}, Case{"a_b", false}})
        EXPECT_EQ(CheckInput::Allowed(c.text), c.ok) << c.text;
}

// The limits hold for text set by code as well as typed text: 40 characters are cut to 30 in the
// name, and 250 to 200 in the description.
TEST_F(TeamCreate, TextFieldsStopAtTheBackendsLimits) {
    Open(60, 0);
    create->m_nameInput->SetText(std::string(40, 'a'));
    EXPECT_EQ(create->m_nameInput->GetText().size(), 30u);
    create->form.m_descriptionInput->SetText(std::string(250, 'b'));
    EXPECT_EQ(create->form.m_descriptionInput->GetText().size(), 200u);
}

}  // namespace
}  // namespace teamscreens::test
