// The season pass's screens: the pass screen spending won levels' experience, the claims of its
// cells, the help page, the gold pass bought through the store and its unlock animation, the
// finish pop-up and the piggy bank.
#include "events/GloryPass.h"

#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/EventRules.h"
#include "core/GloryRules.h"
#include "core/LifeMgr.h"
#include "core/TeamsLink.h"
#include "events/EventComponents.h"
#include "platform/Store.h"
#include "platform/StoreStandIn.h"
#include "screens/MapScreensTest.h"
#include "screens/ShopLayer.h"

namespace events::test {
namespace {

using core::GameGlobals;

struct GloryPassTest : screens::test::MapScreensTest {
    GloryPassTest() {
        RegisterEventComponents(engine.components);
        platform::Store::UseStandIn();
        // Both calls are recorded rather than sent, so a test can check what the backend is told,
        // how often and at which moment.
        core::TeamsLink::UpdateGoldenPass = [this](int flag) { golden.push_back(flag); };
        core::TeamsLink::CreateGiftOrder = [this](const std::string& remark) { orders.push_back(remark); };
        // Month and year come from the game's own clock in local time, so the saved season start
        // matches the month the test runs in.
        G().startMonth = core::Date::Now().ToLocal().month;
        G().startYear = core::Date::Now().ToLocal().year;
    }
    ~GloryPassTest() override { core::glory::ForgetTable(); }
    std::vector<int> golden;
    std::vector<std::string> orders;
    core::GloryData& G() { return core::SaveManager::Instance().GetGloryData(); }
    // Counts from zero like passLv: Need(0) is the experience that takes saved level 0 to 1. The
    // index is unchecked, so level must lie inside the table.
    int Need(int level) const { return core::glory::Table()->levels[static_cast<size_t>(level)].need; }
    GloryPass* OpenPass() {
        engine::Node* n = Instantiate(GloryPass::kPath);
        // The cells and labels are read after two frames. The result is null when the prefab or
        // its component is absent, so callers assert it before use.
        Frames(2);
        return n ? n->GetComponent<GloryPass>() : nullptr;
    }
    static bool Shown(const engine::NodeRef& n) { return n && n->ActiveSelf(); }
    // A cell without a button counts as not claimable. Otherwise the button's own visibility
    // decides, which is what the player sees.
    static bool Claimable(const PassItem* cell) { return cell->btnClaim && cell->btnClaim->node().ActiveSelf(); }
    // The unlock animation once its reveal is over, tapped.
    void TapThroughTheUnlock() {
        engine::Node* n = Ui("BuyPassReward");
        // A failed ASSERT in here leaves this helper and not the calling test, whose later checks
        // still run.
        ASSERT_NE(n, nullptr);
        auto* reward = n->GetComponent<BuyPassReward>();
        Play(1.3);
        ASSERT_EQ(reward->tapState, 1);
        ASSERT_TRUE(engine.events.ClickNode(n));
        // Long enough for the heart to arrive and the announcement to go out, which the unlock's
        // own test sees within 1.25 seconds of the tap.
        Play(1.3);
    }
};

TEST_F(GloryPassTest, ThePassScreensOpenWithoutAnError) {
    for (const char* path : {GloryPass::kPath, "UI/glorypass/GloryStart", "UI/glorypass/GloryFinish",
                             GloryPass::kBuyPath, BuyPassLayer::kCompletedPath, GloryStart::kPigPath,
                             GloryPass::kGuidePath, BuyPassCompleted::kRewardPath}) {
        engine::Node* n = Instantiate(path);
        ASSERT_NE(n, nullptr) << path;
        Frames(2);
        // A screen without a BaseUI is checked just for opening without an error.
        if (auto* screen = n->GetComponent<core::BaseUI>()) {
            EXPECT_TRUE(screen->bg) << path;
        }
        n->Destroy();
        Frames(1);
    }
    EXPECT_EQ(ErrorsLogged(), 0);
    // The count above fails the test; this loop adds the text of each error so the log shows which
    // screen caused it.
    for (const auto& l : logs)
        if (l.level == engine::LogLevel::Error) ADD_FAILURE() << l.text;
}

TEST_F(GloryPassTest, OpeningThePassSpendsWonLevelsAndTheReachedCellsAreClaimedOnce) {
    // The sum is Need(0) + 2, which passes one threshold and leaves 2, provided Need(1) is greater
    // than 2. getExp must end at zero, or the same experience would be spent again at the next
    // opening.
    G().passExp = Need(0) - 1;
    G().getExp = 3;  // one level up and two carried over
    GloryPass* pass = OpenPass();
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->step.levelsUp, 1);
    EXPECT_EQ(G().passLv, 1);
    EXPECT_EQ(G().passExp, 2);
    EXPECT_EQ(G().getExp, 0);
    ASSERT_EQ(pass->freeCells.size(), 31u);
    // The save is checked before this wait and the labels after it: the stored result must not
    // depend on any animation having played.
    Play(2);
    // The label counts from one while passLv counts from zero, so saved level 1 reads "2".
    EXPECT_EQ(pass->textLv->text, "2");
    EXPECT_EQ(pass->textExp->text, "2/" + std::to_string(Need(1)));
    EXPECT_TRUE(Claimable(pass->freeCells[0]));
    EXPECT_TRUE(Claimable(pass->freeCells[1]));
    EXPECT_FALSE(Claimable(pass->freeCells[2])) << "not reached";
    // Cell 1 is at a reached level, so the missing gold pass is the one thing that keeps it shut.
    EXPECT_FALSE(Claimable(pass->goldCells[1])) << "locked without the gold pass";
    EXPECT_TRUE(Shown(pass->goldCells[1]->objLock));

    const int coins = Wallet().coin;
    ASSERT_TRUE(engine.events.ClickNode(&pass->freeCells[1]->btnClaim->node()));
    EXPECT_TRUE(Shown(pass->freeCells[1]->spGou));
    EXPECT_FALSE(Claimable(pass->freeCells[1]));
    int reward = 0;
    // Cell 1 pays table entry 0: the cells run one ahead of the table. Just the coins among its
    // goods are summed, as the wallet's coins are what is compared.
    for (const auto& s : core::glory::Table()->levels[0].free.goods)
        if (s.type == core::ItemType::Coin) reward += s.num;
    EXPECT_EQ(Wallet().coin, coins + reward);
    // The handler is called directly because the button is already hidden; the claim itself has to
    // refuse a repeat.
    pass->freeCells[1]->OnClaim();  // a second press that got through
    EXPECT_EQ(Wallet().coin, coins + reward);

    // Opening a new screen shows that the claim is read from the save and not from the old cell.
    // The old pointer is dead after this, so pass is assigned again.
    pass->node().Destroy();
    Frames(1);
    pass = OpenPass();
    ASSERT_TRUE(pass);
    EXPECT_TRUE(Shown(pass->freeCells[1]->spGou)) << "still claimed when opened again";
    EXPECT_FALSE(Claimable(pass->freeCells[1]));
}

TEST_F(GloryPassTest, TheGoldPassIsGrantedOnlyOnceTheStoreConfirmsAndTheBackendIsToldThen) {
    // Level 2 lets the end of the test tell reached gold cells, 1 and 2, from cell 3, which stays
    // shut even with the gold pass.
    G().passLv = 2;
    GloryPass* pass = OpenPass();
    ASSERT_TRUE(pass);
    engine::NodeRef passNode(&pass->node());
    for (const char* answer : {"cancel", "fail"}) {
        SCOPED_TRACE(answer);
        engine.prefs.SetString(platform::StoreStandIn::kAnswerKey, answer);
        pass->OnActiveGoldPass();
        Frames(1);
        engine::Node* offer = Ui("BuyPassLayer");
        ASSERT_NE(offer, nullptr);
        auto* buy = offer->GetComponent<BuyPassLayer>();
        buy->OnPay();
        EXPECT_TRUE(golden.empty()) << "nothing before the store answers";
        Frames(3);
        EXPECT_FALSE(G().buyGoldPass);
        EXPECT_TRUE(golden.empty());
        EXPECT_EQ(core::LifeMgr::Max_Life, 5);
        // The offer is closed in each round so that the next lookup by name finds the newly opened
        // one.
        buy->OnCloseEvent();
        Play(1);
    }
    // The confirmed purchase is made with a team id set, and exactly one gift order is expected
    // from it.
    core::TeamsLink::UserTeamId = [] { return 7; };
    engine.prefs.SetString(platform::StoreStandIn::kAnswerKey, "confirm");
    pass->OnActiveGoldPass();
    Frames(1);
    auto* buy = Ui("BuyPassLayer")->GetComponent<BuyPassLayer>();
    buy->OnPay();
    EXPECT_FALSE(G().buyGoldPass) << "granted only on the store's answer";
    Frames(3);
    EXPECT_TRUE(G().buyGoldPass);
    EXPECT_EQ(golden, std::vector<int>{1});
    EXPECT_EQ(orders, std::vector<std::string>{"glory_pass"});
    // A purchase is finished after its grant. In the other order, an app that ended between the
    // two would lose what was paid for.
    EXPECT_TRUE(platform::Store::Current().Unfinished().empty()) << "finished once granted";
    EXPECT_EQ(core::LifeMgr::Max_Life, 8);
    engine::Node* done = GameGlobals::UIRoot2->Find("BuyPassCompleted");
    ASSERT_NE(done, nullptr);
    // Set below the new limit of 8, so that the later fill can be seen.
    Wallet().energy = 5;
    done->GetComponent<BuyPassCompleted>()->OnOk();
    Frames(2);
    EXPECT_EQ(Wallet().energy, 5) << "the lives fill when the heart arrives";
    EXPECT_FALSE(passNode->ActiveSelf()) << "not before the announcement";
    TapThroughTheUnlock();
    EXPECT_EQ(Wallet().energy, 8);
    // The pass was hidden through three screens, so the reference is checked before the node
    // behind it is used.
    ASSERT_TRUE(passNode.Alive());
    EXPECT_TRUE(passNode->ActiveSelf()) << "the pass shows again on the announcement";
    // This is the screen opened at the start, so its cells must have refreshed without being built
    // again.
    EXPECT_TRUE(Claimable(pass->goldCells[1]));
    EXPECT_TRUE(Claimable(pass->goldCells[2]));
    EXPECT_FALSE(Claimable(pass->goldCells[3]));
    EXPECT_FALSE(Shown(pass->goldCells[1]->objLock));
}

TEST_F(GloryPassTest, AScreenHiddenUnderTheOfferComesBackOnceThePassIsBought) {
    // A plain node is enough here: it shows that the way back works for whatever screen the offer
    // was opened over, not just for the pass.
    engine::Node* shop = GameGlobals::UIRoot->CreateChild("ShopLayer");
    auto* offer = core::BaseUI::OpenOver(GloryPass::kBuyPath, shop);
    ASSERT_TRUE(offer);
    Frames(1);
    EXPECT_FALSE(shop->ActiveSelf());
    engine.prefs.SetString(platform::StoreStandIn::kAnswerKey, "confirm");
    auto* buy = dynamic_cast<BuyPassLayer*>(offer);
    ASSERT_TRUE(buy);
    buy->OnPay();
    Frames(3);
    engine::Node* done = GameGlobals::UIRoot2->Find("BuyPassCompleted");
    ASSERT_NE(done, nullptr);
    done->GetComponent<BuyPassCompleted>()->OnOk();
    Frames(2);
    TapThroughTheUnlock();
    EXPECT_TRUE(shop->ActiveSelf());
}

TEST_F(GloryPassTest, TheUnlockTakesOnlyOneTapAndOnlyOnceItsRevealIsOverThenFliesAndAnnounces) {
    // The flag is set by hand, skipping the purchase, so the life limit has to be updated
    // separately before the unlock can fill to 8.
    G().buyGoldPass = true;
    core::LifeMgr::UpdateMaxLife();
    Wallet().energy = 2;
    GameGlobals::LifeFlyTarget = {-200, 500, 0};
    GameGlobals::TabFlyTarget = {100, -600, 0};
    int announced = 0;
    // Counted rather than noted as a flag, so a second announcement caused by the double tap would
    // show.
    core::EventCenter::Instance().AddListener(core::events::BuyGloryPass, GameGlobals::UIRoot.Get(), "test",
                                              [&](const std::any&) { ++announced; });
    engine::NodeRef n = Instantiate(BuyPassCompleted::kRewardPath);
    ASSERT_TRUE(n);
    auto* reward = n->GetComponent<BuyPassReward>();
    Frames(1);
    EXPECT_FALSE(Shown(reward->tapObj));
    EXPECT_FALSE(Shown(reward->showText));
    // The taps come about 0.5 seconds in and the state is still 0 at 0.7. By 1.4 seconds the
    // reveal is over and it is 1.
    Play(0.5);
    ASSERT_TRUE(engine.events.ClickNode(n.Get())) << "the whole pop-up takes the tap";
    reward->OnTap();
    Play(0.2);
    EXPECT_TRUE(n.Alive()) << "a tap during the reveal does nothing";
    EXPECT_EQ(reward->tapState, 0);
    Play(0.7);
    ASSERT_EQ(reward->tapState, 1);
    EXPECT_TRUE(Shown(reward->tapObj));
    // The references are taken before the tap, because the heart then moves to the UI root and the
    // panel's child positions no longer hold.
    engine::NodeRef gold(reward->panelObj->Child(0)), heart(reward->panelObj->Child(1));
    engine::NodeRef stays(reward->panelObj->Child(2));
    EXPECT_TRUE(heart->Child(0)->ActiveSelf()) << "the label shows with its item";

    reward->OnTap();
    reward->OnTap();  // a second tap in the same frame
    EXPECT_EQ(heart->Parent(), GameGlobals::UIRoot.Get()) << "flies on after the pop-up goes";
    EXPECT_FALSE(heart->Child(0)->ActiveSelf());
    // Times after the tap: at 0.5 seconds the pop-up is gone, by 1.05 the heart has arrived and
    // filled the lives, and by 1.25 the announcement is out.
    Play(0.5);
    EXPECT_FALSE(n.Alive());
    EXPECT_FALSE(stays.Alive());
    EXPECT_EQ(Wallet().energy, 2) << "not before the heart arrives";
    EXPECT_EQ(announced, 0);
    Play(0.55);
    EXPECT_EQ(Wallet().energy, 8);
    EXPECT_EQ(announced, 0);
    Play(0.2);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(gold.Alive());
    EXPECT_FALSE(heart.Alive());
    Play(2);
    EXPECT_EQ(announced, 1) << "announced once";
    EXPECT_EQ(Wallet().energy, 8);
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(GloryPassTest, TheHelpPageHidesThePassPopsInItsPicturesAndClosesOnATapOnlyAfterTwoSeconds) {
    GloryPass* pass = OpenPass();
    ASSERT_TRUE(pass);
    engine::NodeRef passNode(&pass->node());
    // Emptied so that a vibration found below can come from the info button alone.
    audio->vibrations.clear();
    ASSERT_TRUE(Click("GloryPass/bg/InfoBtn"));
    Frames(1);
    EXPECT_FALSE(passNode->ActiveSelf());
    EXPECT_FALSE(audio->vibrations.empty()) << "the button sound vibrates";
    engine::NodeRef page = Ui("GloryGuide");
    ASSERT_TRUE(page);
    auto* guide = page->GetComponent<GloryGuide>();
    EXPECT_FALSE(guide->isPointer);
    // The page keeps the screen it hid, which is the one shown again when it closes.
    EXPECT_EQ(guide->preObj.Get(), passNode.Get());
    engine::Node* panel = guide->bg.Get();
    ASSERT_TRUE(panel);
    // Each child waits for its turn at zero size, then grows.
    Play(0.5);
    EXPECT_GT(panel->Find("image1")->localScale.x, 0);
    EXPECT_EQ(panel->Find("image2")->localScale.x, 0);
    EXPECT_EQ(panel->Find("continue")->localScale.x, 0);
    EXPECT_FALSE(Shown(guide->m_liziObj1));
    Play(1.1);
    EXPECT_TRUE(Shown(guide->m_liziObj1)) << "once image3 is in";
    EXPECT_FALSE(Shown(guide->m_liziObj2));
    // Both the panel and the page are tapped at about 1.6 seconds. The page is still there at 1.9,
    // and by 2.25 it takes taps.
    engine.events.ClickNode(panel);
    engine.events.ClickNode(page.Get());
    Play(0.3);
    EXPECT_TRUE(page.Alive()) << "taps do not close it yet";
    Play(0.35);
    // Goes through the page's own list of pops, so a child added there is checked here too.
    for (const auto& step : GloryGuide::kPops)
        EXPECT_FLOAT_EQ(panel->Find(step.child)->localScale.x, 1) << step.child;
    EXPECT_TRUE(Shown(guide->m_liziObj2));
    EXPECT_TRUE(guide->isPointer);
    ASSERT_TRUE(engine.events.ClickNode(panel));
    Play(0.5);
    EXPECT_FALSE(page.Alive());
    EXPECT_TRUE(passNode->ActiveSelf()) << "the pass shows again";
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(GloryPassTest, AConfirmedGoldPassNeverGrantedIsGrantedAtTheNextStartOnce) {
    // The store confirmed and the app ended before the grant: the purchase stays unfinished.
    engine.prefs.SetString(platform::StoreStandIn::kAnswerKey, "confirm");
    // The callback does nothing with the answer, so the purchase is confirmed but neither granted
    // nor finished.
    platform::Store::Current().Buy(core::glory::kGoldPassProduct, "$4.99", [](const platform::PurchaseAnswer&) {});
    Frames(3);
    ASSERT_EQ(platform::Store::Current().Unfinished().size(), 1u);
    EXPECT_FALSE(G().buyGoldPass);
    platform::Store::UseStandIn();
    EXPECT_EQ(screens::ShopLayer::GrantUnfinishedPurchases(), 1);
    EXPECT_TRUE(G().buyGoldPass);
    // The late grant tells the backend just as a direct purchase does, and once.
    EXPECT_EQ(golden, std::vector<int>{1});
    EXPECT_EQ(screens::ShopLayer::GrantUnfinishedPurchases(), 0);
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(GloryPassTest, TheFinishPopUpOpensThePiggyBankOnlyWhenItsCoinsAreOwedAndPaysOnce) {
    // Zero comes first, so no piggy bank may be open yet; the one opened for 700 stays up for the
    // rest of the test.
    for (int owed : {0, 700}) {
        SCOPED_TRACE(owed);
        G().pigPayout = owed;
        engine::NodeRef finish = Instantiate("UI/glorypass/GloryFinish");
        Frames(2);
        finish->GetComponent<GloryStart>()->OnOkFinshEvent();
        Play(1);
        EXPECT_EQ(Ui("PigReward") != nullptr, owed > 0);
    }
    auto* pig = Ui("PigReward")->GetComponent<PigReward>();
    const int coins = Wallet().coin;
    int flown = 0;
    // The pointer form of any_cast gives null for another type instead of throwing, so events that
    // carry something else are passed over.
    core::EventCenter::Instance().AddListener(core::events::OnGetReward, GameGlobals::UIRoot.Get(), "test", [&](const std::any& a) {
        if (auto* row = std::any_cast<core::RewardConfig>(&a)) flown += row->coin;
    });
    pig->OnTap();
    EXPECT_EQ(Wallet().coin, coins + 700) << "paid at the first tap";
    // The debt is cleared in the same tap that pays it, so a second tap finds nothing owed.
    EXPECT_EQ(G().pigPayout, 0);
    EXPECT_TRUE(core::SaveManager::Instance().SavePending());
    pig->OnTap();
    Frames(2);
    EXPECT_EQ(flown, 700);
    EXPECT_EQ(Wallet().coin, coins + 700) << "the flight grants nothing more";
    EXPECT_EQ(Ui("PigReward"), nullptr);
}

TEST_F(GloryPassTest, TheDaysLeftCountTheMonthAndTheLastDayCountsDownToMidnight) {
    // Fixed dates keep the expected texts independent of the test clock.
    auto at = [](int month, int day, int hour) {
        engine::DateTime t;
        t.year = 2026;
        t.month = month;
        t.day = day;
        t.hour = hour;
        return core::Date::FromLocal(t);
    };
    // The count is the month's length less the day: 31 - 30 = 1, 31 - 10 = 21 and, for February
    // 2026, 28 - 27 = 1. On the last day it would be 0, so the time to midnight is shown instead:
    // from 22:00 that is 7200 seconds.
    EXPECT_EQ(GloryPass::DaysLeftText(at(3, 30, 10)), "1 day");
    EXPECT_EQ(GloryPass::DaysLeftText(at(3, 10, 10)), "21 days");
    EXPECT_EQ(GloryPass::DaysLeftText(at(2, 27, 10)), "1 day");
    EXPECT_EQ(GloryPass::DaysLeftText(at(3, 31, 22)), core::events::CountdownText(7200));
}

}  // namespace
}  // namespace events::test
