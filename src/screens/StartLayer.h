#pragma once
// The level start screen "UI/layer/StartLayer", between the map and a level: the level number,
// its goals and three slots of pre-level boosters (Rocket, TNT, Lightball) from the wallet.
// Play spends one life and loads the level; without a life the more-lives screen opens over
// it, and past the last level the coming-soon notice. From GameConfig's FreeCoinLevel on, a
// second way starts the level after a rewarded video. A coin level (first goal type 17) has
// its own layout and no video start.
//
// The choice goes to the level in GameGlobals::BroughtBoosters (slot order); an unlimited
// booster is chosen at once and cannot be taken off. Every opening starts with none chosen.
//
//   screens::StartLayer::Open(level);   // the map's play button

#include <any>
#include <array>
#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "core/Booster.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {
class VideoButton;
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

    void OnPlayEvent();
    void OnVideoEvent();
    void VideoSuccess();
    void OnToolClick(int slot);
    void OnBuyTool(const std::any& slot);
    void OnCoinChanged(const std::any&);
    void UpdateLimitTime();
    void ShowTargets();
    void InitTool();

    // "hh:mm:ss" above an hour, "mm:ss" up to it.
    static std::string LimitText(int64_t seconds);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    void OnDestroy() override;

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

    bool entering_ = false;
    engine::TaskHandle limitTick_;
};

}  // namespace screens
