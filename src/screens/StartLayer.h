#pragma once
// The level start screen "UI/layer/StartLayer", between the map and a level: the level number,
// its goals and three slots of pre-level boosters (Rocket, TNT, Lightball) from the wallet.
// Play spends one life and loads the level; without a life the more-lives screen opens over
// it, and past the last level the coming-soon notice. From GameConfig's FreeCoinLevel on, a
// second way starts the level after a rewarded video. A coin level (first goal type 17) has
// its own layout and no video start. The level-failed screen derives it for its slots and retry.
//
// The choice goes to the level in GameGlobals::BroughtBoosters (slot order); an unlimited
// booster is chosen at once and cannot be taken off. Every opening starts with none chosen.
//
// Two one-time guides: at level 7 the boosters given there are shown above a tutorial mask
// (the first tap on a slot, or anywhere, ends it), and at the win-streak level the gift
// button is the one hole in the mask. From GameConfig's OpenWinLevel on the gift button opens
// the win-streak gift's screen.
//
//   screens::StartLayer::Open(level);   // the map's play button

#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "core/Booster.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LiftedNodes.h"

namespace platform {
class VideoButton;
}
namespace level {
class GuideCtrl;
}

namespace screens {

class StartLayer : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/StartLayer";
    static constexpr const char* kMoreLives = "UI/layer/MoreLives";
    static constexpr const char* kComingSoon = "UI/layer/ComingSoon";
    static constexpr const char* kBoosterLayer = "UI/layer/BoosterLayer";
    static constexpr const char* kLoading = "UI/layer/LoadingLayer";
    static constexpr const char* kGuideLv7 = "guide_lv_7";
    static constexpr const char* kGuideLv32 = "guide_lv_32";
    static constexpr const char* kGuideMask = "guide/GuideMaskPanel";
    static constexpr const char* kGiftLayer = "UI/merowgift/MerrowGiftLayer";
    static constexpr const char* kToolGuideText =
        "You can select these power-ups\nto start the level with them!";
    static constexpr float kToolGuideFrameY = -318;
    static constexpr float kGiftHoleW = 535, kGiftHoleH = 185;
    static constexpr float kGuideArrowGap = 50;
    static constexpr float kRaceBannerLift = 130;
    static constexpr int kCoinLevelGoal = 17;
    static constexpr float kCoinBgHeight = 870;
    static constexpr size_t kSlots = 3;
    static constexpr std::array<int, kSlots> UnlockLevels{7, 7, 7};

    // Opens the screen for `level` under GameGlobals::UIRoot (GameGlobals::CurrentLevel becomes
    // `level`; the level scene plays the save's current level, so that is the one to pass).
    static StartLayer* Open(int level);

    engine::Ref<engine::Button> closeBtn, playBtn, playBtn2;
    engine::Ref<platform::VideoButton> videoBtn;
    engine::Ref<engine::Text> lvTxt;
    std::vector<engine::NodeRef> m_targetBox;   // images
    std::vector<engine::NodeRef> m_targetText;  // texts
    std::vector<engine::NodeRef> toolBgs;       // the three slots
    std::vector<std::string> toolBgSp;          // slot: 0 normal, 1 chosen
    std::vector<std::string> addSp;             // dot: 0 count, 1 chosen tick, 2 plus, 3 unlimited
    std::vector<std::string> toolLockSp;        // 0 padlock
    std::string coinBgSpr;

    std::array<core::Booster*, kSlots> boosters{};
    std::array<bool, kSlots> selected{};
    std::array<int64_t, kSlots> limitSeconds{};
    bool tickStarted = false;
    engine::Ref<level::GuideCtrl> guide;  // the guide shown on this screen, or none
    engine::NodeRef giftButton;           // "bg/MerrowGift"

    // The weekly race's compact standings, built inside `screen` when they belong there today
    // (the race shows today and the network is reachable), else null. The race feature sets
    // it; until then no banner is shown.
    static inline std::function<engine::Node*(engine::Node* screen)> RaceBanner;

    void OnPlayEvent();
    void OnVideoEvent();
    void VideoSuccess();
    void OnToolClick(int slot);
    void OnBuyTool(const std::any& slot);
    void OnCoinChanged(const std::any&);
    void UpdateLimitTime();
    void ShowTargets();
    void InitTool();
    void OnGiftClick();
    void ShowBalloonRaceBanner();
    void ShowWinStreakGuide();
    void ShowToolGuide();
    // Puts the booster bar back on the panel after the booster guide.
    void RestoreToolBar();
    // A guide is up on this screen.
    bool GuideShown() const;

    // "hh:mm:ss" above an hour, "mm:ss" up to it.
    static std::string LimitText(int64_t seconds);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    void OnDestroy() override;
    // The play buttons and the level's number: play with a life, and from the free-coin level
    // on the same beside a start after a video.
    void SetUpPlayButtons();

    // Set once a play button leaves the screen, so a second tap spends nothing more.
    bool entering_ = false;

private:
    struct Slot {
        engine::Image* bg = nullptr;
        engine::Image* icon = nullptr;
        engine::Image* dot = nullptr;
        engine::Text* count = nullptr;
        engine::Node* limitBadge = nullptr;
        engine::Text* limitText = nullptr;
        engine::Button* button = nullptr;
    };
    Slot SlotAt(size_t i) const;
    // A running unlimited period of the slot's record, with its seconds counted; a period
    // that ran out ends on the record.
    bool CountUnlimited(size_t i);
    void ShowLimit(size_t i);
    void StartLimitTick();
    void Choose(size_t i, bool on);
    bool CanStart();
    void EnterLevel();
    bool IsCoinLevel() const;
    // The gift button and the win-streak guide's first showing.
    void InitGiftButton();
    level::GuideCtrl* CreateGuide();

    engine::TaskHandle limitTick_;
    // The booster bar while the booster guide holds it above its mask.
    level::LiftedNodes toolBarLift_;
    engine::NodeRef liftedToolBar_;
};

}  // namespace screens
