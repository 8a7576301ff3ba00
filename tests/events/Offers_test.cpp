// The timed offers: the chain offer's steps through a week, the ladder pack, the remove-ads
// window and the team packs, their purchases through the store and their grants.
#include <gtest/gtest.h>

#include <string>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/VideoDataManager.h"
#include "events/EventComponents.h"
#include "events/OfferViews.h"
#include "events/Offers.h"
#include "platform/RemoteConfigData.h"
#include "platform/Store.h"
#include "platform/StoreStandIn.h"
#include "screens/MapRules.h"
#include "screens/MapScreensTest.h"
#include "screens/PurchaseComplete.h"
#include "screens/ShopLayer.h"
#include "teams/TeamManager.h"

namespace events::test {
namespace {

using core::GameGlobals;

struct OffersTest : screens::test::MapScreensTest {
    OffersTest() {
        RegisterEventComponents(engine.components);
        platform::Store::UseStandIn();
        Answer("confirm");
        GameGlobals::CurrentLevel = 80;
    }
    ~OffersTest() override { platform::Store::UseStandIn(); }
    void Answer(const char* how) { engine.prefs.SetString(platform::StoreStandIn::kAnswerKey, how); }
    core::GameProgress& Progress() { return core::SaveManager::Instance().GetGameProgress(); }
    engine::Node* Open(const char* path) {
        engine::Node* n = Instantiate(path);
        Frames(2);
        return n;
    }
    // Continues every reward-received screen that is up.
    void ContinueRewards() {
        // Ends when no such screen is left, so it relies on each continue removing its screen
        // within two frames.
        while (engine::Node* done = Ui("PurchaseComplete")) {
            done->GetComponent<screens::PurchaseComplete>()->OnContinueEvent();
            Frames(2);
        }
    }
    const core::BookConfigs& Chain() { return *offers::ChainTable(); }
    // Adds up the coins alone. Other goods in a step are left out, so the totals compared with the
    // wallet cover coins and nothing else.
    static int Coins(const std::vector<core::RewardStep>& list) {
        int n = 0;
        for (const auto& s : list)
            n += s.type == core::ItemType::Coin ? s.num : 0;
        return n;
    }
    CicleFrame* Card(engine::Node* pack, int step) {
        auto* ui = pack->GetComponent<CiclePack>();
        // Cards are indexed by step number, not by position on screen. Null means either a step
        // beyond the list or a slot whose card is gone or was not made, so tests use it to see
        // that a step has no card.
        return static_cast<size_t>(step) < ui->m_frames.size() ? ui->m_frames[static_cast<size_t>(step)].Get()
                                                                : nullptr;
    }
};

TEST_F(OffersTest, TheChainOfferIsTakenStepByStepThroughAWeekEachStepOnce) {
    engine::Node* pack = Open("UI/pack/CirclePack");
    ASSERT_NE(Card(pack, 0), nullptr);
    EXPECT_TRUE(Card(pack, 0)->m_unlocked);
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(Card(pack, s)->m_unlocked) << s;
    EXPECT_EQ(Card(pack, 5), nullptr) << "the current card and four locked ones";

    // A locked card says so and grants nothing.
    const int coins0 = Wallet().coin;
    // Calls the handler directly, so the refusal has to come from the card and not from a disabled
    // button.
    Card(pack, 1)->OnFreeClick();
    EXPECT_EQ(Wallet().coin, coins0);

    const int steps = static_cast<int>(Chain().list.size());
    // A running total kept apart from the wallet: a step granted twice or skipped shows up in the
    // round where it happens.
    int expected = Wallet().coin;
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(step);
        CicleFrame* card = Card(pack, step);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->m_unlocked);
        const core::BookStep& row = Chain().list[static_cast<size_t>(step)];
        // A step with needs of 0 is free and claimed on the card; the others go through the store
        // at the price of their product.
        if (row.needs == 0) {
            engine.events.ClickNode(&card->freeBtn->node());
            engine.events.ClickNode(&card->freeBtn->node());  // a double tap
        } else {
            EXPECT_EQ(card->payText->text, offers::PriceOf(offers::ChainProduct(row)));
            engine.events.ClickNode(&card->payBtn->node());
            Frames(3);
            // A paid step puts up a reward screen, which is continued before the next card is
            // touched.
            ContinueRewards();
        }
        expected += Coins(row.list);
        EXPECT_EQ(Wallet().coin, expected);
        // The index is the number of steps taken and so also the number of the next one.
        EXPECT_EQ(Progress().cicle_pack_index, step + 1);
        // Time for the taken card to leave and the next to unlock, which the next round asserts
        // first. Cards past the first five also have to have appeared by their turn.
        Play(2.5);
    }
    EXPECT_EQ(Wallet().coin, expected) << "every step once";
    EXPECT_EQ(ErrorsLogged(), 0);
}

// A claim plays out: the card's goods rise from where the card shows them and fade, the next
// card's lock opens with its animation, and the taken card gives up its room to the cards below.
TEST_F(OffersTest, AClaimFliesTheCardsGoodsOutAndTheNextCardUnlocksWithItsAnimation) {
    // The two sounds are written for this test so that their plays can be counted at the end.
    WriteClips({"booster_reveal", "reward2"});
    // The flying goods hang directly under the UI root and not under the card, so they are
    // gathered there by name.
    auto flying = [&] {
        std::vector<engine::Node*> icons;
        for (size_t i = 0; i < GameGlobals::UIRoot->ChildCount(); ++i)
            if (GameGlobals::UIRoot->Child(i)->Name() == "showBoxesCell")
                icons.push_back(GameGlobals::UIRoot->Child(i));
        return icons;
    };
    struct Case {
        int step;
        bool chest;  // four goods or more: they rise from the chest icon
    };
    // Step 0 has too few goods for a chest and step 5 has enough, so both starting points of the
    // flight are covered.
    for (const Case c : {Case{0, false}, Case{5, true}}) {
        SCOPED_TRACE(c.step);
        Progress().cicle_pack_index = c.step;
        engine::Node* pack = Open("UI/pack/CirclePack");
        CicleFrame* card = Card(pack, c.step);
        CicleFrame* next = Card(pack, c.step + 1);
        ASSERT_TRUE(card && next);
        ASSERT_EQ(card->m_chest.Alive(), c.chest);
        const size_t n = card->m_step.list.size();
        // Kept from before the claim: the next card must end at exactly this height once it has
        // moved up into the free place.
        const float top = card->node().localPosition.y;
        const float cardY = card->node().WorldPosition().y;
        if (card->m_step.needs == 0) {
            engine.events.ClickNode(&card->freeBtn->node());
        } else {
            engine.events.ClickNode(&card->payBtn->node());
            Frames(3);
            ContinueRewards();
        }
        // The goods leave one after another, so the wait grows by 0.1 seconds for each. With four
        // goods it is 0.55 seconds, when all four are up and none has faded yet.
        Play(0.15 + 0.1 * static_cast<double>(n));
        const std::vector<engine::Node*> icons = flying();
        ASSERT_EQ(icons.size(), n);
        for (engine::Node* icon : icons)
            EXPECT_GT(icon->WorldPosition().y, cardY) << "they rise above the card";
        EXPECT_NE(GameGlobals::UIRoot->Find("RewardIn_2"), nullptr) << "the tick's flare";

        Play(0.8);
        engine::Node* anim = next->node().Find("unlockAnim");
        ASSERT_NE(anim, nullptr) << "the next card opens with its animation";
        EXPECT_FALSE(next->lockObj->ActiveSelf());
        // The card already counts as unlocked while the animation is still playing in place of its
        // lock.
        EXPECT_TRUE(next->m_unlocked);
        Play(1.2);
        EXPECT_EQ(next->node().Find("unlockAnim"), nullptr);
        EXPECT_TRUE(flying().empty()) << "the goods have faded and gone";
        EXPECT_EQ(Card(pack, c.step), nullptr);
        EXPECT_FLOAT_EQ(next->node().localPosition.y, top) << "the cards below move up";
        // The pack is removed before the next round, which sets another step and opens a new one.
        pack->Destroy();
        Frames(1);
    }
    // Each of the two rounds opens one lock, hence two plays.
    EXPECT_EQ(Played("booster_reveal"), 2);
    EXPECT_EQ(Played("reward2"), static_cast<int>(Chain().list[0].list.size() + Chain().list[5].list.size()))
        << "one for each good";
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(OffersTest, AChainStepGrantedBeforeARestartIsNotGrantedAgain) {
    Progress().cicle_pack_index = 3;
    engine::Node* pack = Open("UI/pack/CirclePack");
    EXPECT_EQ(Card(pack, 2), nullptr) << "taken steps below 24 have no card";
    ASSERT_TRUE(Card(pack, 3)->m_unlocked);
    // With step 3 current, the cards run from 3 to 7: the current one and four locked ones.
    ASSERT_NE(Card(pack, 7), nullptr);
    const int coins = Wallet().coin;
    Card(pack, 3)->OnFreeClick();
    // The app ends before the card has gone: the save on disk holds the step taken.
    pack->Destroy();
    Frames(1);
    // Drops the state held in memory, so the reads below come from the save on disk.
    core::ResetSingletonsForTests();
    EXPECT_EQ(Progress().cicle_pack_index, 4);
    const int granted = Wallet().coin;
    // Not strictly greater, because the goods of this step need not include coins. The exact
    // amount is compared after the repeated claim below.
    EXPECT_GE(granted, coins);
    engine::Node* again = Open("UI/pack/CirclePack");
    EXPECT_EQ(Card(again, 3), nullptr);
    // Asking for a step that the saved index has already passed is refused and leaves the wallet
    // as it was.
    EXPECT_FALSE(offers::TakeChainStep(3));
    EXPECT_EQ(Wallet().coin, granted);
}

TEST_F(OffersTest, PaidOffersGoThroughTheStoreAndAnUnknownProductGrantsNothing) {
    // Cancelled: nothing granted, the card can be tried again.
    Progress().cicle_pack_index = 2;  // a paid step
    ASSERT_GT(Chain().list[2].needs, 0);
    Answer("cancel");
    engine::Node* pack = Open("UI/pack/CirclePack");
    const int coins = Wallet().coin;
    Card(pack, 2)->OnPayClick();
    Frames(3);
    EXPECT_EQ(Wallet().coin, coins);
    EXPECT_EQ(Progress().cicle_pack_index, 2);
    // The mark set while a claim runs has to be cleared when the store refuses, or the card would
    // take no further press.
    EXPECT_FALSE(Card(pack, 2)->m_claiming);

    // These ids are close to real ones: sharing the first letters of a product is not enough, and
    // an unknown id has neither a grant nor a price.
    for (const char* bogus : {"crest0", "grandpa0.49", "noads2", "megateam", ""}) {
        EXPECT_FALSE(offers::GrantOffer(bogus)) << bogus;
        EXPECT_TRUE(offers::PriceOf(bogus).empty()) << bogus;
    }
    // A tier that is not the current step's.
    EXPECT_FALSE(offers::GrantOffer("crest4999"));
    EXPECT_EQ(Wallet().coin, coins);
    EXPECT_EQ(Progress().cicle_pack_index, 2);

    // Paid, but never granted (the app ended): granted at the next map entry, once.
    Answer("confirm");
    bool answered = false;
    // The callback notes the answer without granting anything, which leaves the purchase
    // unfinished in the store.
    platform::Store::Current().Buy("grandpa0.99", "$0.99", [&](const platform::PurchaseAnswer&) {
        answered = true;
    });
    Frames(2);
    ASSERT_TRUE(answered);
    platform::Store::UseStandIn();
    EXPECT_EQ(screens::ShopLayer::GrantUnfinishedPurchases(), 1);
    // This id belongs to the ladder's first row, and the ladder stands at 0, so the late grant
    // also moves it on to 1.
    EXPECT_EQ(Progress().grandpaPackIndex, 1);
    EXPECT_EQ(screens::ShopLayer::GrantUnfinishedPurchases(), 0);
}

TEST_F(OffersTest, TheLadderPackSellsOneStepAWeekOnWeekdaysAndItsButtonGoesAfterThePurchase) {
    // Monday 2026-03-09 12:00.
    Advance(-86400);
    const auto& remote = platform::RemoteConfigData::Instance();
    // The day is worked out anew from the clock at each call, so the same check can be repeated
    // after Advance.
    auto buttons = [&] {
        const screens::MapDay day = screens::MapDayOf(80, core::Date::Now(), false, false);
        return screens::CheckFeatureButtons(day, Progress(), remote).grandpaPack;
    };
    EXPECT_TRUE(buttons());
    engine::NodeRef btn = Open("UI/pack/GrandpaPackBtn");
    // From Monday 12:00 to Saturday 00:00, when the weekdays end.
    EXPECT_EQ(TextAt("GrandpaPackBtn/time/text"), "4d 12h");

    // Steps count from zero, so 2 is the third row, sold at $2.99.
    Progress().grandpaPackIndex = 2;
    engine::Node* pack = Open("UI/pack/GrandpaPack");
    const core::RewardConfig& row = *offers::LadderRow(2);
    EXPECT_EQ(TextAt("GrandpaPack/bg/BuyBtn/label"), "$2.99");
    const int coins = Wallet().coin;
    ASSERT_TRUE(engine.events.ClickNode(pack->Find("bg/BuyBtn")));
    Frames(3);
    EXPECT_EQ(Wallet().coin, coins + row.coin);
    EXPECT_EQ(Progress().grandpaPackIndex, 3);
    EXPECT_TRUE(Progress().grandpaAlreadyBuy);
    EXPECT_FALSE(btn.Alive()) << "the button removes itself";
    ContinueRewards();
    EXPECT_FALSE(buttons()) << "once a week";
    // Five days from Monday the 9th give Saturday the 14th, and two more give Monday the 16th.
    Advance(5 * 86400);  // Saturday
    EXPECT_FALSE(buttons()) << "weekdays only";
    Advance(2 * 86400);  // next Monday
    EXPECT_TRUE(buttons());
    // No purchase or screen comes between the weeks, so the flag from last week has been cleared
    // by the time the new Monday's check is done.
    EXPECT_FALSE(Progress().grandpaAlreadyBuy);
    // The ladder has five rows, 0 to 4, so an index of 5 stands past the last one and leaves
    // nothing to sell.
    Progress().grandpaPackIndex = 5;
    EXPECT_FALSE(buttons()) << "after the fifth, never again";
}

// A confirmed purchase of a ladder id that is not the current step's (restored late, or from a
// pop-up of an older step) is the player's: its own row, once, and the ladder keeps its step.
TEST_F(OffersTest, ALadderIdPaidAtAnotherStepGrantsItsOwnRowOnceAndLosesNoStep) {
    // Here step is where the ladder stands, paid the id that was bought, and row the row this id
    // belongs to. The first case pays for an older step and the second for one still ahead.
    struct Case {
        int step;
        const char* paid;
        int row;
    };
    for (const Case c : {Case{2, "grandpa0.99", 0}, Case{1, "grandpa4.99", 3}}) {
        SCOPED_TRACE(c.paid);
        Progress().grandpaPackIndex = c.step;
        Progress().grandpaAlreadyBuy = false;
        const int coins = Wallet().coin;
        // Paid, the app ended before the grant: the next map entry grants it, once.
        bool answered = false;
        platform::Store::Current().Buy(c.paid, offers::PriceOf(c.paid),
                                       [&](const platform::PurchaseAnswer&) { answered = true; });
        Frames(2);
        ASSERT_TRUE(answered);
        platform::Store::UseStandIn();
        EXPECT_EQ(screens::ShopLayer::GrantUnfinishedPurchases(), 1);
        EXPECT_EQ(screens::ShopLayer::GrantUnfinishedPurchases(), 0);
        // The coins come from the paid id's own row. In the first case that is row 0, although the
        // ladder stands at 2.
        EXPECT_EQ(Wallet().coin, coins + offers::LadderRow(c.row)->coin);
        EXPECT_EQ(Progress().grandpaPackIndex, c.step) << "no step skipped, none repeated";
        // The weekly flag stays clear because the purchase was not this week's step. Setting it
        // would take that step off sale.
        EXPECT_FALSE(Progress().grandpaAlreadyBuy) << "this week's step is still on sale";
        ContinueRewards();

        // The current step still sells and moves the ladder on.
        engine::Node* pack = Open("UI/pack/GrandpaPack");
        ASSERT_TRUE(engine.events.ClickNode(pack->Find("bg/BuyBtn")));
        Frames(3);
        EXPECT_EQ(Progress().grandpaPackIndex, c.step + 1);
        // Both rows are now in the wallet, in the first case rows 0 and 2, each counted once.
        EXPECT_EQ(Wallet().coin, coins + offers::LadderRow(c.row)->coin +
                                     offers::LadderRow(c.step)->coin);
        ContinueRewards();
    }

    // A pop-up left open while its step was bought elsewhere does not sell it again.
    Progress().grandpaPackIndex = 2;
    Progress().grandpaAlreadyBuy = false;
    engine::NodeRef stale = Open("UI/pack/GrandpaPack");
    // The saved step moves on under the open pop-up, which was built for step 2. The click has to
    // notice this before it goes to the store.
    Progress().grandpaPackIndex = 3;
    Progress().grandpaAlreadyBuy = true;
    const int coins = Wallet().coin;
    ASSERT_TRUE(engine.events.ClickNode(stale->Find("bg/BuyBtn")));
    Frames(3);
    EXPECT_EQ(Wallet().coin, coins);
    EXPECT_EQ(Ui("PurchaseComplete"), nullptr);
    // The outdated pop-up closes itself instead of staying up with a step that is no longer sold.
    EXPECT_FALSE(stale.Alive());
    EXPECT_TRUE(platform::Store::Current().Unfinished().empty()) << "nothing was paid";
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(OffersTest, TheRemoveAdsWindowCountsItsHourAndAPurchaseSwitchesAdsOff) {
    auto& video = core::VideoDataManager::Instance();
    // The window began 3590 seconds ago and lasts 3600, so 10 seconds are left.
    video.GetData().noAdsPackData = core::VideoStep(Now().AddSeconds(-3590), 3600, 1);
    engine::NodeRef btn = Open("UI/pack/RemoveAdsBtn");
    EXPECT_EQ(TextAt("RemoveAdsBtn/time/text"), "00:10");
    Advance(10);
    Play(1);
    // With exactly 0 seconds left the countdown still shows; "Finish" comes one second later.
    EXPECT_EQ(TextAt("RemoveAdsBtn/time/text"), "00:00");
    Advance(1);
    Play(1);
    EXPECT_EQ(TextAt("RemoveAdsBtn/time/text"), "Finish");
    EXPECT_FALSE(btn->GetComponent<engine::Button>()->interactable);
    // "Finish" stays up for about five seconds, with the button disabled, and then the button
    // removes itself.
    Play(5.1);
    EXPECT_FALSE(btn.Alive());

    // Over before it came: "Finish" at once.
    engine::NodeRef late = Open("UI/pack/RemoveAdsBtn");
    EXPECT_EQ(TextAt("RemoveAdsBtn/time/text"), "Finish");
    Play(5.1);
    EXPECT_FALSE(late.Alive());

    video.GetData().noAdsPackData = core::VideoStep(Now(), 3600, 1);
    engine::NodeRef pop = Open("UI/pack/RemoveAds");
    // This shared flag is down while the pop-up is open and must be up again once the purchase has
    // closed it, which is checked below.
    EXPECT_FALSE(screens::ShopLayer::g_pageLayer);
    ASSERT_TRUE(engine.events.ClickNode(pop->Find("bg/BuyBtn")));
    Frames(3);
    EXPECT_TRUE(Wallet().removeAds);
    // Any one of the three forms of the grant will do: the unlimited flag, a count left or a time
    // limit that has been set.
    EXPECT_TRUE(Wallet().tool_bring_1.isUnlimit || Wallet().tool_bring_1.continueCount > 0 ||
                Wallet().tool_bring_1.unlimitTime.ticks > 0);
    // Closing sets the duration to 0 and leaves the entry in place, so the check for time left
    // below finds nothing even though the hour had just begun.
    EXPECT_EQ(video.GetData().noAdsPackData->continueTime, 0) << "the window is closed";
    EXPECT_FALSE(pop.Alive());
    EXPECT_TRUE(screens::ShopLayer::g_pageLayer);
    // The call needs somewhere to report a change to be saved; the value is not examined here.
    bool save = false;
    EXPECT_FALSE(screens::RemoveAdsWindowLeft(video.GetData().noAdsPackData, Now(), save));

    // Paid but never granted (the app ended): the next map entry grants it and closes the
    // window too.
    Wallet().removeAds = false;
    video.GetData().noAdsPackData = core::VideoStep(Now(), 3600, 1);
    Answer("confirm");
    bool answered = false;
    platform::Store::Current().Buy(offers::kNoAds, "$1.99", [&](const platform::PurchaseAnswer&) {
        answered = true;
    });
    Frames(2);
    ASSERT_TRUE(answered);
    platform::Store::UseStandIn();
    EXPECT_EQ(screens::ShopLayer::GrantUnfinishedPurchases(), 1);
    EXPECT_TRUE(Wallet().removeAds);
    EXPECT_EQ(video.GetData().noAdsPackData->continueTime, 0) << "the window is closed";
    EXPECT_EQ(screens::ShopLayer::GrantUnfinishedPurchases(), 0);
}

// Bought on a pop-up opened over another screen: that screen stays hidden under the reward
// screen and comes back when the player continues.
TEST_F(OffersTest, TheRemoveAdsRewardScreenHandsBackToTheScreenUnderThePopUp) {
    core::VideoDataManager::Instance().GetData().noAdsPackData = core::VideoStep(Now(), 3600, 1);
    // A screen of its own under the pop-up (not one of the queued windows, which wait for it).
    WriteTemplate("UI/test/Below",
                  {{"name", "Below"},
                   {"stretch", true},
                   {"components", nlohmann::json::array({{{"type", "BaseUI"}}})},
                   {"children", nlohmann::json::array({{{"name", "bg"}, {"size", {400, 400}}}})}});
    engine::NodeRef below = Open("UI/test/Below");
    core::BaseUI* pop = core::BaseUI::OpenOver("UI/pack/RemoveAds", below.Get());
    ASSERT_NE(pop, nullptr);
    // Held as a reference because the purchase destroys the pop-up, and the raw pointer could not
    // be asked about that.
    engine::NodeRef popNode = &pop->node();
    Frames(2);
    ASSERT_TRUE(engine.events.ClickNode(popNode->Find("bg/BuyBtn")));
    Frames(3);
    EXPECT_FALSE(popNode.Alive());
    engine::Node* done = Ui("PurchaseComplete");
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(Wallet().removeAds);
    ASSERT_TRUE(below.Alive());
    EXPECT_FALSE(below->ActiveSelf()) << "not shown while the reward screen is up";
    // The reward screen takes over the link to the screen below from the pop-up that is gone.
    // Without it nothing would bring that screen back.
    EXPECT_EQ(done->GetComponent<screens::PurchaseComplete>()->preObj.Get(), below.Get());

    // Counts the events that would start a flight of rewards; none may come when the player is
    // handed back to a screen.
    int flights = 0;
    core::EventCenter::Instance().AddListener(core::events::OnGetReward, this, "flights",
                                              [&](const std::any&) { ++flights; });
    ContinueRewards();
    Play(0.5);
    EXPECT_TRUE(below->ActiveSelf()) << "the screen under the pop-up is back";
    EXPECT_EQ(flights, 0) << "handed back, not flown on the map";
    // The listener refers to a local counter, so it is removed before the test ends.
    core::EventCenter::Instance().RemoveListener(core::events::OnGetReward, this, "flights");
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(OffersTest, ATeamPackGrantsItsRowPostsTheTeamsGiftAndStopsReacting) {
    std::vector<std::string> posted;
    // Notes the path of each request sent, so that the team's gift can be counted below.
    teams::TeamManager::RequestHooks.sent = [&](const std::string& path) { posted.push_back(path); };
    engine::Node* pack = Open("UI/pack/TeamPack");
    // Row 1 belongs to the "glory" button, the same number that kTeamPacks[1] holds.
    const core::ShopConfigs& rows = *core::ConfigTables::Shop(core::ConfigTables::kTeamPackConfigs);
    EXPECT_EQ(TextAt("TeamPack/bg/glory/BuyBtn/label"), screens::ShopLayer::PriceText(rows.configs[1].price));
    const int coins = Wallet().coin;
    ASSERT_TRUE(engine.events.ClickNode(pack->Find("bg/glory/BuyBtn")));
    Frames(3);
    EXPECT_EQ(Wallet().coin, coins + rows.configs[1].coin);
    EXPECT_EQ(Progress().buyGloryTeamPack, 1);
    EXPECT_EQ(Progress().buySuperTeamPack, 0);
    // Exactly one order is posted for the purchase, so the team gets a single gift from it.
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "/app/order/save"), 1);
    ContinueRewards();

    engine::Node* again = Open("UI/pack/TeamPack");
    // The bought pack is barred when the screen is opened again, while the one not bought can
    // still be pressed.
    EXPECT_FALSE(again->Find("bg/glory/BuyBtn")->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(again->Find("bg/super/BuyBtn")->GetComponent<engine::Button>()->interactable);
    // The remarks the team's gifts are claimed by.
    EXPECT_STREQ(offers::kTeamPacks[1].remark, "glory_pack");
    EXPECT_EQ(offers::kTeamPacks[1].row, 1);

    // All three bought: "Finish" and no countdown. Saturday 10:00 otherwise reads 2d 14h.
    Advance(4 * 86400 - 2 * 3600);
    engine::Node* btn = Open("UI/pack/TeamPackBtn");
    EXPECT_EQ(TextAt("TeamPackBtn/time/text"), "2d 14h");
    btn->Destroy();
    Frames(1);
    // The purchase above already set the third flag, so these two complete the set.
    Progress().buySuperTeamPack = Progress().buyStarTeamPack = 1;
    Open("UI/pack/TeamPackBtn");
    EXPECT_EQ(TextAt("TeamPackBtn/time/text"), "Finish");
    teams::TeamManager::RequestHooks = {};
}

TEST_F(OffersTest, TheButtonsCountDownToTheirDaysEnds) {
    // Tuesday 12:00: the chain's week ends Sunday 00:00; Monday 23:00 leaves the team packs an hour.
    Open("UI/pack/CirclePackBtn");
    EXPECT_EQ(TextAt("CirclePackBtn/time/text"), "4d 12h");
    // Back a day and forward 11 hours is 13 hours before Tuesday 12:00, which is Monday 23:00.
    Advance(-86400 + 11 * 3600);
    Open("UI/pack/TeamPackBtn");
    // A full hour is written in minutes, as "60:00", with no hours part.
    EXPECT_EQ(TextAt("TeamPackBtn/time/text"), "60:00");
    EXPECT_EQ(ErrorsLogged(), 0);
}

}  // namespace
}  // namespace events::test
