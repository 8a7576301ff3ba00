// The welcome gift, the rating prompt, the coming-soon notice and the reward bubble.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapScreensTest.h"
#include "core/ConfigTables.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/LivesManager.h"
#include "screens/MapRules.h"
#include "screens/RateLayer.h"
#include "screens/ShowBoxes.h"
#include "screens/StartLayer.h"
#include "screens/WelcomeGift.h"

namespace screens::test {
namespace {

using core::GameGlobals;
using core::ItemType;

// Gives each dialog test a map to open on, plus helpers that compare the goods in memory with
// those written to disk.
struct DialogsTest : MapScreensTest {
    // These two globals outlive the fixture, so they are put back here; otherwise a tier set by
    // one test would still be set in the next.
    ~DialogsTest() override {
        GameGlobals::WelcomeBackTier = -1;
        GameGlobals::DaysAway = 0;
    }
    // The tier has to be set before the gift is created, because the gift takes its row from it.
    // The returned pointer is null when the gift has removed itself within the first frame, which
    // is how the tests recognise a gift that had nothing to give.
    WelcomeGift* OpenWelcome(int tier) {
        GameGlobals::WelcomeBackTier = tier;
        engine::NodeRef n = Instantiate(WelcomeGift::kPath);
        Frames(1);
        return n ? n->GetComponent<WelcomeGift>() : nullptr;
    }
    // What a grant can change, read from a save.
    struct Goods {
        int coins = 0;
        std::vector<int> boosters;   // Rocket .. Dice
        // Zero when no period runs, even if the record still holds an old length.
        std::vector<int> unlimited;  // seconds of each booster's running period
        int64_t lives = 0;           // seconds of unlimited lives
        bool livesOpen = false;
    };
    // Takes any SaveManager, so the same reading serves the live save and a reloaded one. Booster
    // type t from 1 to 7 lands at index t - 1 of both lists, so type 4 is found at index 3.
    static Goods Read(core::SaveManager& s) {
        Goods g;
        g.coins = s.GetWalletData().coin;
        for (int t = 1; t <= 7; ++t) {
            const core::Booster& b = s.GetBooster(static_cast<ItemType>(t));
            g.boosters.push_back(b.num);
            g.unlimited.push_back(b.isUnlimit ? b.continueCount : 0);
        }
        g.livesOpen = s.GetSingleData().unlimitOpen;
        g.lives = g.livesOpen ? s.GetSingleData().unlimitNum : 0;
        return g;
    }
    // Loads a second SaveManager from storage instead of asking the singleton, so a grant that was
    // made in memory but not yet written does not show up here.
    static Goods OnDisk() {
        core::SaveManager reloaded;
        reloaded.Load();
        return Read(reloaded);
    }
    // Sets the common starting point: no boosters, no running periods and 1000 coins. The closing
    // WriteSave matters, because OnDisk would otherwise read the goods of the previous case.
    static void ClearGoods() {
        auto& save = core::SaveManager::Instance();
        for (int t = 1; t <= 7; ++t) {
            core::Booster& b = save.GetBooster(static_cast<ItemType>(t));
            b.num = 0;
            b.isUnlimit = false;
            b.continueCount = 0;
        }
        core::LivesManager::Instance().EndUnlimitedLives();
        save.GetWalletData().coin = 1000;
        save.WriteSave();
    }
    // Gives -1 for a slot that does not exist, so a missing slot cannot pass for an empty one,
    // which gives 0.
    int CellsIn(WelcomeGift& gift, size_t slot) const {
        engine::Node* s = gift.obj_list->Child(slot);
        return s ? static_cast<int>(s->ChildCount()) : -1;
    }
};

TEST_F(DialogsTest, TheWelcomeGiftGrantsItsTiersRowOnDiskAtOnceAndShowsItAfterwards) {
    const core::ShopConfigs* table = core::ConfigTables::Shop(core::ConfigTables::kWelcomeConfigs);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->configs.size(), 4u);
    for (int tier = 0; tier < 4; ++tier) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        const core::RewardConfig& row = table->configs[static_cast<size_t>(tier)];
        EXPECT_FALSE(WelcomeGift::RowFault(row)) << "the shipped row fits the screen";
        if (tier > 0) {
            EXPECT_GT(row.coin, table->configs[tier - 1].coin) << "longer away, more coins";
            EXPECT_GT(row.unlimitLife, table->configs[tier - 1].unlimitLife);
        }
        ClearGoods();
        // Read before the gift opens, because opening it already makes the grant; read later, the
        // expected values would contain the goods twice.
        Goods expected = Read(core::SaveManager::Instance());
        expected.coins += row.coin;
        WelcomeGift* gift = OpenWelcome(tier);
        ASSERT_TRUE(gift);
        ASSERT_FALSE(gift->btn_claim->interactable) << "the goods are still to be shown";

        for (const core::RewardStep& step : row.list)
            expected.boosters[static_cast<size_t>(step.type) - 1] += step.num;
        // The disk is read while the claim button is still off, so the grant must not depend on
        // the player pressing it.
        const Goods disk = OnDisk();
        EXPECT_EQ(disk.coins, expected.coins);
        EXPECT_EQ(disk.boosters, expected.boosters);
        EXPECT_TRUE(disk.livesOpen);
        // The table holds minutes and the save holds seconds: a row with 30 would have to give
        // 1800.
        EXPECT_EQ(disk.lives, row.unlimitLife * 60);

        Play(3);
        EXPECT_TRUE(gift->btn_claim->interactable);
        // Each step of the row fills one slot with one cell, and the slots past the end of the
        // list must exist but stay empty.
        for (size_t slot = 0; slot < WelcomeGift::kStepSlots; ++slot)
            EXPECT_EQ(CellsIn(*gift, slot), slot < row.list.size() ? 1 : 0) << slot;
        EXPECT_EQ(CellsIn(*gift, WelcomeGift::kCoinSlot), 1);
        EXPECT_EQ(CellsIn(*gift, WelcomeGift::kLivesSlot), 1);
        ASSERT_TRUE(Click("WelcomeGift/bg/btn_claim"));
        Play(0.5);
        EXPECT_EQ(Ui("WelcomeGift"), nullptr);
        // A second grant by the claim button would show here as the row's coins added once more.
        EXPECT_EQ(OnDisk().coins, expected.coins) << "granted once";
    }
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(DialogsTest, WithoutATierTheWelcomeGiftGivesNothingAndCloses) {
    // These are the values just outside the four rows 0 to 3, one on each side.
    for (int tier : {-1, 4}) {
        ClearGoods();
        EXPECT_EQ(OpenWelcome(tier), nullptr) << tier;
        Frames(1);
        EXPECT_EQ(Ui("WelcomeGift"), nullptr);
        EXPECT_EQ(OnDisk().coins, 1000);
        EXPECT_FALSE(core::SaveManager::Instance().GetSingleData().unlimitOpen);
    }
    // One line for each of the two tiers tried.
    EXPECT_EQ(Count("WelcomeGift: no row"), 2);
}

// A row without unlimited lives opens no unlimited period; a step that is no booster or gives
// nothing is left out, with a line naming the row.
TEST_F(DialogsTest, AWelcomeRowWithoutLivesOpensNoPeriodAndItsBadStepsAreLeftOut) {
    // One step of each kind: type 1 with -10 is a period of 10 minutes, type 2 with 0 gives
    // nothing, type 8 lies outside the boosters 1 to 7, and type 4 with 2 is a plain count of two.
    WriteTemplate("Configs/WelcomeConfigs", {{"configs",
                                              {{{"title", "short"},
                                                {"coin", 100},
                                                {"unlimitLife", 0},
                                                {"list",
                                                 {{{"type", 1}, {"num", -10}},
                                                  {{"type", 2}, {"num", 0}},
                                                  {{"type", 8}, {"num", 50}},
                                                  {{"type", 4}, {"num", 2}}}}}}}});
    // Has to stand between writing the template and opening the gift, so that the gift works with
    // the row above and not with tables loaded earlier.
    core::ConfigTables::ResetForTests();
    ClearGoods();
    WelcomeGift* gift = OpenWelcome(0);
    ASSERT_TRUE(gift);
    const Goods disk = OnDisk();
    EXPECT_FALSE(disk.livesOpen) << "0 minutes of unlimited lives open no period";
    EXPECT_EQ(disk.coins, 1100) << "the coin step is no booster and is left out";
    // A negative amount counts minutes: -10 becomes 10 * 60 = 600 seconds, and the count of
    // boosters is not touched by it.
    EXPECT_EQ(disk.unlimited[0], 600);
    EXPECT_EQ(disk.unlimited[1], 0);
    EXPECT_EQ(disk.boosters[1], 0);
    EXPECT_EQ(disk.boosters[3], 2);
    // Two steps are left out, but the row is named in a single line.
    EXPECT_EQ(Count("row 'short'"), 1);
    Play(3);
    // The slots are filled without gaps by the steps that were kept. The type 4 step is fourth in
    // the row, yet it takes slot 1, right after the type 1 step, and slot 2 stays empty.
    EXPECT_EQ(CellsIn(*gift, 0), 1);
    EXPECT_EQ(CellsIn(*gift, 1), 1);
    EXPECT_EQ(CellsIn(*gift, 2), 0);
    EXPECT_EQ(CellsIn(*gift, WelcomeGift::kLivesSlot), 0);
}

TEST_F(DialogsTest, OnlyTheGoodAnswerStoresTheRatingAndEndsThePrompt) {
    struct Case {
        const char* button;
        bool rated;
        bool toast;
        bool store;
    };
    // The good answer has to be the last case: it stores the rating key, and the two cases before
    // it expect that key to be absent.
    const Case cases[] = {{"m_closeBtn", false, false, false},
                          {"m_badBtn", false, true, false},
                          {"m_goodBtn", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The log keeps growing over the cases, so an opened store is recognised by a higher count
        // than before the click.
        const int storeOpened = Count("open url: market://");
        ASSERT_TRUE(Instantiate(RateLayer::kPath));
        Play(0.3);
        ASSERT_TRUE(Click(std::string("RateLayer/bg/") + c.button));
        Play(0.5);
        EXPECT_EQ(Ui("RateLayer"), nullptr);
        EXPECT_EQ(engine.prefs.Has(RateLayer::kRateKey), c.rated);
        const bool toast = GameGlobals::UIRoot2->Find("GuidePanel") != nullptr;
        EXPECT_EQ(toast, c.toast);
        EXPECT_EQ(Count("open url: market://") > storeOpened, c.store);
        // With 61 as the first argument the prompt is due as long as no rating is stored, so the
        // result here depends on the key alone.
        EXPECT_EQ(RateDue(61, engine.prefs.Has(RateLayer::kRateKey)), !c.rated)
            << "the map queues the prompt again only without a rating";
        // Gives the toast time to go away; the next case looks for the same GuidePanel and would
        // otherwise find the old one.
        Play(3);
    }
}

TEST_F(DialogsTest, ComingSoonClosesByEitherButtonAndTheScreenBelowComesBack) {
    for (const char* button : {"OkBtn", "CloseBtn"}) {
        SCOPED_TRACE(button);
        // One past the last level there is, so the play button has no level to start and leads to
        // the notice.
        StartLayer* start = StartLayer::Open(core::GameConfig::Instance().MaxLevel + 1);
        ASSERT_TRUE(start);
        Play(0.3);
        ASSERT_TRUE(Click("StartLayer/bg/play2/playBtn2"));
        Play(0.3);
        ASSERT_NE(Ui("ComingSoon"), nullptr);
        EXPECT_FALSE(start->node().ActiveSelf());
        ASSERT_TRUE(Click(std::string("ComingSoon/bg/") + button));
        Play(0.5);
        EXPECT_EQ(Ui("ComingSoon"), nullptr);
        EXPECT_TRUE(start->node().ActiveSelf()) << "the level start screen is back";
        // The start screen came back and would stay, so it is removed before the next button is
        // tried and before the root is expected to be empty at the end.
        start->node().Destroy();
        Play(0.3);
    }
    // Opened by the map's play button there is no screen below: it only goes.
    ASSERT_TRUE(Instantiate("UI/layer/ComingSoon"));
    Play(0.3);
    ASSERT_TRUE(Click("ComingSoon/bg/OkBtn"));
    Play(0.5);
    // An empty root shows both that the notice has gone and that closing it brought up nothing
    // else.
    EXPECT_EQ(GameGlobals::UIRoot->ChildCount(), 0u);
}

// One bubble: how many goods it gets, which template it uses, the frame width expected and the
// indices of the goods whose separator is off.
struct BubbleCase {
    size_t goods;
    const char* path;
    float width;
    std::vector<size_t> hiddenSeparators;
};

TEST_F(DialogsTest, TheRewardBubbleGrowsWithItsGoodsAndEndsItsRowsWithoutASeparator) {
    // The first template is a single row: from 1 to 5 goods the width grows by 408, which is 102
    // for each added cell. The second has two rows, and its width follows the longer one. The
    // hidden separators show the split: 6 goods end their rows at indices 2 and 5, so 3 and 3,
    // while 7 end them at 3 and 6, so 4 and 3.
    const BubbleCase cases[] = {
        {1, ShowBoxes::kPath, 140, {0}},
        {5, ShowBoxes::kPath, 548, {4}},
        {6, ShowBoxes::kPath2, 344, {2, 5}},
        {7, ShowBoxes::kPath2, 445, {3, 6}},
    };
    for (const BubbleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.goods) + " goods");
        std::vector<core::RewardStep> goods;
        for (size_t i = 0; i < c.goods; ++i)
            goods.emplace_back(static_cast<ItemType>(1 + i % 7), 2);
        engine::Node* n = Instantiate(c.path);
        auto* boxes = n ? n->GetComponent<ShowBoxes>() : nullptr;
        ASSERT_TRUE(boxes);
        boxes->SetReward(goods);
        // The cells of the goods begin at child 1 of this frame, hence the i + 1 below, and child
        // 1 of a cell is its separator.
        engine::Node* frame = boxes->m_kuang.Get();
        EXPECT_FLOAT_EQ(frame->size.x, c.width);
        EXPECT_FALSE(boxes->m_item->ActiveSelf());
        std::vector<size_t> hidden;
        for (size_t i = 0; i < c.goods; ++i)
            if (!frame->Child(i + 1)->Child(1)->ActiveSelf()) hidden.push_back(i);
        EXPECT_EQ(hidden, c.hiddenSeparators);
        n->Destroy();
        Frames(1);
    }
    // A negative count is a time in minutes. From an hour on only whole hours are shown, so 90
    // minutes read 1h, and below that the minutes are shown. A count of exactly 1 gets no text,
    // while 0 still gets one.
    EXPECT_EQ(ShowBoxes::CountText(-90), "1h");
    EXPECT_EQ(ShowBoxes::CountText(-59), "59m");
    EXPECT_EQ(ShowBoxes::CountText(1), "");
    EXPECT_EQ(ShowBoxes::CountText(0), "x0");
    EXPECT_EQ(ShowBoxes::CountText(250), "x250");
}

TEST_F(DialogsTest, ABubbleClosesOnTheNextTapAnywhere) {
    // Held as a NodeRef because the bubble destroys itself, and Alive can still be asked after
    // that.
    engine::NodeRef n = Instantiate(ShowBoxes::kPath);
    auto* boxes = n->GetComponent<ShowBoxes>();
    boxes->SetReward({{ItemType::Rocket, 1}});
    // Switches the bubble from the first arrow to the second.
    boxes->MiddleDown();
    EXPECT_FALSE(boxes->jiantou1->ActiveSelf());
    EXPECT_TRUE(boxes->jiantou2->ActiveSelf());
    // No pointer event is sent in these frames, so the bubble must not close by time alone.
    Frames(3);
    ASSERT_TRUE(n.Alive()) << "the tap that opened it does not close it";
    engine.events.PointerDown(0, {300, -500});
    engine.events.PointerUp(0, {300, -500});
    Frames(2);
    EXPECT_FALSE(n.Alive());
}

}  // namespace
}  // namespace screens::test
