// The map's free rewards as the game builds them, day after day on a set calendar: the daily
// ladder claimed once a day, single or doubled, over a week, into the next week and a year on;
// the video ladder's five videos a day with their chests, and its button on the map.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "ScratchDir.h"
#include "app/Game.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/LifeMgr.h"
#include "core/RewardConfig.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "core/VideoDataManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "screens/DailyLayer.h"
#include "screens/VideoLayer.h"

namespace {

using namespace std::chrono;
using core::GameGlobals;
using core::ItemType;

constexpr const char* kLeft = "Canvas/Pages/Content/MainPage/LeftPanel/";

struct FreeRewardsTest : ::testing::Test {
    ScratchDir dir{"match3-freerewards"};
    engine::Engine e;
    std::vector<core::RewardConfig> flown;
    struct Listener : engine::Object {
    } listener;

    FreeRewardsTest() {
        e.UseDataDir(dir);
        e.calendar.SetUtcOffset(seconds(0));
        e.calendar.SetWeekSettings(0, engine::WeekRule::FirstDay);
        RegisterGame(e);
        std::string error;
        EXPECT_TRUE(BootGame(e, error)) << error;
        GameGlobals::FirstEnterMain = false;
        Save().GetWalletData().curLevel = 30;
        core::EventCenter::Instance().AddListener(
            core::events::OnGetReward, &listener, "probe", [this](const std::any& a) {
                if (auto* row = std::any_cast<core::RewardConfig>(&a)) flown.push_back(*row);
            });
    }
    ~FreeRewardsTest() override {
        core::EventCenter::Instance().RemoveListener(core::events::OnGetReward, &listener, "probe");
        e.scenes.UnloadAll();
        platform::Platform::ResetForTests();
        core::ResetSingletonsForTests();
        GameGlobals::ResetLevelFlags();
        GameGlobals::FirstEnterMain = true;
        GameGlobals::DailyQueued = false;
        core::LifeMgr::Max_Life = 5;
    }

    static core::SaveManager& Save() { return core::SaveManager::Instance(); }
    static core::GameProgress& Progress() { return Save().GetGameProgress(); }
    engine::Node* Find(const std::string& path) { return e.scenes.Active()->Find(path); }
    engine::Node* Screen(const char* name) {
        engine::Node* root = GameGlobals::UIRoot.Get();
        return root ? root->Find(name) : nullptr;
    }
    template <class T>
    T* ScreenOf(const char* name) {
        engine::Node* n = Screen(name);
        return n ? n->GetComponent<T>() : nullptr;
    }
    bool Click(engine::Node* n) {
        if (!n) return false;
        const bool clicked = e.events.ClickNode(n);
        e.Frame(engine::Engine::kStep);
        return clicked;
    }
    void SetDay(int y, int m, int d, int hour = 12) {
        e.calendar.SetFixedNow(sys_days{year{y} / m / d} + hours(hour));
    }
    // The map of that day, with whatever the pop-up queue opened on the way in closed.
    void OpenMapOn(int y, int m, int d, int hour = 12) {
        SetDay(y, m, d, hour);
        e.scenes.Load("MainScene");
        e.Run(0.8);
        for (int i = 0; i < 10; ++i) {
            for (engine::Node* root : {GameGlobals::UIRoot.Get(), GameGlobals::UIRoot2.Get()})
                for (size_t k = 0; k < root->ChildCount(); ++k)
                    root->Child(k)->Destroy();
            e.Run(0.1);
        }
    }
    bool Shown(const std::string& path) {
        engine::Node* n = Find(path);
        return n && n->ActiveInHierarchy();
    }
    bool Interactable(engine::Ref<engine::Button>& b) { return b && b->IsInteractable(); }

    struct Goods {
        int coins;
        std::vector<int> counts;  // Rocket .. Dice
        std::vector<int> timed;   // seconds of each booster's period, 0 when none runs
        int lives;                // seconds of unlimited lives, 0 when none runs
    };
    static Goods Held() {
        Goods g{Save().GetWalletData().coin, {}, {}, 0};
        const core::Date now = core::Date::Now();
        for (int t = 1; t <= 7; ++t) {
            const core::Booster& b = Save().GetBooster(static_cast<ItemType>(t));
            g.counts.push_back(b.num);
            g.timed.push_back(b.IsUnlimitedAt(now) ? b.continueCount : 0);
        }
        const core::SingleData& s = Save().GetSingleData();
        if (s.unlimitOpen && s.unlimitTime + s.unlimitNum > now.WholeSeconds())
            g.lives = s.unlimitNum;
        return g;
    }
    // What a row of the daily table adds, `times` over.
    static Goods Plus(Goods g, const core::RewardConfig& row, int times) {
        g.coins += row.coin * times;
        for (const core::RewardStep& step : row.list) {
            const int n = step.num * times;
            if (step.type == ItemType::limitLife)
                g.lives = -n * 60;
            else if (n <= 0)
                g.timed[static_cast<size_t>(step.type) - 1] = -n * 60;
            else
                g.counts[static_cast<size_t>(step.type) - 1] += n;
        }
        return g;
    }
    static void ExpectGoods(const Goods& got, const Goods& want) {
        EXPECT_EQ(got.coins, want.coins);
        EXPECT_EQ(got.counts, want.counts);
        EXPECT_EQ(got.timed, want.timed);
        EXPECT_EQ(got.lives, want.lives);
    }
};

TEST_F(FreeRewardsTest, TheDailyRewardIsClaimedOnceADayAndTheVideoDoublesEverythingInTheRow) {
    const auto* table = core::ConfigTables::Shop(core::ConfigTables::kDailyConfigs);
    ASSERT_TRUE(table && table->configs.size() == 7u);
    for (size_t d = 1; d < 7; ++d)
        EXPECT_GT(table->configs[d].coin, table->configs[d - 1].coin) << "the week grows";
    // The ladder keeps the next day in view: 165 a day from 500, at its top from day 4 on.
    for (auto [claimed, y] : {std::pair{0, 500.f}, {1, 335.f}, {3, 5.f}, {4, 0.f}, {6, 0.f}})
        EXPECT_FLOAT_EQ(screens::DailyLayer::LadderY(claimed), y) << claimed;

    struct Day {
        int month, day;
        int row;      // the ladder's day it gives
        int times;    // 2: by the video
        bool repeat;  // the ladder opened again the same day gives nothing
    };
    // Saturday to Friday share the week of "tomorrow"; the next Saturday starts a new ladder.
    const Day days[] = {{2, 28, 0, 1, true}, {3, 1, 1, 1, false}, {3, 2, 2, 2, false},
                        {3, 3, 3, 1, false}, {3, 4, 4, 2, true},  {3, 5, 5, 2, false},
                        {3, 6, 6, 1, false}, {3, 7, 0, 2, false}};
    for (const Day& c : days) {
        SCOPED_TRACE("2026-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        OpenMapOn(2026, c.month, c.day);
        EXPECT_EQ(Progress().daily_get_num, c.row);
        EXPECT_TRUE(Shown(std::string(kLeft) + "DailyBtn/dot")) << "today's reward waits";
        ASSERT_TRUE(Click(Find(std::string(kLeft) + "DailyBtn")));
        auto* daily = ScreenOf<screens::DailyLayer>("DailyLayer");
        ASSERT_TRUE(daily);
        e.Run(0.3);
        ASSERT_TRUE(Interactable(daily->btn_cliam));
        EXPECT_FLOAT_EQ(daily->AnchoredY(), screens::DailyLayer::LadderY(c.row));

        const Goods want = Plus(Held(), table->configs[static_cast<size_t>(c.row)], c.times);
        flown.clear();
        if (c.times == 2)
            daily->m_videoButton->VideoSuccess();
        else
            ASSERT_TRUE(Click(&daily->btn_cliam->node()));
        ExpectGoods(Held(), want);
        EXPECT_TRUE(Progress().is_daily_get_today);
        EXPECT_EQ(Progress().daily_get_num, c.row + 1);
        e.Run(0.3);
        EXPECT_EQ(Screen("DailyLayer"), nullptr);
        EXPECT_FALSE(Shown(std::string(kLeft) + "DailyBtn/dot"));
        ASSERT_TRUE(Click(Find("Canvas/UIRoot/PurchaseComplete/bg/m_continueBtn")));
        ASSERT_EQ(flown.size(), 1u) << "the map flies the doubled row";
        EXPECT_EQ(flown[0].coin, table->configs[static_cast<size_t>(c.row)].coin * c.times);

        {  // Written at once: the claim and its goods are on disk together.
            core::SaveManager disk;
            disk.Load();
            EXPECT_EQ(disk.GetWalletData().coin, want.coins);
            EXPECT_EQ(disk.GetGameProgress().daily_get_num, c.row + 1);
            EXPECT_TRUE(disk.GetGameProgress().is_daily_get_today);
        }
        if (c.repeat) {
            e.Run(3);
            OpenMapOn(2026, c.month, c.day, 20);
            ASSERT_TRUE(Click(Find(std::string(kLeft) + "DailyBtn")));
            auto* again = ScreenOf<screens::DailyLayer>("DailyLayer");
            ASSERT_TRUE(again);
            EXPECT_FALSE(Interactable(again->btn_cliam));
            EXPECT_FALSE(again->m_videoButton->node().GetComponent<engine::Button>()->interactable);
            EXPECT_TRUE(again->obj_black_bg[static_cast<size_t>(c.row)]->ActiveSelf());
            const Goods before = Held();
            again->ClaimReward(1);
            again->VideoSuccess();
            ExpectGoods(Held(), before);
            EXPECT_EQ(Progress().daily_get_num, c.row + 1);
        }
        e.Run(3);
    }
}

// The day's and the week's keys carry the year: the same day of the next year is a new day
// and a new ladder, though its week number and day of the year are the same.
TEST_F(FreeRewardsTest, AYearLaterOnTheSameDayTheDailyRewardAndTheVideosAreFresh) {
    OpenMapOn(2026, 3, 4);
    ASSERT_TRUE(Click(Find(std::string(kLeft) + "DailyBtn")));
    e.Run(0.3);
    ScreenOf<screens::DailyLayer>("DailyLayer")->ClaimReward(1);
    auto& free = core::VideoDataManager::Instance().GetData().freeCoinData;
    free.count = 0;
    core::VideoDataManager::Instance().Save();
    e.Run(1);

    OpenMapOn(2026, 3, 4, 22);
    EXPECT_TRUE(Progress().is_daily_get_today) << "the same day";
    EXPECT_FALSE(Shown(std::string(kLeft) + "FreeCoinBtn"));

    OpenMapOn(2027, 3, 4);
    EXPECT_FALSE(Progress().is_daily_get_today);
    EXPECT_EQ(Progress().daily_get_num, 0);
    EXPECT_TRUE(Shown(std::string(kLeft) + "DailyBtn/dot"));
    EXPECT_EQ(free.count, 5);
    EXPECT_TRUE(Shown(std::string(kLeft) + "FreeCoinBtn"));
}

TEST_F(FreeRewardsTest, FiveVideosADayPayCoinsAndOpenThreeChestsThenTheButtonGoes) {
    struct Video {
        std::vector<int> timed;  // Rocket, TNT, Lightball seconds after the video
        int lives;               // unlimited lives' seconds after the video
        size_t listed;           // goods the flight shows besides the coins
    };
    // Periods that still run are lengthened: the chests of the 3rd and 5th add to the 1st's.
    const Video videos[] = {{{0, 0, 0}, 900, 1},
                            {{0, 0, 0}, 900, 0},
                            {{0, 900, 0}, 1800, 2},
                            {{0, 900, 0}, 1800, 0},
                            {{900, 1800, 900}, 2700, 4}};
    OpenMapOn(2026, 3, 2);
    const std::string button = std::string(kLeft) + "FreeCoinBtn";
    ASSERT_TRUE(Shown(button));
    int coins = Save().GetWalletData().coin;
    for (size_t v = 0; v < 5; ++v) {
        SCOPED_TRACE("video " + std::to_string(v + 1));
        ASSERT_TRUE(Click(Find(button)));
        auto* ladder = ScreenOf<screens::VideoLayer>("VideoLayer");
        ASSERT_TRUE(ladder);
        e.Run(0.3);
        flown.clear();
        ladder->m_freeBtn->VideoSuccess();
        ladder->m_freeBtn->VideoSuccess();  // a second completion grants nothing more
        coins += screens::VideoLayer::kCoins;
        const Goods held = Held();
        EXPECT_EQ(held.coins, coins);
        EXPECT_EQ(std::vector<int>(held.timed.begin(), held.timed.begin() + 3), videos[v].timed);
        EXPECT_EQ(held.lives, videos[v].lives);
        EXPECT_EQ(core::VideoDataManager::Instance().GetData().freeCoinData.count,
                  static_cast<int>(4 - v));
        {  // Both saves are written before the chest has opened.
            core::SaveManager disk;
            disk.Load();
            EXPECT_EQ(disk.GetWalletData().coin, coins);
        }
        e.Run(3);
        EXPECT_EQ(Screen("VideoLayer"), nullptr) << "the screen closes after each video";
        ASSERT_EQ(flown.size(), 1u);
        EXPECT_EQ(flown[0].coin, screens::VideoLayer::kCoins);
        EXPECT_EQ(flown[0].list.size(), videos[v].listed);
        EXPECT_EQ(
            Find(std::string(kLeft) + "FreeCoinBtn/count/num")->GetComponent<engine::Text>()->text,
            std::to_string(4 - v));
        e.Run(2);
    }
    EXPECT_FALSE(Shown(button)) << "no video left today";

    // Opened anyway with none left, it offers and grants nothing.
    engine::Node* n =
        e.Resources().Instantiate(screens::VideoLayer::kPath, GameGlobals::UIRoot.Get());
    e.Run(0.3);
    auto* ladder = n->GetComponent<screens::VideoLayer>();
    EXPECT_FALSE(ladder->m_freeBtn->node().GetComponent<engine::Button>()->interactable);
    ladder->VideoSuccess();
    EXPECT_EQ(Save().GetWalletData().coin, coins);

    OpenMapOn(2026, 3, 2, 23);
    EXPECT_FALSE(Shown(button)) << "the same calendar day";
    OpenMapOn(2026, 3, 3, 0);
    EXPECT_TRUE(Shown(button)) << "a new calendar day, not 24 hours later";
    EXPECT_EQ(core::VideoDataManager::Instance().GetData().freeCoinData.count, 5);
}

// The way back from a won level offers the rating at its levels; a "not really" stores nothing,
// so the next such level offers it again, and once rated it never comes back.
TEST_F(FreeRewardsTest, TheRatingPromptComesBackAtItsLevelsUntilThePlayerRates) {
    struct Case {
        int level;  // the next to play
        bool offered;
        const char* answer;
    };
    const Case cases[] = {{21, true, "m_badBtn"},
                          {22, false, nullptr},
                          {61, true, "m_goodBtn"},
                          {101, false, nullptr},
                          {301, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Save().GetWalletData().curLevel = c.level;
        GameGlobals::ReturnFromWin = true;
        GameGlobals::WinCoins = 0;
        SetDay(2026, 3, 2);
        e.scenes.Load("MainScene");
        e.Run(1.5);
        // Other pop-ups of the moment go first; each close lets the next come.
        for (int i = 0; i < 10 && !Screen("RateLayer"); ++i) {
            for (engine::Node* root : {GameGlobals::UIRoot.Get(), GameGlobals::UIRoot2.Get()})
                for (size_t k = 0; k < root->ChildCount(); ++k)
                    root->Child(k)->Destroy();
            e.Run(0.2);
        }
        ASSERT_EQ(Screen("RateLayer") != nullptr, c.offered);
        if (c.answer) {
            e.Run(0.3);
            ASSERT_TRUE(Click(Find(std::string("Canvas/UIRoot/RateLayer/bg/") + c.answer)));
            e.Run(0.5);
            EXPECT_EQ(Screen("RateLayer"), nullptr);
        }
        e.Run(2.5);
    }
    EXPECT_EQ(e.prefs.GetInt("rate"), 1);
}

}  // namespace
