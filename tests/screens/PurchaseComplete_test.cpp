// The reward-received screen: the grant of a row, and where its continue hands over.
#include <gtest/gtest.h>

#include <any>

#include "ScreensTest.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/SaveManager.h"
#include "screens/PurchaseComplete.h"

using namespace screens::test;
using core::ItemType;
using core::RewardConfig;
using screens::PurchaseComplete;

namespace {

// Opens the reward screen inside a running level, hands it a reward row and checks the wallet, the
// save on disk and the events that follow. The constructor's listeners append each event's name to
// `raised` in order, and `flown` keeps the row carried by OnGetReward, so a test can tell whether
// a flight was asked for. The grant is expected inside SetReward itself, while the continue click
// only closes the screen and passes control on. Where it passes to depends on `preObj`: unset, the
// flight starts; set, the screen below is shown again. The listeners capture `this`, so the
// destructor removes them under the same names and tags.
struct PurchaseCompleteTest : ScreensTest {
    std::vector<std::string> raised;
    std::optional<RewardConfig> flown;

    PurchaseCompleteTest() {
        auto& center = core::EventCenter::Instance();
        for (auto name :
             {core::events::ChangeCoin, core::events::BuyGoodSuccess, core::events::HideSpecial})
            center.AddListener(name, this, std::string(name),
                               [this, name](const std::any&) { raised.emplace_back(name); });
        center.AddListener(core::events::OnGetReward, this, "flight", [this](const std::any& a) {
            raised.emplace_back(core::events::OnGetReward);
            if (auto* row = std::any_cast<RewardConfig>(&a)) flown = *row;
        });
    }
    ~PurchaseCompleteTest() override {
        auto& center = core::EventCenter::Instance();
        for (auto name :
             {core::events::ChangeCoin, core::events::BuyGoodSuccess, core::events::HideSpecial})
            center.RemoveListener(name, this, std::string(name));
        center.RemoveListener(core::events::OnGetReward, this, "flight");
    }

    PurchaseComplete* Open() {
        engine::Node* n = engine.Resources().Instantiate(PurchaseComplete::kPath,
                                                         core::GameGlobals::UIRoot.Get());
        return n ? n->GetComponent<PurchaseComplete>() : nullptr;
    }
};

// A row that names coins and unlimited lives twice, once in its own fields and once in the list,
// so the test can see that both are added. Negative list amounts are minutes of unlimited use, as
// `unlimitLife` is: TNT at -30 becomes 1800 seconds.
RewardConfig Pack() {
    RewardConfig row;
    row.title = "coin_pack";
    row.coin = 500;
    row.list = {{ItemType::Coin, 100},
                {ItemType::Rocket, 2},
                {ItemType::TNT, -30},
                {ItemType::limitLife, -30}};
    row.unlimitLife = 60;
    row.lives = 5;
    return row;
}

TEST_F(PurchaseCompleteTest, ARowIsGrantedAtOnceWrittenToTheSaveAndOnlyOnce) {
    ASSERT_TRUE(Start("R G B\nG B R"));
    auto& save = core::SaveManager::Instance();
    // Balances are read before the grant because the checks compare differences, not absolute
    // amounts.
    const int coins = save.GetWalletData().coin;
    const int rockets = save.GetBooster(ItemType::Rocket).num;
    const int lives = save.GetWalletData().energy;
    auto* screen = Open();
    ASSERT_TRUE(screen);
    screen->SetReward(Pack());
    // The second call must be refused and logged. If it were granted too, the coins would rise by
    // 1200 instead of 600.
    screen->SetReward(Pack());
    EXPECT_TRUE(Logged("was not granted"));

    // Runs on three states that must agree: the live save, a reload from disk and the live save
    // after the continue. Coins rise by 500 + 100; unlimited lives last 30 + 60 minutes, so 1800 +
    // 3600 = 5400 seconds.
    auto check = [&](core::SaveManager& s, const char* where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(s.GetWalletData().coin, coins + 600);
        EXPECT_EQ(s.GetBooster(ItemType::Rocket).num, rockets + 2);
        EXPECT_TRUE(s.GetBooster(ItemType::TNT).isUnlimit);
        EXPECT_EQ(s.GetBooster(ItemType::TNT).continueCount, 1800);
        EXPECT_TRUE(s.GetSingleData().unlimitOpen);
        EXPECT_EQ(s.GetSingleData().unlimitNum, 1800 + 3600);
        EXPECT_EQ(s.GetWalletData().energy, lives) << "the map's flight gives the row's lives";
    };
    check(save, "in memory");
    {
        // On disk before the player continues, and before any save request falls due.
        core::SaveManager reloaded;
        // No frame has run since SetReward, so a save put off to a later frame would fail here. A
        // separate manager is used because `save` would answer from its own memory.
        reloaded.Load();
        check(reloaded, "on disk");
    }

    Click(screen->m_continueBtn->GetNode());
    // Both buttons are tapped with no frame between them, so the screen is still there for the
    // second tap. It must not hand over again, which the single BuyGoodSuccess in `raised` shows.
    Click(screen->m_closeBtn->GetNode());
    engine.Run(0.3);
    EXPECT_FALSE(Screen("PurchaseComplete"));
    check(save, "after continue");
    ASSERT_TRUE(flown) << "on its own, the continue starts the map's flight";
    // The flight gets the row as it was set, with its own 500, not the granted total of 600.
    EXPECT_EQ(flown->coin, 500);
    EXPECT_EQ(raised, (std::vector<std::string>{"ChangeCoin", "OnGetReward", "BuyGoodSuccess"}))
        << "ChangeCoin by the coin step of the grant; one continue";
    EXPECT_EQ(errors, 0);
}

TEST_F(PurchaseCompleteTest, OverAnotherScreenTheContinueHandsBackWithoutAFlight) {
    ASSERT_TRUE(Start("R G B\nG B R"));
    engine::Node* below =
        engine.Resources().Instantiate("UI/layer/ShopLayer", core::GameGlobals::UIRoot.Get());
    ASSERT_TRUE(below);
    auto* screen = Open();
    ASSERT_TRUE(screen);
    // The screen below is linked and hidden before the reward is set; the continue has to bring it
    // back.
    screen->preObj = below;
    below->SetActive(false);
    RewardConfig boosters;
    boosters.title = "specialoffer";
    boosters.list = {{ItemType::Hammer, 3}};
    bool continued = false;
    screen->SetContinueAction([&] { continued = true; });
    screen->SetReward(boosters);
    EXPECT_TRUE(raised.empty()) << "no coins granted, no ChangeCoin";
    // HideSpecial is not raised within SetReward, as the empty list above shows, but within the
    // next 0.15 seconds and without a click.
    engine.Run(0.15);
    EXPECT_EQ(engine::Engine::Current().prefs.GetInt(PurchaseComplete::kBuySpecialKey), 1);
    EXPECT_EQ(raised, (std::vector<std::string>{"HideSpecial"})) << "before the player continues";

    Click(screen->m_continueBtn->GetNode());
    engine.Run(0.5);
    EXPECT_TRUE(continued);
    EXPECT_FALSE(Screen("PurchaseComplete"));
    EXPECT_TRUE(below->ActiveSelf()) << "the screen below is back";
    EXPECT_FALSE(flown);
    // ChangeCoin comes with the continue here although the row holds no coins. OnGetReward is
    // absent because the player returns to the screen below.
    EXPECT_EQ(raised, (std::vector<std::string>{"HideSpecial", "ChangeCoin", "BuyGoodSuccess"}));
    EXPECT_EQ(errors, 0);
}

}  // namespace
