// The more-lives screen in a level and on the map: lives for 900 coins, for a video and from the
// lives pack, and which screen the player is back on afterwards; and the full-lives notice.
#include "screens/MoreLives.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>

#include "MapScreensTest.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/LivesManager.h"
#include "platform/Store.h"
#include "platform/StoreStandIn.h"
#include "screens/FullLives.h"
#include "screens/PurchaseComplete.h"

namespace screens::test {
namespace {

struct MoreLivesTest : MapScreensTest {
    // The map's answer to "FlyLives": the lives it was asked to fly.
    std::vector<int> flown;
    std::optional<core::RewardConfig> rewardFlight;

    MoreLivesTest() {
        auto& center = core::EventCenter::Instance();
        center.AddListener(core::events::OnGetReward, this, "flight", [this](const std::any& a) {
            if (auto* row = std::any_cast<core::RewardConfig>(&a)) rewardFlight = *row;
        });
        engine.prefs.SetString(platform::StoreStandIn::kAnswerKey, "confirm");
    }
    ~MoreLivesTest() override {
        auto& center = core::EventCenter::Instance();
        center.RemoveListener(core::events::OnGetReward, this, "flight");
        center.RemoveListener(core::events::FlyLives, this, "map");
        core::GameGlobals::InLevelScene = false;
    }
    void ListenLikeTheMap() {
        core::EventCenter::Instance().AddListener(core::events::FlyLives, this, "map",
                                                  [this](const std::any& a) {
                                                      if (auto* n = std::any_cast<int>(&a))
                                                          flown.push_back(*n);
                                                  });
    }
    // The screen below (a start or lose screen stands in) and the more-lives screen over it.
    MoreLives* OpenOver(engine::Node*& below) {
        below = Instantiate("UI/layer/FullLives");
        Play(0.3);
        auto* more = dynamic_cast<MoreLives*>(core::BaseUI::OpenOver(MoreLives::kPath, below));
        Play(0.5);
        return more;
    }
    PurchaseComplete* Reward() {
        engine::Node* n = Ui("PurchaseComplete");
        return n ? n->GetComponent<PurchaseComplete>() : nullptr;
    }
};

enum class Way { Coins, Video, Pack };

TEST_F(MoreLivesTest, EachWayToLivesGivesThemAndLeavesForTheRightScreen) {
    struct Case {
        const char* name;
        bool inLevel;
        Way way;
        int coins;          // left of 900
        int livesNow;       // right after, before any flight
        int flown;          // lives asked of the map's heart flight, 0 none
        bool rewardScreen;  // the pack's reward screen
        bool belowBack;     // the screen below shows again (after the reward screen, if any)
    };
    const int max = core::LifeMgr::Max_Life;
    const Case cases[] = {
        {"level, coins", true, Way::Coins, 0, max, 0, false, true},
        {"map, coins", false, Way::Coins, 0, 0, max, false, true},
        {"level, video", true, Way::Video, 900, 1, 0, false, true},
        {"map, video", false, Way::Video, 900, 0, 1, false, true},
        {"level, pack", true, Way::Pack, 900, max, 0, true, true},
        {"map, pack", false, Way::Pack, 900, max, 0, true, false},
    };
    ListenLikeTheMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::GameGlobals::InLevelScene = c.inLevel;
        Wallet().coin = 900;
        Wallet().energy = 0;
        core::LivesManager::Instance().EndUnlimitedLives();
        flown.clear();
        rewardFlight.reset();
        engine::Node* below = nullptr;
        MoreLives* more = OpenOver(below);
        ASSERT_TRUE(more);
        engine::NodeRef belowRef(below);
        switch (c.way) {
            case Way::Coins:
                ASSERT_TRUE(engine.events.ClickNode(more->m_buyBtn->GetNode()));
                break;
            case Way::Video:
                more->m_freeBtn->VideoSuccess();
                break;
            case Way::Pack:
                ASSERT_TRUE(engine.events.ClickNode(more->m_payBtn->GetNode()));
                break;
        }
        Play(0.5);
        EXPECT_EQ(Wallet().coin, c.coins);
        EXPECT_EQ(Wallet().energy, c.livesNow);
        EXPECT_EQ(flown, c.flown ? std::vector<int>{c.flown} : std::vector<int>{});
        EXPECT_FALSE(Ui("MoreLives"));
        PurchaseComplete* reward = Reward();
        EXPECT_EQ(reward != nullptr, c.rewardScreen);
        if (reward) {
            EXPECT_TRUE(core::LivesManager::Instance().IsUnlimited()) << "the pack's own grant";
            ASSERT_TRUE(engine.events.ClickNode(reward->m_continueBtn->GetNode()));
            Play(0.5);
            // On the map the continue flies the goods; the lives were given already.
            EXPECT_EQ(rewardFlight.has_value(), !c.inLevel);
            // They outlast the pack's unlimited period, which would have turned a later grant away.
            core::LivesManager::Instance().EndUnlimitedLives();
            EXPECT_EQ(Wallet().energy, max);
        }
        EXPECT_EQ(belowRef && belowRef->ActiveSelf(), c.belowBack);
        EXPECT_TRUE(platform::Store::Current().Unfinished().empty());
        if (belowRef) belowRef->Destroy();
        Play(0.2);
    }
}

TEST_F(MoreLivesTest, WithoutTheMapTheLivesAreGivenAtOnceNotLost) {
    Wallet().coin = 900;
    Wallet().energy = 0;
    engine::Node* below = nullptr;
    MoreLives* more = OpenOver(below);
    ASSERT_TRUE(more);
    ASSERT_TRUE(engine.events.ClickNode(more->m_buyBtn->GetNode()));
    EXPECT_EQ(Wallet().coin, 0);
    EXPECT_EQ(Wallet().energy, core::LifeMgr::Max_Life);
}

TEST_F(MoreLivesTest, TooFewCoinsOpenTheShopAndACancelledPackGivesNothing) {
    Wallet().coin = 899;
    Wallet().energy = 0;
    engine::Node* below = nullptr;
    MoreLives* more = OpenOver(below);
    ASSERT_TRUE(more);
    engine.prefs.SetString(platform::StoreStandIn::kAnswerKey, "cancel");
    ASSERT_TRUE(engine.events.ClickNode(more->m_payBtn->GetNode()));
    Play(0.3);
    EXPECT_FALSE(Reward());
    EXPECT_TRUE(more->node().ActiveSelf()) << "the screen stays";
    EXPECT_EQ(Wallet().energy, 0);
    ASSERT_TRUE(engine.events.ClickNode(more->m_buyBtn->GetNode()));
    Play(0.3);
    EXPECT_EQ(Wallet().coin, 899);
    EXPECT_TRUE(Ui("ShopLayer"));
    EXPECT_FALSE(more->node().ActiveSelf());
}

TEST_F(MoreLivesTest, TheFullLivesNoticeShowsTheMaximumAndCloses) {
    core::LifeMgr::Max_Life = 8;
    engine::Node* n = Instantiate(FullLives::kPath);
    Play(0.3);
    auto* full = n ? n->GetComponent<FullLives>() : nullptr;
    ASSERT_TRUE(full);
    EXPECT_EQ(full->m_numText->text, "8");
    ASSERT_TRUE(engine.events.ClickNode(full->m_okBtn->GetNode()));
    Play(0.5);
    EXPECT_FALSE(Ui("FullLives"));
}

}  // namespace
}  // namespace screens::test
