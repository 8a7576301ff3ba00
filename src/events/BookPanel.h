#pragma once
// The collection event on the map ("UI/book/BookPanel" in the main page): the round's
// calendar (books Monday noon to Friday noon, drones the rest of the week), the current
// step's goods, the progress bar and the countdown. After a won level the map hands it the
// flight (core::events::PendingBookFlight): the points fill the bar, each filled step shows
// its reward pop-up, and the end action hands the map's sequence back. The points and the
// steps' goods were banked when the level was won; nothing here grants or loses them.
//
// Also here: the round start pop-up BookBeginLayer ("UI/book/BookTreasure1") and the plain
// reward pop-up BookReward ("UI/book/BookReward").

#include <functional>

#include "core/BaseUI.h"
#include "core/EventRules.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

namespace screens {
class RewardItem;
}

namespace events {

// Shows a step's goods on a reward cell: its first good, or its chest.
void ShowStepIcon(screens::RewardItem* item, const core::BookStep& step);

class BookPanel : public engine::Component {
public:
    static constexpr const char* kPath = "UI/book/BookPanel";
    static constexpr const char* kBeginPath = "UI/book/BookTreasure1";
    static constexpr const char* kListPath = "UI/book/BookTreasure2";
    static constexpr const char* kRewardPath = "UI/book/BookReward";

    engine::Ref<engine::Image> m_loadBar;
    engine::Ref<screens::RewardItem> m_rewardItem;
    engine::Ref<engine::Text> m_timeText;
    engine::Ref<engine::Text> m_loadText;
    engine::Ref<engine::Button> m_button;

    core::BookStep curStep;
    int overflow = 0;
    engine::Vec3 rewardHomePos{};
    engine::Vec3 startBtnPos{};
    std::function<void()> endAction;

    // Starts a round when none runs (the first one queues its start pop-up) and loads its
    // table; a flight of a won level starts from the progress before it.
    void LoadData();
    void RefreshView();
    // Shows points arriving (display only: the save holds them already).
    void SetScore(int points);
    void SetEndAction(std::function<void()> fn) { endAction = std::move(fn); }
    void SetStartBtnPos(engine::Vec3 p) { startBtnPos = p; }
    void OnPanelClick();
    void OnStepRewardClosed();

    int ShownLevel() const { return level_; }
    int ShownScore() const { return score_; }

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    void UpdateCountdown();
    void RestartRound();
    void ShowProgress(bool complete);
    void RunEnd();
    engine::Routine ShowStepRewardRoutine();
    engine::Routine AdvanceStepRoutine();

    const core::BookConfigs* table_ = nullptr;
    core::Date endDate_;
    int level_ = 0, score_ = 0;
    core::BookTaskType theme_ = core::BookTaskType::book;
    engine::TaskHandle tick_;
};

// The round start pop-up: the theme, the current step, its progress and the countdown; play
// opens the level start screen.
class BookBeginLayer : public core::BaseUI {
public:
    engine::Ref<engine::Text> m_titleText1, m_titleText2, m_detailText, m_loadText, m_timeText;
    engine::Ref<engine::Image> m_loadBar;
    engine::Ref<screens::RewardItem> m_rewardItem;
    engine::Ref<engine::Button> m_playBtn;
    std::string m_bgSprite, m_closeSprite;
    engine::Ref<engine::Image> m_closeImage;

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    void UpdateCountdown();
    core::Date endDate_;
    engine::TaskHandle tick_;
};

// The plain step reward: a tap after half a second runs the close callback.
class BookReward : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::NodeRef m_tilleObj, m_continueObj;

    void SetReward(std::function<void()> close, const core::BookStep& step);
    void OnPointerClick(engine::PointerEvent& e) override;
    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;

private:
    std::function<void()> onClose_;
    bool ready_ = false;
    bool closed_ = false;
};

}  // namespace events
