// The change-name dialog: the first naming at level 23 and every later one.

#include "TeamScreensTest.h"

#include "teamscreens/ChangeName.h"

namespace teamscreens::test {
namespace {

// Opens the dialog under UIRoot2 and reads back the name the backend holds, so a test can compare
// the local profile with what was really sent.
struct ChangeNameTest : TeamScreensTest {
    ChangeName* Open() {
        engine::Node* n = engine.Resources().Instantiate(ChangeName::kPath,
                                                         core::GameGlobals::UIRoot2.Get());
        Frames(2);
        return n ? n->GetComponent<ChangeName>() : nullptr;
    }
    std::string BackendName() {
        // Waits for the dialog's own request first, otherwise this read could overtake it and see
        // the old name.
        Settle();
        // Asked with this player's own token.
        return Call("GET", "/app/user/info/me", nullptr,
                    teams::TeamManager::Instance().token)["data"].value("name", "");
    }
};

// First naming means level 23 with kFirstKey not yet stored. The name already in the profile is
// then left out of the field.
TEST_F(ChangeNameTest, TheFirstNamingAtLevel23StartsEmptyCantBeDismissedAndTurnsToTheTeamPage) {
    SetPlayer(23);
    Profile().userInfo.name = "user123456";
    ChangeName* dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->m_nameInput->GetText(), "");
    EXPECT_FALSE(dialog->m_closeBtn->node().ActiveSelf());
    EXPECT_FALSE(dialog->isPointer);

    // Blanks alone count as empty: the toast shows and the dialog stays open for another try.
    dialog->m_nameInput->SetText("   ");
    ClickNode(&dialog->m_continueBtn->node());
    EXPECT_EQ(Toasts(), (std::vector<std::string>{ChangeName::kEmptyToast}));
    EXPECT_FALSE(dialog->isClosing);

    dialog->m_nameInput->SetText("  Ann Lee  ");
    ClickNode(&dialog->m_continueBtn->node());
    EXPECT_EQ(Profile().userInfo.name, "Ann Lee");
    EXPECT_TRUE(engine.prefs.Has(ChangeName::kFirstKey));
    // The page turns after a delay: nothing has happened at 0.1 s, and by 0.3 s in total page 3
    // has been asked for.
    Play(0.1);
    EXPECT_TRUE(pagesTurned.empty());
    Play(0.2);
    EXPECT_EQ(pagesTurned, (std::vector<int>{3}));
    EXPECT_EQ(BackendName(), "Ann Lee") << "sent without the blanks";
}

TEST_F(ChangeNameTest, OtherwiseItShowsTheNameAndCanBeClosed) {
    struct Case {
        int level;
        bool stored;
    };
    // Each case breaks one half of the first-naming condition: level 24 without the key, then
    // level 23 with it.
    for (const Case& c : {Case{24, false}, Case{23, true}}) {
        SetPlayer(c.level);
        if (c.stored) engine.prefs.SetInt(ChangeName::kFirstKey, 1);
        Profile().userInfo.name = "Bea";
        ChangeName* dialog = Open();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->m_nameInput->GetText(), "Bea") << c.level;
        EXPECT_TRUE(dialog->m_closeBtn->node().ActiveSelf()) << c.level;
        ClickNode(&dialog->m_continueBtn->node());
        // Longer than the 0.3 s within which a first naming turns the page, so an empty list means
        // no turn is coming.
        Play(0.5);
        EXPECT_TRUE(pagesTurned.empty()) << c.level;
    }
}

TEST_F(ChangeNameTest, ANameStopsAtThirtyCharactersAndTakesOnlyLettersDigitsAndBlanks) {
    SetPlayer(40);
    ChangeName* dialog = Open();
    dialog->m_nameInput->SetText(std::string(35, 'z'));
    EXPECT_EQ(dialog->m_nameInput->GetText().size(), 30u);
    // The text is cut at the first character not allowed, not filtered: filtering would have left
    // "Alb".
    dialog->m_nameInput->SetText("Al<b>");
    EXPECT_EQ(dialog->m_nameInput->GetText(), "Al");
}

}  // namespace
}  // namespace teamscreens::test
