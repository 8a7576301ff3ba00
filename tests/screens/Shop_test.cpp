// The shop: a pack is granted only once the store confirms, never for an unknown id, and the
// reward screen hands back to the screen under a pop-up shop; the free-coin video comes back
// only 1800 s after the last one, however often the shop is opened; which rows show.
#include "screens/ShopLayer.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>

#include "MapScreensTest.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/VideoDataManager.h"
#include "platform/AdsManager.h"
#include "platform/Store.h"
#include "platform/StoreStandIn.h"
#include "platform/TestAd.h"
#include "screens/PurchaseComplete.h"
#include "screens/VideoCountDown.h"

namespace screens::test {
namespace {

using platform::Store;
using platform::StoreStandIn;

// Fixture for the shop tests. It listens to RefreshDot for its whole life, so a test can read the
// last value raised from dot, and shop points to whichever shop Open made last. The lambda
// captures this, which is why the destructor has to remove the listener before the fixture goes.
struct ShopTest : MapScreensTest {
    ShopLayer* shop = nullptr;
    // Empty until the event is first raised, which lets a test tell "raised as false" from "not
    // raised at all".
    std::optional<bool> dot;  // the shop tab's free-video dot, as last raised

    ShopTest() {
        core::EventCenter::Instance().AddListener(core::events::RefreshDot, this, "dot",
                                                  [this](const std::any& a) {
                                                      // The pointer form of any_cast gives null for
                                                      // another payload type, so such an event leaves dot
                                                      // unchanged instead of throwing.
                                                      if (auto* on = std::any_cast<bool>(&a))
                                                          dot = *on;
                                                  });
    }
    ~ShopTest() override {
        // The event, owner and "dot" name are the same three that were registered; they are what
        // identifies the listener.
        core::EventCenter::Instance().RemoveListener(core::events::RefreshDot, this, "dot");
        // A static flag outlives the fixture, so it is set back to true for the next test.
        ShopLayer::g_pageLayer = true;
    }

    // Opens the shop over below through BaseUI, or as a plain instance when below is null, then
    // runs half a second before a test looks at it. The returned pointer is null if the template
    // or its ShopLayer was not found, so tests wrap the call in ASSERT_TRUE before using shop.
    ShopLayer* Open(engine::Node* below = nullptr) {
        core::BaseUI* ui = below ? core::BaseUI::OpenOver(ShopLayer::kPath, below) : nullptr;
        engine::Node* n = ui ? &ui->node() : Instantiate(ShopLayer::kPath);
        shop = n ? n->GetComponent<ShopLayer>() : nullptr;
        Play(0.5);
        return shop;
    }
    // Stores the reply StoreStandIn gives to a purchase; the tests set it before the click that
    // buys.
    void Answer(const char* how) { engine.prefs.SetString(StoreStandIn::kAnswerKey, how); }
    // A row's node is named after its product id, so the id finds the row and its buyBtn child is
    // clicked. False means there was no such row or button, or the click was not taken. The three
    // frames afterwards give the store's answer time to arrive. It reads shop unchecked, so a
    // successful Open must come first.
    bool BuyRow(const std::string& id) {
        engine::Node* content = shop->m_scrollRect->content.Get();
        engine::Node* buy = content ? content->FindDeep(id) : nullptr;
        buy = buy ? buy->Find("buyBtn") : nullptr;
        if (!buy || !engine.events.ClickNode(buy)) return false;
        Frames(3);
        return true;
    }
    // Looked up afresh on each call, so it turns null once the reward screen has gone.
    PurchaseComplete* Reward() {
        engine::Node* n = Ui("PurchaseComplete");
        return n ? n->GetComponent<PurchaseComplete>() : nullptr;
    }
    // Reads the first Text under GuidePanel and gives "" when there is no panel, so an empty toast
    // in the case table means that none came up.
    std::string Toast() {
        engine::Node* panel = core::GameGlobals::UIRoot2->Find("GuidePanel");
        auto* t = panel ? panel->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text : "";
    }
    // Tests the row's own active flag, not its parents'. A row that does not exist counts as not
    // shown.
    bool RowShown(int i) { return shop->Row(i) && shop->Row(i)->ActiveSelf(); }
};

TEST_F(ShopTest, APackIsGrantedOnlyAfterTheStoreConfirms) {
    struct Case {
        const char* answer;
        int coins;     // added
        bool granted;  // the reward screen came
        const char* toast;
    };
    const Case cases[] = {
        {"confirm", 1000, true, ""},
        {"cancel", 0, false, ShopLayer::kCancelledToast},
        {"fail", 0, false, ShopLayer::kFailedToast},
    };
    // The cases share one fixture and one wallet, so the balance is read anew per pass and the
    // screens are cleared at its end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Answer(c.answer);
        const int coins = Wallet().coin;
        ASSERT_TRUE(Open());
        ASSERT_TRUE(BuyRow("coins_1000"));
        EXPECT_EQ(Wallet().coin, coins + c.coins);
        EXPECT_EQ(Reward() != nullptr, c.granted);
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(Ui("ShopLayer") != nullptr, !c.granted) << "the reward screen replaces the shop";
        EXPECT_TRUE(Store::Current().Unfinished().empty()) << "a grant finishes its purchase";
        // The shop or the reward screen is left over depending on the case; the null check skips
        // the other.
        for (const char* name : {"ShopLayer", "PurchaseComplete"})
            if (engine::Node* n = Ui(name)) n->Destroy();
        // Toast() reads whatever GuidePanel it finds, so the "cancel" toast left here could be
        // taken for the one of the "fail" case.
        if (engine::Node* toast = core::GameGlobals::UIRoot2->Find("GuidePanel")) toast->Destroy();
        Play(0.2);
    }
    {
        // The grant is on disk as soon as the reward screen shows.
        core::SaveManager reloaded;
        // A second SaveManager loads from disk, so this compares what was written and not the copy
        // in memory. The later cancelled and failed cases added nothing, so the balance is still
        // the one after the confirmed pack.
        reloaded.Load();
        EXPECT_EQ(reloaded.GetWalletData().coin, Wallet().coin);
    }
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(ShopTest, AnUnknownProductIsNeverSoldNorGranted) {
    // The store would say yes, so the id check alone can stop this sale.
    Answer("confirm");
    ASSERT_TRUE(Open());
    const int coins = Wallet().coin;
    // Called directly, as there is no row with this id to click.
    shop->OnPayEvent("coins_999999");
    Frames(3);
    EXPECT_FALSE(Reward());
    EXPECT_EQ(Toast(), ShopLayer::kNotOnSaleToast);
    EXPECT_TRUE(Store::Current().Unfinished().empty()) << "the store was never asked";
    // Counted before BuyGoods is called, so the one log line belongs to OnPayEvent.
    EXPECT_EQ(Count("unknown product id : coins_999999"), 1);
    // The granting step has to refuse the id by itself too, whatever OnPayEvent did before it.
    EXPECT_FALSE(shop->BuyGoods("coins_999999")) << "not the first row in its place";
    EXPECT_FALSE(Reward());
    EXPECT_EQ(Wallet().coin, coins);
}

TEST_F(ShopTest, APackBoughtInTheShopOverAnotherScreenReturnsToItAfterTheRewardScreen) {
    engine::Node* below = Instantiate("UI/layer/FullLives");
    ASSERT_TRUE(below);
    Play(0.3);
    Answer("confirm");
    ASSERT_TRUE(Open(below));
    EXPECT_FALSE(below->ActiveSelf());
    ASSERT_TRUE(BuyRow("coins_12000"));
    PurchaseComplete* reward = Reward();
    ASSERT_TRUE(reward);
    EXPECT_FALSE(Ui("ShopLayer"));
    EXPECT_FALSE(below->ActiveSelf()) << "hidden until the reward screen goes";
    // The shop passes on the node it was opened over. Without this link the reward screen would
    // not know what to show again when it closes.
    EXPECT_EQ(reward->preObj.Get(), below);
    ASSERT_TRUE(engine.events.ClickNode(reward->m_continueBtn->GetNode()));
    Play(0.5);
    EXPECT_FALSE(Ui("PurchaseComplete"));
    EXPECT_TRUE(below->ActiveSelf());
}

TEST_F(ShopTest, TheFreeCoinVideoComesBackOnly1800SecondsAfterTheLastOne) {
    platform::AdsManager::Instance().Init();
    Play(1.2);
    ASSERT_TRUE(Open());
    // The button's parent is what gets hidden and shown, in turn with the countdown object.
    engine::Node* holder = shop->m_videoBtn->node().Parent();
    ASSERT_TRUE(holder->ActiveSelf()) << "a new player's video is ready";
    EXPECT_EQ(dot, true);
    const int coins = Wallet().coin;
    ASSERT_TRUE(engine.events.ClickNode(&shop->m_videoBtn->node()));
    Play(6);  // the test ad plays 5 s
    EXPECT_EQ(Wallet().coin, coins + ShopLayer::kVideoCoins);
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_TRUE(shop->m_videoCountDownObj->ActiveSelf());
    EXPECT_EQ(dot, false);

    // Closed and opened again, later: still counting from the video.
    shop->node().Destroy();
    Play(0.2);
    // The expected figures count the Advance calls alone: 1800 - 600 leaves 1200 s, shown as
    // 20:00.
    Advance(600);
    ASSERT_TRUE(Open());
    // The reopened shop is a new object; the earlier holder went with the destroyed one, so it is
    // fetched again.
    holder = shop->m_videoBtn->node().Parent();
    auto* countDown = shop->m_videoCountDownObj->GetComponent<VideoCountDown>();
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_TRUE(countDown->Running());
    EXPECT_EQ(countDown->m_timeText->text, "20:00");

    // 600 + 1200 reaches exactly 1800 s, where the label reads 00:00 but the video is still held
    // back. One more second, 1801, brings it back.
    Advance(1200);  // 00:00 shows for the last second
    Play(1.1);
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_EQ(countDown->m_timeText->text, "00:00");
    Advance(1);
    Play(1.1);
    EXPECT_TRUE(holder->ActiveSelf()) << "the video is offered again";
    EXPECT_FALSE(shop->m_videoCountDownObj->ActiveSelf());
    EXPECT_EQ(dot, true);
}

TEST_F(ShopTest, ACountDownBegunWithNothingLeftDoesNothing) {
    auto& video = core::VideoDataManager::Instance().GetData().shopCoinData;
    // Begun 1800 s ago with a length of 1800 s, so the time left is exactly 0.
    video.dateTime = Now().AddSeconds(-1800);
    video.continueTime = 1800;
    engine::Node* n = core::GameGlobals::UIRoot->CreateChild("countDown");
    auto* countDown = n->AddComponent<VideoCountDown>();
    bool ended = false;
    // With nothing left the countdown does not start, and it does not call the callback either:
    // the end of a countdown is reported for one that ran.
    countDown->TimeBegin([&] { ended = true; });
    Play(2);
    EXPECT_FALSE(countDown->Running());
    EXPECT_FALSE(ended);
    // Tests whether the optional holds a value, so a dot raised as false would fail here as well.
    EXPECT_FALSE(dot);
    // 1799 = 29 * 60 + 59; below, 65 s shows that both parts are padded to two digits.
    EXPECT_EQ(VideoCountDown::Format(1799), "29:59");
    EXPECT_EQ(VideoCountDown::Format(65), "01:05");
}

TEST_F(ShopTest, TheRowsShownFollowThePassTheAdsAndTheSpecialOffer) {
    const int passLevel = core::GameConfig::Instance().OpenGloryPass;
    core::GameGlobals::CurrentLevel = passLevel - 1;
    ASSERT_TRUE(Open());
    // The last row is the "more" button, which OnMoreClick replaces with the remaining rows.
    const int more = shop->RowCount() - 1;
    EXPECT_EQ(shop->showRows, (std::vector<int>{ShopLayer::kSpecialRow, 4, 9, 10, more}));
    for (int i = 0; i < shop->RowCount(); ++i)
        EXPECT_EQ(RowShown(i), i == 3 || i == 4 || i == 9 || i == 10 || i == more) << i;
    shop->OnMoreClick();
    EXPECT_FALSE(RowShown(ShopLayer::kPassRow)) << "below the pass's level";
    EXPECT_TRUE(RowShown(ShopLayer::kRemoveAdsRow));
    EXPECT_FALSE(RowShown(more));
    shop->node().Destroy();
    Play(0.2);

    // Ads removed by a bought pack, the special offer bought before: later shops show both.
    core::GameGlobals::CurrentLevel = passLevel;
    Answer("confirm");
    ASSERT_TRUE(Open());
    EXPECT_TRUE(RowShown(ShopLayer::kPassRow));
    shop->OnMoreClick();
    ASSERT_TRUE(BuyRow("noads"));
    EXPECT_TRUE(Wallet().removeAds);
    ASSERT_TRUE(engine.events.ClickNode(Reward()->m_continueBtn->GetNode()));
    Play(0.5);
    // Written straight into the prefs, as if the special offer had been bought earlier. No Destroy
    // is needed before the next Open, because the noads purchase replaced the shop with the reward
    // screen and the click closed that.
    engine.prefs.SetInt(PurchaseComplete::kBuySpecialKey, 1);
    ASSERT_TRUE(Open());
    shop->OnMoreClick();
    EXPECT_FALSE(RowShown(ShopLayer::kRemoveAdsRow));
    // The row has two looks as children: 0 is the offer and 1 the bought state.
    engine::Node* special = shop->Row(ShopLayer::kSpecialRow);
    EXPECT_FALSE(special->Child(0)->ActiveSelf());
    EXPECT_TRUE(special->Child(1)->ActiveSelf()) << "shown as bought";
    // CurrentLevel is static, so it goes back to 1 for the tests that follow.
    core::GameGlobals::CurrentLevel = 1;
}

TEST(ShopRules, APackShowsWhatItsRowGrantsAndItsPrice) {
    core::RewardConfig coins;
    coins.coin = 12000;
    EXPECT_EQ(ShopLayer::LookOf(coins).headline, (ShopLayer::Good{"ui/coin", "12,000"}));
    EXPECT_TRUE(ShopLayer::LookOf(coins).goods.empty());

    core::RewardConfig pack;
    pack.coin = 2500;
    // Minutes: 90 comes out as "1h 30m" below.
    pack.unlimitLife = 90;
    // A positive count is a number of pieces, 2 giving "x2"; a negative one is unlimited use in
    // minutes, -30 giving "30m". Coins in the list stay a separate "+100" and are not added to the
    // 2,500 of the headline.
    pack.list = {
        {core::ItemType::Rocket, 2}, {core::ItemType::TNT, -30}, {core::ItemType::Coin, 100}};
    const auto look = ShopLayer::LookOf(pack);
    EXPECT_EQ(look.headline.text, "2,500");
    EXPECT_EQ(look.goods, (std::vector<ShopLayer::Good>{{"Reward/tool1", "x2"},
                                                        {"Reward/tool2", "30m"},
                                                        {"ui/coin", "+100"},
                                                        {"ui/heart_unlimited", "1h 30m"}}));

    core::RewardConfig noAds;
    // Without coins the removal of ads becomes the headline, even with a booster in the list.
    noAds.isRemoveAd = true;
    noAds.list = {{core::ItemType::Rocket, -30}};
    EXPECT_EQ(ShopLayer::LookOf(noAds).headline.text, "No ads");

    EXPECT_EQ(ShopLayer::PriceText(1.99f), "$1.99");
    EXPECT_EQ(ShopLayer::PriceText(49.99f), "$49.99");
    EXPECT_EQ(ShopLayer::PriceText(5), "$5.00");
}

}  // namespace
}  // namespace screens::test
