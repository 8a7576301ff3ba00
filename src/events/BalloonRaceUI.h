#pragma once
// The weekly race's views (the state and its rules: BalloonRace.h):
// - BalloonRaceBtn, the map's button "UI/balloonrace/BalloonRaceBtn": the countdown to Sunday
//   00:00 (hidden from Sunday to Wednesday), "Open" with a red dot while a won place's chest
//   waits or the player has won 15 levels;
// - BalloonRaceStart, the join pop-up "UI/balloonrace/BalloonRaceStartLayer";
// - BalloonRaceUI, the race screen "UI/balloonrace/BalloonRace": five balloon lanes
//   (BalloonUserItem, built from "UI/balloonrace/BalloonUserItem"), the opponents climbing to
//   their simulated levels before the player, then ranked;
// - BalloonBeginLevel, the compact standings "UI/balloonrace/BeginLevel" on the level start
//   screen on race days (rows BalloonBeginItem from "UI/balloonrace/BeginLevelItem").
// A won place's goods are granted when the race ends (BalloonRaceManager::CheckRaceEnd); its
// chest pop-up only shows them.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "engine/Component.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/BalloonRace.h"

namespace events {

class BalloonRaceBtn : public engine::Component {
public:
    static constexpr const char* kNoNetworkToast =
        "You need an internet connection to see your race progress!";

    engine::Ref<engine::Text> m_timeText;
    int64_t m_leftTime = 0;
    bool m_isIcon = true;
    std::string nomalSprite = "ui/btn_race";
    engine::Ref<engine::Image> iconImage;
    engine::NodeRef dotObj;

    void UpdateCountdown();
    void OnShowLayer();
    void RefreshState(const std::any& = {});
    // A won place's chest waits, or the player has won 15 levels.
    static bool Claimable();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::TaskHandle tick_;
    bool listening_ = false;
    bool open_ = false;
};

// The chest of a won place, shown (already granted), then the join pop-up.
engine::Node* ShowRaceChest(int place);

class BalloonRaceStart : public core::BaseUI {
public:
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Image> startImage;
    std::string btnSprite = "ui/btn_green";  // a first race of the week: the bonus look
    engine::NodeRef bonusObj;  // the first race's bonus line

    void OnStartClick();
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

class BalloonUserItem : public engine::Component {
public:
    static constexpr const char* kPath = "UI/balloonrace/BalloonUserItem";

    engine::Ref<engine::Text> nameText, teamText, lvText;
    engine::Ref<engine::Image> teamImage, rankImage;
    engine::NodeRef ballenObj, rankObj, finishObj;
    std::vector<std::string> rankSprites;  // places 0 to 2
    float m_laneWidth = 300;
    // The narrow-screen factor of the race screen (1 on 9:16 and wider): the lane itself is
    // scaled with the screen's panel; its reward bubbles, on the pop-up root, take it here.
    float screenScale = 1;
    int startLevel = 0, currLevel = 0;
    bool isComplete = false, isOwn = false;
    int64_t completedTime = 0;
    int place = 0;

    // `f`: the race screen's screenScale.
    void InitOwnData(float f);
    void InitData(const BalloonRaceUserInfo& info, float f);
    engine::Routine MoveLevels(int from, int to, std::function<void()> completion);
    void SetRank(int place);
    // The place's reward in a bubble on the badge; a second tap closes it.
    void OnBadgeClick();
    // First place's reward in a bubble on the badge for two seconds: shown once a race, when
    // the player's lane first ranks first (the join clears "show_balloonrace_box", the first
    // show sets it).
    void FirstShowBox();
    static constexpr double kPreviewTime = 4, kFirstBoxTime = 2;
    int Progress() const { return currLevel - startLevel; }
    engine::NodeRef m_preview;

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    void Show(const std::string& name, const std::string& team, const std::string& logo);
    void ShowProgress(int p);
    void Finish();
    // Opens the bubble of `place`'s reward on the badge; null when there is none to show.
    engine::Node* OpenPreview(int place, bool row);
    void MaybeShowFirstBox();
    float ballonX_ = 0;
    bool started_ = false;
};

class BalloonRaceUI : public core::BaseUI {
public:
    engine::NodeRef m_lanes;
    engine::Ref<engine::Text> detailText;
    std::vector<engine::Ref<BalloonUserItem>> userListItems;
    engine::Ref<BalloonUserItem> ownUserItem;
    // f = width x 1280 / (height x 720) on screens narrower than 9:16, else 1: the factor the
    // screen base scales the panel by, so the lanes fit with it.
    float screenScale = 1;
    static constexpr float kLaneStep = 118, kTopLane = 236;

    void InitRacers();
    void AdvanceOpponents();
    void AdvanceOwn();
    void SortAndRank();
    void OnOwnRank(const std::any& place);
    void OnRaceOver(const std::any& = {});

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int moving_ = 0;
    void LaneDone();
};

class BalloonBeginItem : public engine::Component {
public:
    static constexpr const char* kPath = "UI/balloonrace/BeginLevelItem";

    engine::Ref<engine::Text> nameText, lvText;
    engine::Ref<engine::Image> teamImage, rankImage;
    std::vector<std::string> rankSprites;  // places 0 to 4
    int startLevel = 0, currLevel = 0, score = 0;

    void InitOwnData();
    void InitData(const BalloonRaceUserInfo& info);
    void UpdateLevel(int level);
    void SetRank(int place);

    void Fields(engine::FieldBinder& b) override;

private:
    void ShowScore();
};

class BalloonBeginLevel : public engine::Component {
public:
    static constexpr const char* kPath = "UI/balloonrace/BeginLevel";

    engine::NodeRef startPanel, rankPanel, rowsObj, caihongObj;
    engine::Ref<engine::Button> startBtn, rankBtn;
    std::vector<engine::Ref<BalloonBeginItem>> userListItems;
    engine::Ref<BalloonBeginItem> ownUserItem;

    void InitRacers();
    void UpdateOpponents();
    void SetRank();
    void OnStartClick();
    void OnRankPanelClick();

    // The standings for the level start screen `screen`, or null when they do not belong
    // there today (no race day, or no network).
    static engine::Node* Create(engine::Node* screen);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

void RegisterRaceComponents(engine::ComponentRegistry& r);

}  // namespace events
