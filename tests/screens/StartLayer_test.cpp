// The level start screen: a life spent to play, none spent without one (the more-lives screen
// opens over it and hands back), and the pre-level booster slots.
#include "screens/StartLayer.h"

#include <gtest/gtest.h>

#include "MapScreensTest.h"
#include "core/BaseUI.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/LivesManager.h"
#include "core/RecordFile.h"
#include "level/GuideCtrl.h"
#include "screens/MoreLives.h"

namespace screens::test {
namespace {

constexpr const char* kPlay = "StartLayer/bg/play/playBtn";

// Positions are compared by distance, since moving a node to another parent and scaling it can
// leave small float differences.
float Distance(engine::Vec3 a, engine::Vec3 b) {
    return (a - b).Length();
}

// Fixture for the level start screen, with start pointing to the one opened last. Its paths begin
// at the UI root, so a slot is found under StartLayer/bg/tools while the booster bar is on its
// panel, and not while the guide holds the bar elsewhere.
struct StartLayerTest : MapScreensTest {
    StartLayer* start = nullptr;

    // Returns void because ASSERT_NE needs that. A failure in it leaves Open alone and not the
    // calling test.
    void Open(int level) {
        start = StartLayer::Open(level);
        ASSERT_NE(start, nullptr);
        Play(0.5);
    }
    // Asks for ActiveInHierarchy, so a node under a hidden parent is not shown, and a path without
    // a node gives false.
    bool Shown(const char* path) const {
        engine::Node* n = Ui(path);
        return n && n->ActiveInHierarchy();
    }
    // Builds a slot's path, with part naming a child: Slot(0, "/dot/num") is
    // StartLayer/bg/tools/tool0/dot/num.
    std::string Slot(int i, const char* part = "") const {
        return std::string("StartLayer/bg/tools/tool") + std::to_string(i) + part;
    }
    // A tap at the node's centre, on whatever is on top there.
    void TapOn(const engine::Node* n) {
        const engine::Vec2 p = n->LocalToWorld({0, 0});
        engine.events.PointerDown(0, p);
        engine.events.PointerUp(0, p);
    }
};

TEST_F(StartLayerTest, PlaySpendsOneLifeOnceAndLoadsTheLevel) {
    Open(3);
    EXPECT_EQ(TextAt("StartLayer/bg/title"), "Level 3");
    EXPECT_TRUE(Shown("StartLayer/bg/targets/goals/box0"));
    ASSERT_TRUE(Click(kPlay));
    // Called directly to get past the button. The fixture starts with 5 lives, so 4 afterwards
    // shows that one was spent and not two.
    start->OnPlayEvent();  // a second tap before the loading overlay covers the screen
    EXPECT_EQ(Wallet().energy, 4);
    Play(1);
    EXPECT_EQ(engine.scenes.Active()->Name(), "GameScene");
    // Read back from the file, since the copy in memory would not prove that the life was saved.
    auto saved = core::ReadRecordFile<core::SaveData>(core::SaveManager::kFileName);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->walletData.energy, 4) << "the life spent is saved";
}

TEST_F(StartLayerTest, WithoutALifeTheMoreLivesScreenOpensOverItAndHandsBack) {
    Wallet().energy = 0;
    // The wait for the next life starts now, so the more-lives screen shows its full 20:00 below.
    core::SaveManager::Instance().GetSingleData().lastTime = Now();
    Open(3);
    ASSERT_TRUE(Click(kPlay));
    EXPECT_EQ(Wallet().energy, 0) << "nothing spent";
    EXPECT_FALSE(start->node().ActiveSelf());
    auto* more = Ui("MoreLives") ? Ui("MoreLives")->GetComponent<MoreLives>() : nullptr;
    ASSERT_NE(more, nullptr);
    // The link to the start screen, which is shown again when the more-lives screen closes.
    EXPECT_EQ(more->preObj.Get(), &start->node());
    Play(0.5);
    EXPECT_EQ(TextAt("MoreLives/bg/LifeBar/time"), "20:00");

    ASSERT_TRUE(Click("MoreLives/bg/CloseBtn"));
    Play(0.3);
    EXPECT_EQ(Ui("MoreLives"), nullptr);
    EXPECT_TRUE(start->node().ActiveSelf()) << "the start screen is back";
    EXPECT_EQ(engine.scenes.Active()->Name(), "MainScene");
}

TEST_F(StartLayerTest, LivesBoughtOnTheMoreLivesScreenLetTheLevelStart) {
    Wallet().energy = 0;
    // Exactly the price of a refill, so the purchase leaves 0 coins; the next test starts one coin
    // short.
    Wallet().coin = 900;
    Open(3);
    ASSERT_TRUE(Click(kPlay));
    Play(0.5);
    ASSERT_TRUE(Click("MoreLives/bg/m_buyBtn"));
    EXPECT_EQ(Wallet().coin, 0);
    EXPECT_EQ(Wallet().energy, core::LifeMgr::Max_Life);
    Play(0.5);
    // The more-lives screen has closed by itself after the purchase and handed back.
    ASSERT_TRUE(start->node().ActiveSelf());
    auto saved = core::ReadRecordFile<core::SaveData>(core::SaveManager::kFileName);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->walletData.energy, core::LifeMgr::Max_Life) << "granted and saved at once";
    ASSERT_TRUE(Click(kPlay));
    EXPECT_EQ(Wallet().energy, core::LifeMgr::Max_Life - 1);
}

TEST_F(StartLayerTest, TooFewCoinsOpenTheShopOverTheMoreLivesScreen) {
    Wallet().energy = 0;
    Wallet().coin = 899;
    Open(3);
    ASSERT_TRUE(Click(kPlay));
    Play(0.5);
    ASSERT_TRUE(Click("MoreLives/bg/m_buyBtn"));
    EXPECT_EQ(Wallet().coin, 899);
    ASSERT_NE(Ui("ShopLayer"), nullptr);
    // Three screens are now stacked, the start screen under the more-lives screen under the shop,
    // and the lower two are hidden. Closing the shop brings back the one directly below it.
    EXPECT_FALSE(Ui("MoreLives")->ActiveSelf());
    Play(0.5);
    ASSERT_TRUE(Click("ShopLayer/bg/m_closeBtn"));
    Play(0.5);
    EXPECT_TRUE(Ui("MoreLives")->ActiveSelf());
    EXPECT_FALSE(start->node().ActiveSelf()) << "still under the more-lives screen";
}

TEST_F(StartLayerTest, UnlimitedLivesStartALevelWithoutSpendingOne) {
    // With no life in the wallet, the unlimited time alone lets the level start, and the count
    // must not go below 0.
    Wallet().energy = 0;
    core::LivesManager::Instance().AddUnlimitedLives(600);
    Open(3);
    ASSERT_TRUE(Click(kPlay));
    EXPECT_EQ(Ui("MoreLives"), nullptr);
    EXPECT_EQ(Wallet().energy, 0);
    Play(1);
    EXPECT_EQ(engine.scenes.Active()->Name(), "GameScene");
}

TEST_F(StartLayerTest, PastTheLastLevelTheComingSoonNoticeOpensAndNothingIsSpent) {
    Open(core::GameConfig::Instance().MaxLevel + 1);
    ASSERT_TRUE(Click("StartLayer/bg/play2/playBtn2"));
    EXPECT_NE(Ui("ComingSoon"), nullptr);
    EXPECT_EQ(Wallet().energy, 5);
}

TEST_F(StartLayerTest, SlotsAreLockedBelowLevelSeven) {
    // Owning boosters does not open a slot; its lock depends on the level.
    Wallet().tool_bring_1.num = 2;
    Open(6);
    EXPECT_EQ(SpriteAt(Slot(0, "/icon")), "ui/tool_lock");
    EXPECT_FALSE(Shown(Slot(0, "/dot").c_str()));
    // The click may be taken or refused; in both cases the booster must stay unchosen.
    EXPECT_FALSE(Click(Slot(0)) && core::GameGlobals::BroughtBoosters[0]);
    EXPECT_FALSE(core::GameGlobals::BroughtBoosters[0]);
}

TEST_F(StartLayerTest, LevelSevenGivesThreeOfEachOnceAndASlotTogglesItsBooster) {
    Open(7);
    // The guide that comes with the gift; a tap on its mask ends it.
    ASSERT_TRUE(start->GuideShown());
    // The guide has to end first: until then the bar is off the panel and the Slot paths below
    // would find nothing.
    TapOn(start->guide->m_kuangBg.Get());
    EXPECT_FALSE(start->GuideShown());
    EXPECT_EQ(Wallet().tool_bring_1.num, 3);
    EXPECT_TRUE(Wallet().tool_bring_3.isUnLock);
    EXPECT_EQ(TextAt(Slot(0, "/dot/num")), "3");

    ASSERT_TRUE(Click(Slot(0)));
    EXPECT_TRUE(core::GameGlobals::BroughtBoosters[0]);
    EXPECT_EQ(SpriteAt(Slot(0)), "ui/tool_bg_free");
    EXPECT_EQ(SpriteAt(Slot(0, "/dot")), "ui/tick");
    ASSERT_TRUE(Click(Slot(0)));
    EXPECT_FALSE(core::GameGlobals::BroughtBoosters[0]);
    EXPECT_EQ(SpriteAt(Slot(0, "/dot")), "ui/tool_num_bg");

    // Chosen again before closing, so that the next opening has a choice to clear.
    ASSERT_TRUE(Click(Slot(0)));
    start->OnCloseEvent();
    Play(0.5);
    Open(7);
    EXPECT_EQ(Wallet().tool_bring_1.num, 3) << "given once per installation";
    EXPECT_FALSE(core::GameGlobals::BroughtBoosters[0]) << "every opening starts with none";
}

TEST_F(StartLayerTest, AnEmptySlotOpensTheBoosterScreenOverItAndABuyChoosesTheSlot) {
    // Marks the level-seven guide as done, so no boosters are given and slot 1 opens empty, with
    // the add sign on its dot.
    engine.prefs.SetInt(StartLayer::kGuideLv7, 1);
    Open(9);
    EXPECT_EQ(SpriteAt(Slot(1, "/dot")), "ui/tool_add");
    ASSERT_TRUE(Click(Slot(1)));
    EXPECT_FALSE(core::GameGlobals::BroughtBoosters[1]);
    ASSERT_NE(Ui("BoosterLayer"), nullptr);
    EXPECT_FALSE(start->node().ActiveSelf());

    // What the booster screen does after a purchase.
    Wallet().tool_bring_2.num = 3;
    // The payload is the slot's index. The count is set before the event, as it would be after a
    // real purchase, and the listening start screen then chooses slot 1 although it is hidden.
    core::EventCenter::Instance().Dispatch(core::events::BuyToolAction, 1);
    Ui("BoosterLayer")->Destroy();
    Play(0.1);
    EXPECT_TRUE(start->node().ActiveSelf()) << "a screen destroyed at once still hands back";
    EXPECT_TRUE(core::GameGlobals::BroughtBoosters[1]);
    EXPECT_EQ(TextAt(Slot(1, "/dot/num")), "3");
    // Past the three slots, 0 to 2, so the start screen has to ignore it without logging an error.
    core::EventCenter::Instance().Dispatch(core::events::BuyToolAction, 5);  // an in-level tool
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(StartLayerTest, AnUnlimitedBoosterIsChosenAtOnceStaysChosenAndOutlivesItsBadge) {
    core::Booster& tnt = Wallet().tool_bring_2;
    tnt.isUnlimit = true;
    tnt.unlimitTime = Now();
    // Three seconds from now, which the Play(3) below uses up.
    tnt.continueCount = 3;
    Open(9);
    EXPECT_TRUE(core::GameGlobals::BroughtBoosters[1]);
    EXPECT_TRUE(Shown(Slot(1, "/limitBg").c_str()));
    ASSERT_TRUE(Click(Slot(1)));
    EXPECT_TRUE(core::GameGlobals::BroughtBoosters[1]) << "an unlimited booster stays on";
    Play(3);
    EXPECT_FALSE(Shown(Slot(1, "/limitBg").c_str()));
    EXPECT_TRUE(Shown(Slot(1, "/dot").c_str()));
    EXPECT_FALSE(tnt.isUnlimit);
    // The choice was made on opening and stays when the time runs out; what ends is the badge and
    // the wallet's unlimited flag.
    EXPECT_TRUE(core::GameGlobals::BroughtBoosters[1]);
}

TEST_F(StartLayerTest, TheBoosterGuideHoldsTheBarAboveItsMaskUntilTheFirstTapOnASlot) {
    // Opened without the fixture's Open, whose 0.5 s would already be past the guide's start at
    // 0.3 s. Two steps of 0.25 s look at the screen before and after it.
    start = StartLayer::Open(7);
    ASSERT_NE(start, nullptr);
    Play(0.25);
    EXPECT_FALSE(start->GuideShown()) << "0.3 s after the gift";
    // Taken while the bar is still on the panel, to check later that neither the move out nor the
    // move back shifts it on screen.
    const engine::Vec3 slotAt = Ui(Slot(2))->WorldPosition();
    Play(0.25);
    ASSERT_TRUE(start->GuideShown());
    level::GuideCtrl& guide = *start->guide;
    EXPECT_EQ(guide.node().Parent(), start->bg.Get());
    EXPECT_EQ(guide.m_contentText->text,
              "You can select these power-ups\nto start the level with them!");
    EXPECT_EQ(guide.m_kuangBg->localPosition.y, -318);

    // The bar is above the mask, where it was on screen; the rest of the panel is covered.
    engine::Node* bar = Ui("tools");
    ASSERT_NE(bar, nullptr);
    // The bar has changed parent, so its old path is empty and "tools" finds it outside the panel.
    EXPECT_EQ(Ui("StartLayer/bg/tools"), nullptr);
    EXPECT_LT(Distance(bar->Find("tool2")->WorldPosition(), slotAt), 0.01f);
    EXPECT_FALSE(Click("StartLayer/bg/play/playBtn"));
    EXPECT_EQ(Wallet().energy, 5);

    // This slot is above the mask, so the tap reaches it, ends the guide and toggles the booster
    // all at once.
    ASSERT_TRUE(Click("tools/tool2"));
    EXPECT_FALSE(start->GuideShown());
    EXPECT_EQ(Ui("StartLayer/bg/tools"), bar) << "back on the panel";
    EXPECT_LT(Distance(Ui(Slot(2))->WorldPosition(), slotAt), 0.01f);
    EXPECT_TRUE(core::GameGlobals::BroughtBoosters[2]) << "the tap also chose its booster";
    Play(0.1);
    EXPECT_EQ(Ui("StartLayer/bg/GuideMaskPanel"), nullptr);
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(StartLayerTest, AScreenThatGoesDuringTheBoosterGuideTakesItsBarAlong) {
    Open(7);
    ASSERT_TRUE(start->GuideShown());
    // During the guide the bar is no longer under the start screen's node. Destroying that node
    // would leave it behind unless the screen removed it as well.
    ASSERT_NE(Ui("tools"), nullptr);
    start->node().Destroy();
    Play(0.1);
    EXPECT_EQ(Ui("tools"), nullptr);
}

TEST_F(StartLayerTest, TheGiftButtonShowsFromTheWinStreakLevelAndItsGuideLeadsToTheGiftScreen) {
    const int openWin = core::GameConfig::Instance().OpenWinLevel;
    Open(openWin - 1);
    EXPECT_FALSE(Shown("StartLayer/bg/MerrowGift"));
    // The panel's height one level below the gift button, to compare with the taller panel at
    // openWin.
    const float without = start->bg->size.y;
    start->node().Destroy();
    Play(0.1);

    Open(openWin);
    // The guide is marked as seen when it opens and not when it ends, so leaving halfway does not
    // bring it back.
    EXPECT_TRUE(engine.prefs.Has(StartLayer::kGuideLv32));
    ASSERT_TRUE(start->GuideShown());
    EXPECT_GT(start->bg->size.y, without) << "room for the gift button";
    EXPECT_TRUE(Shown("StartLayer/bg/targets/goals/box0")) << "the goals stay";
    level::GuideCtrl& guide = *start->guide;
    EXPECT_FALSE(guide.m_kuangBg->ActiveSelf()) << "no text frame";
    ASSERT_EQ(guide.HoleCount(), 1);
    // The mask's opening is a node of its own under m_maskRoot, and it takes the click in place of
    // the gift button it lies over.
    engine::Node* hole = guide.m_maskRoot->Child(0);
    EXPECT_EQ(hole->size, (engine::Vec2{535, 185}));
    EXPECT_LT(Distance(hole->WorldPosition(), Ui("StartLayer/bg/MerrowGift")->WorldPosition()),
              0.01f);
    EXPECT_TRUE(guide.m_jiantouObj->ActiveSelf());
    // World y grows upwards, so the smaller value is the lower place.
    EXPECT_LT(guide.m_jiantouObj->WorldPosition().y, hole->WorldPosition().y) << "under it";
    EXPECT_FALSE(Click("StartLayer/bg/play2/playBtn2")) << "under the mask";

    // The hole is the way on: the gift screen over this one, which comes back after it.
    ASSERT_TRUE(engine.events.ClickNode(hole));
    EXPECT_FALSE(start->GuideShown());
    ASSERT_NE(Ui("MerrowGiftLayer"), nullptr);
    EXPECT_FALSE(start->node().ActiveSelf());
    Play(0.5);
    ASSERT_TRUE(Click("MerrowGiftLayer/bg/OkBtn"));
    Play(0.5);
    EXPECT_EQ(Ui("MerrowGiftLayer"), nullptr);
    EXPECT_TRUE(start->node().ActiveSelf());
    EXPECT_FALSE(start->GuideShown()) << "shown once";

    // Later openings: no guide, and the button opens the gift screen.
    start->node().Destroy();
    Play(0.1);
    Open(openWin);
    EXPECT_FALSE(start->GuideShown());
    ASSERT_TRUE(Click("StartLayer/bg/MerrowGift"));
    EXPECT_NE(Ui("MerrowGiftLayer"), nullptr);
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(StartLayerTest, TheRaceBannerGoesBehindThePanelWhichMovesUpForIt) {
    Open(3);
    const float normal = start->bg->localPosition.y;
    start->node().Destroy();
    Play(0.1);

    // The hook gets the screen's node and returns the banner it made there. The screen then has to
    // move the banner to child 0, which is drawn first and so lies behind the panel.
    StartLayer::RaceBanner = [](engine::Node* screen) { return screen->CreateChild("BeginLevel"); };
    Open(3);
    // The hook is static and is cleared before the checks, so a failing one cannot leave it set
    // for other tests.
    StartLayer::RaceBanner = nullptr;
    EXPECT_EQ(start->node().Child(0)->Name(), "BeginLevel");
    EXPECT_FLOAT_EQ(start->bg->localPosition.y, normal + 130 * start->scale);
}

TEST(StartLayerText, UnlimitedTimeReadsMinutesUpToAnHour) {
    // One hour is the border: 3601 s gets an hours part, while 3600 s still reads as 60 minutes.
    EXPECT_EQ(StartLayer::LimitText(3601), "01:00:01");
    EXPECT_EQ(StartLayer::LimitText(3600), "60:00");
    EXPECT_EQ(StartLayer::LimitText(59), "00:59");
}

}  // namespace
}  // namespace screens::test
