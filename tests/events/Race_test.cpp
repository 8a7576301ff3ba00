// The weekly race: the join and its opponents, their simulated climb, the ranks, the end of a
// race and its reward, the race file, the map button and the race's screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/EventRules.h"
#include "core/EventsLink.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/LivesManager.h"
#include "core/RecordFile.h"
#include "engine/Random.h"
#include "events/BalloonRace.h"
#include "events/BalloonRaceUI.h"
#include "events/EventComponents.h"
#include "screens/MapScreensTest.h"
#include "screens/ShowBoxes.h"
#include "screens/StartLayer.h"
#include "teams/TeamManager.h"
#include "teams/UserConfigStore.h"

namespace events::test {
namespace {

using core::GameGlobals;
using nlohmann::json;

// The name is built from the id, so id 21 gives "Rival21", and a stored user can be traced back to
// the record it came from. The default logo is one the race knows, so a record logs no logo
// complaint unless the test passes another.
json Opponent(int id, int level, const std::string& logo = "teamlogo_pattern_sun02") {
    return {{"id", id},         {"name", "Rival" + std::to_string(id)}, {"level", level},
            {"teamName", "Sun"}, {"teamImage", logo}};
}

// The code stays 200 whatever msg says, so a refused answer differs from an accepted one in msg
// alone. The result is text, as the list handler takes the raw reply and parses it itself.
std::string Reply(const json& opponents, const std::string& msg = "success") {
    return json{{"msg", msg}, {"code", 200}, {"data", opponents}}.dump();
}

// Puts the player at level 40 before each test. A race is won 15 levels above the join level, so
// after a join at 40 the finish is level 55.
struct RaceTest : screens::test::MapScreensTest {
    RaceTest() {
        RegisterEventComponents(engine.components);
        GameGlobals::CurrentLevel = 40;
    }
    BalloonRaceManager& Race() { return BalloonRaceManager::Instance(); }
    BalloonRaceData& Data() { return Race().GetBalloonRaceData(); }
    // The join as StartBalloonRaceActivity makes it, answered by `reply`.
    void Join(const std::string& reply) {
        // This is the live race state, not a copy. The fresh empty list drops the opponents of an
        // earlier join, and isOpen is already true when the reply arrives, so a refused reply has
        // to turn it off again.
        BalloonRaceData& d = Data();
        d.userLists.emplace();
        d.isOpen = true;
        // With both levels equal the player starts at progress 0, since progress is the level
        // minus startLevel.
        d.startLevel = d.currLevel = GameGlobals::CurrentLevel;
        Race().OnBalloonRaceListLoaded(reply);
    }
    void JoinFour(int level = 40) {
        Join(Reply(json::array({Opponent(11, level), Opponent(12, level), Opponent(13, level),
                                Opponent(14, level)})));
    }
    // Every opponent at the pace, from its level now.
    void Pace(int sepTime) {
        // sepTime is the seconds an opponent needs for one level. At 200 it climbs 15 levels in
        // 3000 seconds; at 2999 it gains nothing in the first 1000, which the tests use to hold
        // opponents still.
        for (auto& u : *Data().userLists)
            u.sepTime = sepTime;
    }
    // A new run: the race file read again.
    void Restart() { Race().LoadGameData(); }
    // The table is indexed by place, with list[0] for first place, and the num of that entry's
    // first item is the coin amount. Reading it here keeps the tests right when the configured
    // rewards change.
    const core::BookConfigs& Rewards() { return *core::events::Table(kRaceConfigs); }
};

TEST_F(RaceTest, AJoinTakesFourOpponentsAndFillsAShortListWithStandIns) {
    struct Case {
        int sent;
        int standIns;
    };
    for (const Case c : {Case{4, 0}, Case{2, 2}, Case{0, 4}}) {
        SCOPED_TRACE(c.sent);
        json list = json::array();
        for (int i = 0; i < c.sent; ++i)
            list.push_back(Opponent(100 + i, 42));
        logs.clear();
        Join(Reply(list));
        const BalloonRaceData& d = Data();
        ASSERT_TRUE(d.isOpen);
        ASSERT_EQ(d.userLists->size(), 4u);
        int standIns = 0;
        std::set<int> ids;
        for (const auto& u : *d.userLists) {
            standIns += u.id < 0;
            // insert reports false in second for a value already in the set, so a repeated id
            // among the four fails here.
            EXPECT_TRUE(ids.insert(u.id).second);
            EXPECT_FALSE(u.name.empty());
            // Equal levels mean an opponent starts at progress 0, whatever its level is; here the
            // sent ones stand at 42 while the player is at 40.
            EXPECT_EQ(u.startLevel, u.level);
            EXPECT_GE(u.sepTime, kMinSepTime);
            EXPECT_LE(u.sepTime, kMaxSepTime);
        }
        EXPECT_EQ(standIns, c.standIns);
        EXPECT_EQ(Count("local stand-ins fill the race"), c.standIns > 0 ? 1 : 0);
        EXPECT_EQ(d.joinRaceTime, Now().WholeSeconds());
        // Ends this race so that the next case joins from a closed one.
        Race().SetBalloonRaceOver();
    }
    // Records with no name or a repeated id (the player's own among them) are left out.
    teams::UserConfigStore::Instance().GetUserInfo().id = 7;
    Join(Reply(json::array({Opponent(7, 40), Opponent(21, 40), Opponent(21, 40),
                            json{{"id", 22}, {"level", 40}}, "not a record"})));
    ASSERT_EQ(Data().userLists->size(), 4u);
    EXPECT_EQ((*Data().userLists)[0].id, 21);
    EXPECT_LT((*Data().userLists)[1].id, 0);
}

TEST_F(RaceTest, AFailedOrRefusedAnswerLeavesTheRaceNotJoined) {
    // The first reply is well-formed but refused, the second is not JSON at all. Both have to end
    // the same way: closed, with an empty list that still exists.
    for (const std::string& reply : {Reply(json::array(), "error"), std::string("<html>")}) {
        Join(reply);
        EXPECT_FALSE(Data().isOpen);
        EXPECT_TRUE(Data().userLists->empty());
        EXPECT_EQ(Data().startLevel, 40) << "the join's values stay";
    }
    // The real request, to a backend that is not there.
    auto& client = teams::TeamManager::Instance();
    client.baseUrl = "http://127.0.0.1:9/social_app";
    Race().StartBalloonRaceActivity();
    EXPECT_TRUE(Data().isOpen) << "while the answer is awaited";
    // The request runs in real time, which the simulated clock does not move, so the loop really
    // sleeps. It runs a frame each round to let the answer be handled, and gives up after 5000
    // rounds instead of hanging.
    for (int i = 0; i < 5000 && Data().isOpen; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    Frames(2);
    EXPECT_FALSE(Data().isOpen);
    EXPECT_GE(Count("not joined"), 1);
    EXPECT_FALSE(File(BalloonRaceManager::kFileName).empty() &&
                 std::filesystem::exists(File(BalloonRaceManager::kFileName)))
        << "a failed join writes nothing";
}

TEST_F(RaceTest, TheFirstJoinOfAWeekGivesHalfAnHourOfUnlimitedLivesAndOpensTheRaceLater) {
    JoinFour();
    EXPECT_TRUE(core::SaveManager::Instance().GetSingleData().unlimitOpen);
    // The bonus is kept in seconds: 1800 is 30 minutes.
    EXPECT_EQ(core::SaveManager::Instance().GetSingleData().unlimitNum, 1800);
    EXPECT_EQ(Ui("BalloonRace(Clone)"), nullptr);
    // The first join of the week does not show the race screen at once; 1.6 seconds are enough for
    // it to appear. Other tests wait as long and destroy it before they open their own.
    Play(1.6);
    EXPECT_NE(GameGlobals::UIRoot->Find("BalloonRace"), nullptr);

    // After a race ended this week: no bonus, the race screen at once.
    Race().SetBalloonRaceOver();
    // Clears what the first join granted. Without this the flag checked below would still be set
    // from then and would say nothing about the second join.
    core::LivesManager::Instance().EndUnlimitedLives();
    JoinFour();
    EXPECT_FALSE(core::SaveManager::Instance().GetSingleData().unlimitOpen);
}

TEST_F(RaceTest, OpponentsClimbAtTheirOwnPaceFromTheJoinAndNeverFall) {
    GameGlobals::CurrentLevel = 57;
    JoinFour(57);
    auto& list = *Data().userLists;
    list[0].sepTime = 200;
    list[1].sepTime = 2999;
    list[2].sepTime = 333;
    list[3].sepTime = 500;
    list[3].level = 70;  // raised earlier beyond its pace
    // A level is the start level plus the whole steps since the join: 57 + 1000 / 200 = 62, and
    // 1000 / 2999 = 0 leaves 57. For the last one 57 + 1000 / 500 = 59 lies below its 70, so the
    // higher level stays.
    Advance(1000);
    Race().UpdateUsersDataAI();
    EXPECT_EQ(list[0].level, 62);
    EXPECT_EQ(list[1].level, 57);
    EXPECT_EQ(list[2].level, 60) << "1000 / 333, the fraction dropped";
    EXPECT_EQ(list[3].level, 70);
    // Brings the time since the join to 4000 seconds, so the first opponent stands at 57 + 4000 /
    // 200 = 77, five levels past the finish.
    Advance(200 * 20 - 1000);
    Race().UpdateUsersDataAI();
    EXPECT_EQ(list[0].level, 77) << "steps are not capped at 15";
}

TEST_F(RaceTest, RanksPutAnOpponentBeforeThePlayerAtTheFinishAndTheCompactOrderIsUncapped) {
    std::vector<BalloonRaceUserInfo> o(4);
    for (size_t i = 0; i < 4; ++i)
        o[i].startLevel = 10;
    // The trailing numbers are progress, level minus startLevel. The completed times are set
    // against the progress on purpose: index 2 has climbed less than index 1 but finished earlier,
    // at 40 against 50, so the two orders must differ.
    o[0].level = 20;  // 10
    o[1].level = 30;  // 20: finished
    o[2].level = 26;  // 16: finished
    o[3].level = 15;  // 5
    o[1].completedTime = 50;
    o[2].completedTime = 40;
    // The race screen: capped 15 for both finishers, the earlier one first, then the player.
    EXPECT_EQ(RaceOrder(o, 15), (std::vector<int>{2, 1, kPlayerRow, 0, 3}));
    // Ties go to the opponent before the finish too: index 0 has progress 10 like the player and
    // stands ahead.
    EXPECT_EQ(RaceOrder(o, 10), (std::vector<int>{2, 1, 0, kPlayerRow, 3}));
    // The compact standings: 20 above 16, both shown 15/15; the player after equals.
    EXPECT_EQ(CompactOrder(o, 16), (std::vector<int>{1, 2, kPlayerRow, 0, 3}));
    // The player's 5 equals the progress of index 3, so the player comes last.
    EXPECT_EQ(CompactOrder(o, 5), (std::vector<int>{1, 2, 0, 3, kPlayerRow}));
}

TEST_F(RaceTest, TheRaceEndsAtTheFinishAndGrantsThePlaceOnceWithoutTheChestBeingOpened) {
    struct Case {
        int finishedBefore;  // opponents at the finish when the player arrives
        int place;           // -1: no reward
    };
    // The place counts from 0 and equals the number of opponents already at the finish: with one
    // there, the player takes place 1, the second reward.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.place);
        GameGlobals::CurrentLevel = 40;
        // Clears the race and the place left by the previous case, so that each case starts
        // unjoined.
        Race().ResetBalloonRace();
        JoinFour();
        // At this pace the opponents gain nothing during the test, so those at the finish are
        // exactly the ones raised by 15 below. The update never lowers a level, so the raised ones
        // stay there.
        Pace(2999);
        for (int i = 0; i < c.finishedBefore; ++i)
            (*Data().userLists)[static_cast<size_t>(i)].level += 15;
        // Read after the join and before the end, so the difference is the race reward alone.
        const int coins = Wallet().coin;
        GameGlobals::CurrentLevel = 40 + 14;
        // The finish is reached at 15 levels above the start, not before: 54 - 40 = 14 keeps the
        // race running.
        EXPECT_FALSE(Race().CheckRaceEnd()) << "14 levels won";
        GameGlobals::CurrentLevel = 40 + 15;
        EXPECT_TRUE(Race().CheckRaceEnd());
        const int reward = Rewards().list[static_cast<size_t>(c.place)].list[0].num;
        EXPECT_EQ(Wallet().coin, coins + reward);
        EXPECT_FALSE(Data().isOpen);
        // isStart outlasts the race: it still says that a race was joined this week, while isOpen
        // says that one is running.
        EXPECT_TRUE(Data().isStart);
        EXPECT_EQ(Data().rewardPlace, c.place);
        // Once: again, and after a restart.
        EXPECT_FALSE(Race().CheckRaceEnd());
        // The ended state must have reached the file by now. If it had not, the reload would bring
        // back a running race with the player at the finish, and the next check would pay a second
        // time.
        Restart();
        EXPECT_FALSE(Race().CheckRaceEnd());
        EXPECT_EQ(Wallet().coin, coins + reward);
        // The chest only shows what was granted, then leads to a new race.
        ASSERT_NE(ShowRaceChest(Data().rewardPlace), nullptr);
        // Showing the chest uses up the waiting place, so the same reward is not offered again;
        // the coins were paid when the race ended.
        EXPECT_EQ(Data().rewardPlace, -1);
        EXPECT_EQ(Wallet().coin, coins + reward);
    }
}

TEST_F(RaceTest, ThreeFinishedOpponentsEndTheRaceWithNoReward) {
    JoinFour();
    Pace(200);
    const int coins = Wallet().coin;
    // 3000 seconds at 200 a level bring all four opponents to progress 15. Three finishers already
    // take the three rewarded places, so the player's own 15 earns nothing.
    Advance(200 * 15);
    GameGlobals::CurrentLevel = 40 + 15;  // the player too, too late
    EXPECT_TRUE(Race().CheckRaceEnd());
    EXPECT_EQ(Wallet().coin, coins);
    EXPECT_EQ(Data().rewardPlace, -1);
    EXPECT_TRUE(Data().userLists->empty());
    EXPECT_FALSE(Data().isOpen);
    // With rewardPlace at -1 there is nothing to collect, so the map button must not offer a
    // chest.
    EXPECT_FALSE(BalloonRaceBtn::Claimable());
}

TEST_F(RaceTest, TheRaceFileKeepsTheJoinAsSecondsAndRepairsAnOldOrBadJoinTime) {
    JoinFour();
    const int64_t joined = Data().joinRaceTime;
    Restart();
    EXPECT_EQ(Data().joinRaceTime, joined);
    EXPECT_EQ(Data().userLists->size(), 4u);
    const auto raw = core::ReadRecordJson(BalloonRaceManager::kFileName);
    ASSERT_TRUE(raw);
    EXPECT_TRUE((*raw)["joinRaceTime"].is_number_integer());

    // A date as text, a negative number and a time still to come are each replaced by the current
    // time. The race itself goes on.
    for (const json& bad : {json("3/10/2026 12:00:00 PM"), json(-5), json(Now().WholeSeconds() + 99999)}) {
        SCOPED_TRACE(bad.dump());
        // Each case changes a fresh copy of the good file, so the join time is the one bad value
        // in it.
        json file = *raw;
        file["joinRaceTime"] = bad;
        ASSERT_TRUE(core::WriteRecordJson(BalloonRaceManager::kFileName, file));
        // Moves the clock away from the original join time, so that a repair to now can be told
        // from a return of the old value.
        Advance(10);
        logs.clear();
        Restart();
        EXPECT_EQ(Data().joinRaceTime, Now().WholeSeconds());
        EXPECT_EQ(Count("repaired to now"), 1);
        EXPECT_TRUE(Data().isOpen);
    }
    // A running race whose list was cut short is not joined.
    json file = *raw;
    file["userLists"] = json::array({file["userLists"][0]});
    ASSERT_TRUE(core::WriteRecordJson(BalloonRaceManager::kFileName, file));
    Restart();
    EXPECT_FALSE(Data().isOpen);
}

TEST_F(RaceTest, ATeamLogoFromOutsideIsShownOnlyWhenItIsOneOfTheSet) {
    EXPECT_EQ(TeamLogoSprite("teamlogo_pattern_sun02"), "team/teamlogo/teamlogo_pattern_sun02");
    for (const char* bad : {"../../secret", "teamlogo_unknown", "", "team/teamlogo/x"})
        EXPECT_EQ(TeamLogoSprite(bad), "team/teamlogo/teamlogo_default") << bad;
    // The logo is also checked when a record is taken in, so the stored name is already the
    // default. The second record's logo is known, hence a single log entry.
    Join(Reply(json::array({Opponent(1, 40, "../../etc/passwd"), Opponent(2, 40)})));
    EXPECT_EQ((*Data().userLists)[0].teamImage, kDefaultTeamLogo);
    EXPECT_EQ(Count("unknown team logo"), 1);
    // Each name the set accepts must lead to a sprite that exists, or an accepted logo would show
    // nothing.
    for (const std::string& logo : TeamLogoNames())
        EXPECT_TRUE(engine.Sprites().Covered(TeamLogoSprite(logo))) << logo;
}

TEST_F(RaceTest, TheButtonCountsDownToSundayAndHidesFromSundayToWednesday) {
    // The bounds belong to the smaller unit: exactly 3600 seconds are still written as minutes and
    // seconds, and one second more switches to hours. Smaller remainders are dropped, so 86401
    // gives "1d 0h".
    EXPECT_EQ(RaceCountdownText(3600), "60:00");
    EXPECT_EQ(RaceCountdownText(3601), "1h 0m");
    EXPECT_EQ(RaceCountdownText(86401), "1d 0h");
    EXPECT_EQ(RaceCountdownText(0), "Finish");
    // Thursday 2026-03-12 10:00.
    Advance(2 * 86400 - 2 * 3600);
    engine::Node* btn = Instantiate("UI/balloonrace/BalloonRaceBtn");
    Frames(2);
    EXPECT_TRUE(btn->ActiveSelf());
    EXPECT_EQ(TextAt("BalloonRaceBtn/time/text"), "2d 14h");
    EXPECT_FALSE(btn->Find("dot")->ActiveSelf());
    // A won place waits: "Open" and the dot.
    Data().rewardPlace = 1;
    core::EventCenter::Instance().Dispatch(core::events::balloonrace_update_btn);
    Play(1.1);
    EXPECT_EQ(TextAt("BalloonRaceBtn/time/text"), "Open");
    EXPECT_TRUE(btn->Find("dot")->ActiveSelf());
    btn->Destroy();
    Frames(1);
    // Tuesday: gone at its first tick.
    Advance(5 * 86400);
    engine::Node* tuesday = Instantiate("UI/balloonrace/BalloonRaceBtn");
    Frames(2);
    EXPECT_FALSE(tuesday->ActiveSelf());
}

TEST_F(RaceTest, TheButtonOpensTheJoinPopUpTheRaceOrTheChestAndNeedsTheNetwork) {
    Advance(2 * 86400);  // Thursday
    engine::Node* btn = Instantiate("UI/balloonrace/BalloonRaceBtn");
    Frames(2);
    ASSERT_TRUE(engine.events.ClickNode(btn));
    Frames(2);
    EXPECT_NE(GameGlobals::UIRoot->Find("BalloonRaceStartLayer"), nullptr);
    ASSERT_TRUE(Click("BalloonRaceStartLayer/bg/CloseBtn"));
    Play(0.5);
    JoinFour();
    Play(1.6);
    if (engine::Node* race = GameGlobals::UIRoot->Find("BalloonRace")) race->Destroy();
    Frames(1);
    ASSERT_TRUE(engine.events.ClickNode(btn));
    Frames(2);
    EXPECT_NE(GameGlobals::UIRoot->Find("BalloonRace"), nullptr);
    GameGlobals::UIRoot->Find("BalloonRace")->Destroy();
    Frames(1);
    // The click is still taken by the button, so ClickNode succeeds; what fails without a network
    // is the opening of the screen.
    engine.prefs.SetString("device_network", "none");
    ASSERT_TRUE(engine.events.ClickNode(btn));
    Frames(2);
    EXPECT_EQ(GameGlobals::UIRoot->Find("BalloonRace"), nullptr) << "a toast instead";
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(RaceTest, TheRaceScreenMovesTheOpponentsThenThePlayerAndRanksTheLanes) {
    JoinFour();
    Play(1.6);
    if (engine::Node* race = GameGlobals::UIRoot->Find("BalloonRace")) race->Destroy();
    Frames(1);
    Pace(2999);
    (*Data().userLists)[2].sepTime = 200;
    // 1000 seconds give opponent 2 five levels, 40 + 5 = 45, and the others 1000 / 2999 = 0. The
    // player's 43 is progress 3, so opponent 2 ranks first (place 0) and the player second (place
    // 1).
    Advance(200 * 5);
    GameGlobals::CurrentLevel = 43;
    engine::Node* screen = Instantiate(BalloonRaceManager::kRaceLayer);
    Frames(2);
    auto* ui = screen->GetComponent<BalloonRaceUI>();
    ASSERT_EQ(ui->userListItems.size(), 4u);
    // The lanes move step by step, so their levels and places are read after the movement has had
    // time to finish.
    Play(5);
    EXPECT_EQ(ui->userListItems[2]->currLevel, 45);
    EXPECT_EQ(ui->userListItems[2]->place, 0);
    EXPECT_EQ(ui->ownUserItem->place, 1);
    EXPECT_EQ(Data().currLevel, 43) << "the player's progress is recorded";
    // The time is set although this opponent has won 5 of the 15 levels, so a value above 0 does
    // not mean that it has finished.
    EXPECT_GT((*Data().userLists)[2].completedTime, 0);
    // A badge shows its place's reward; a second tap closes it.
    BalloonUserItem* first = ui->userListItems[2].Get();
    first->OnBadgeClick();
    Frames(2);
    EXPECT_TRUE(first->m_preview);
    first->OnBadgeClick();
    Frames(2);
    EXPECT_FALSE(first->m_preview);
    EXPECT_FALSE(ui->ownUserItem->m_preview) << "first place's box is only for the player in first";
    EXPECT_EQ(engine.prefs.GetInt(kShowBoxKey, 0), 0);
    EXPECT_EQ(ErrorsLogged(), 0);
}

// On a narrow phone the race screen's panel, and its lanes with it, shrink by the screen factor;
// the badges' reward bubbles on the pop-up root and the level start screen's standings shrink
// alike and stay on the screen. A wider screen than 9:16 does not grow them.
TEST_F(RaceTest, OnANarrowScreenTheLanesAndTheirBubblesShrinkByTheScreenFactorAndStayOnScreen) {
    JoinFour();
    Play(1.6);
    if (engine::Node* race = GameGlobals::UIRoot->Find("BalloonRace")) race->Destroy();
    Frames(1);
    struct Case {
        int w, h;
        float f;
    };
    // The factor is the screen's width to height ratio divided by 9:16, at most 1. For 1080x2400
    // that is 0.45 / 0.5625 = 0.8; for 1536x2048 it would be 1.33 and is held at 1.
    for (const Case c : {Case{1080, 2400, 0.8f}, Case{720, 1280, 1}, Case{1536, 2048, 1}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine.screen.SetSize(c.w, c.h);
        engine::Node* canvas = GameGlobals::UIRoot->Parent();
        // The canvas takes its new size by hand before the screen is made, so that the screen is
        // laid out for this case's width.
        canvas->size = engine.screen.CanvasSize();
        engine::Node* screen = Instantiate(BalloonRaceManager::kRaceLayer);
        Play(0.5);
        auto* ui = screen->GetComponent<BalloonRaceUI>();
        EXPECT_FLOAT_EQ(ui->screenScale, c.f);
        BalloonUserItem* lane = ui->userListItems[0].Get();
        EXPECT_NEAR(lane->node().LossyScale().x, c.f, 1e-4) << "the lane shrinks with the panel";
        // World positions are measured from the middle of the screen, so a node fits when its
        // distance from the middle plus half its scaled width stays within half the canvas.
        const float half = engine.screen.CanvasSize().x / 2;
        EXPECT_LE(std::abs(lane->node().WorldPosition().x) + lane->node().size.x * c.f / 2, half)
            << "the lane fits the screen";
        for (int place = 0; place < kRaceRewardPlaces; ++place) {
            // The place is set directly to try each place's bubble on the same lane, without a
            // race that would produce that ranking.
            lane->place = place;
            lane->OnBadgeClick();
            Play(0.5);
            ASSERT_TRUE(lane->m_preview);
            auto* boxes = lane->m_preview->GetComponent<screens::ShowBoxes>();
            EXPECT_NEAR(lane->m_preview->LossyScale().x, c.f, 1e-4);
            const float w = boxes->m_kuang->size.x * c.f / 2;
            EXPECT_LE(std::abs(lane->m_preview->WorldPosition().x) + w, half + 0.5f) << place;
            // The second tap closes the bubble. Left open, the next round's tap would close it
            // instead of showing the next place.
            lane->OnBadgeClick();
            Frames(2);
        }
        screen->Destroy();
        // The level start screen's standings, outside its panel, shrink alike.
        engine::Node* standings = Instantiate(BalloonBeginLevel::kPath);
        Frames(2);
        EXPECT_NEAR(standings->LossyScale().x, c.f, 1e-4);
        EXPECT_LE(standings->size.x * c.f / 2, half);
        standings->Destroy();
        Frames(1);
    }
    EXPECT_EQ(ErrorsLogged(), 0);
}

// First place's box: shown on the player's badge for two seconds the first time the player
// ranks first in a race, then not again until the next join.
TEST_F(RaceTest, ThePlayersFirstTimeInFirstPlaceShowsThatPlacesBoxOnceARace) {
    JoinFour();
    Play(1.6);
    if (engine::Node* race = GameGlobals::UIRoot->Find("BalloonRace")) race->Destroy();
    Frames(1);
    Pace(2999);
    // The player has progress 3 and the slow opponents 0, so the player ranks first as soon as the
    // screen opens.
    GameGlobals::CurrentLevel = 43;
    auto open = [&] {
        engine::Node* screen = Instantiate(BalloonRaceManager::kRaceLayer);
        Frames(2);
        return screen->GetComponent<BalloonRaceUI>();
    };
    BalloonRaceUI* ui = open();
    BalloonUserItem* own = ui->ownUserItem.Get();
    ASSERT_EQ(own->place, 0);
    ASSERT_TRUE(own->m_preview);
    auto* box = own->m_preview->GetComponent<screens::ShowBoxes>();
    ASSERT_NE(box, nullptr);
    // rfind from position 0 finds a match at the very start or nowhere, so this tests the prefix
    // and allows a suffix on the instance's name.
    EXPECT_EQ(own->m_preview->Name().rfind("showBoxes2", 0), 0u) << own->m_preview->Name();
    EXPECT_EQ(engine.prefs.GetInt(kShowBoxKey, 0), 1);
    Play(BalloonUserItem::kFirstBoxTime + 0.1);
    EXPECT_FALSE(own->m_preview);

    // Once a race: neither the lanes' next ranking nor the screen's next opening shows it.
    ui->SortAndRank();
    Frames(2);
    EXPECT_FALSE(own->m_preview);
    ui->node().Destroy();
    Frames(1);
    ui = open();
    EXPECT_EQ(ui->ownUserItem->place, 0);
    EXPECT_FALSE(ui->ownUserItem->m_preview);
    EXPECT_EQ(ErrorsLogged(), 0);

    // The next join makes it new (its request goes nowhere and fails).
    Race().SetBalloonRaceOver();
    teams::TeamManager::Instance().baseUrl = "http://127.0.0.1:9/social_app";
    // The Join helper goes around this method, and it is the method that clears the mark, so the
    // real call is needed. The mark is gone before any answer arrives, even though this join then
    // fails.
    Race().StartBalloonRaceActivity();
    EXPECT_EQ(engine.prefs.GetInt(kShowBoxKey, 0), 0);
    // Waits for the failed answer, so that the request does not outlive the test.
    for (int i = 0; i < 5000 && Data().isOpen; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
}

TEST_F(RaceTest, TheLevelStartScreenShowsTheStandingsOnRaceDaysAndJoinsFromThem) {
    // The start screen needs a level that exists, so a configuration with few levels falls back to
    // level 2.
    GameGlobals::CurrentLevel = core::GameConfig::Instance().MaxLevel > 40 ? 40 : 2;
    Data().isAppear = true;
    screens::StartLayer::Open(GameGlobals::CurrentLevel);
    Frames(3);
    engine::Node* panel = GameGlobals::UIRoot->Find("StartLayer/BeginLevel");
    ASSERT_NE(panel, nullptr);
    // Before a join the panel shows its invitation and hides the ranking.
    EXPECT_TRUE(panel->Find("start")->ActiveSelf());
    EXPECT_FALSE(panel->Find("rank")->ActiveSelf());

    // Without isAppear the start screen opens with no race panel at all.
    Data().isAppear = false;
    GameGlobals::UIRoot->Find("StartLayer")->Destroy();
    Frames(1);
    screens::StartLayer::Open(GameGlobals::CurrentLevel);
    Frames(3);
    EXPECT_EQ(GameGlobals::UIRoot->Find("StartLayer/BeginLevel"), nullptr);
    GameGlobals::UIRoot->Find("StartLayer")->Destroy();
    Frames(1);

    Data().isAppear = true;
    JoinFour();
    Play(1.6);
    Pace(2999);
    (*Data().userLists)[1].sepTime = 200;
    Advance(200 * 20);  // progress 20, shown 15/15
    screens::StartLayer::Open(GameGlobals::CurrentLevel);
    Frames(3);
    auto* standings = GameGlobals::UIRoot->Find("StartLayer/BeginLevel")
                          ->GetComponent<BalloonBeginLevel>();
    ASSERT_EQ(standings->userListItems.size(), 4u);
    EXPECT_EQ(standings->userListItems[1]->score, 15);
    EXPECT_EQ(standings->userListItems[1]->lvText->text, "15/15");
    // First, above the finish line.
    EXPECT_EQ(standings->userListItems[1]->node().SiblingIndex(), 0);
    EXPECT_EQ(standings->caihongObj->SiblingIndex(), 1);
    EXPECT_EQ(ErrorsLogged(), 0);
}

// The race screen opened from the standings hands back to the level start screen however it
// goes, also when the race ends under it and it closes at once.
TEST_F(RaceTest, TheRaceScreenOpenedFromTheStandingsBringsTheLevelStartScreenBack) {
    Data().isAppear = true;
    JoinFour();
    Play(1.6);
    if (engine::Node* race = GameGlobals::UIRoot->Find("BalloonRace")) race->Destroy();
    Frames(1);
    screens::StartLayer::Open(GameGlobals::CurrentLevel);
    Frames(3);
    // A NodeRef can still be asked whether its node is alive after the node was destroyed, which a
    // plain pointer cannot; the checks at the end depend on it.
    engine::NodeRef start = GameGlobals::UIRoot->Find("StartLayer");
    ASSERT_TRUE(start);
    start->Find("BeginLevel")->GetComponent<BalloonBeginLevel>()->OnRankPanelClick();
    Frames(2);
    engine::NodeRef race = GameGlobals::UIRoot->Find("BalloonRace");
    ASSERT_TRUE(race);
    EXPECT_FALSE(start->ActiveSelf());
    // Ends the race while its screen is open. The start screen was hidden, not destroyed, so it
    // must become active again.
    core::EventCenter::Instance().Dispatch(core::events::BalloonRaceOver);
    Frames(2);
    EXPECT_FALSE(race.Alive());
    EXPECT_FALSE(Data().isOpen);
    ASSERT_TRUE(start.Alive());
    EXPECT_TRUE(start->ActiveSelf());
}

TEST_F(RaceTest, TheMapsWeekCheckResetsTheRaceOnANewWeekAndEndsADecidedOneFirst) {
    JoinFour();
    // The player is at the finish but nothing has called CheckRaceEnd yet. The week check has to
    // settle the race itself, because the reset would wipe the win.
    GameGlobals::CurrentLevel = 40 + 15;
    const int coins = Wallet().coin;
    EXPECT_TRUE(core::EventsLink::RaceWeekCheck(202612, true));
    EXPECT_EQ(Wallet().coin, coins + Rewards().list[0].list[0].num) << "granted before the reset";
    EXPECT_FALSE(Data().isStart) << "the new week";
    EXPECT_EQ(Data().start_day, 202612);
    EXPECT_FALSE(core::EventsLink::RaceWeekCheck(202612, false));
    EXPECT_FALSE(Data().isAppear);
    // The check is told that this is no race day, so the stored week stays at 202612 and the reset
    // waits for a race day.
    EXPECT_FALSE(core::EventsLink::RaceWeekCheck(202613, false)) << "the week turns on a race day";
    EXPECT_EQ(Data().start_day, 202612);
}

}  // namespace
}  // namespace events::test
