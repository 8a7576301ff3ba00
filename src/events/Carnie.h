#pragma once
// Golden Apple Day, the apple chests: from Sunday to Tuesday the player opens the event (30
// minutes of unlimited lives), then each won level brings a golden apple (banked with the
// win, core::events::BankWonLevel) and three chests open at 5, 15 and 30 apples, claimed in
// order. CaarnieRewardBtn is the map's button ("UI/pack/CarnieRewardBtn": the countdown to
// Wednesday, "Open" while a chest waits, "Finish" when all are claimed); CarnieReward is the
// pop-up ("UI/pack/CarnieReward"). A chest's goods are granted before its pop-up shows them.

#include <any>
#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "core/EventRules.h"
#include "engine/Component.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace events {

// The button's text for the seconds to Wednesday 00:00.
std::string CarnieCountdownText(int64_t left);

class CaarnieRewardBtn : public engine::Component {
public:
    static constexpr const char* kLayer = "UI/pack/CarnieReward";

    engine::Ref<engine::Text> m_timeText;
    int m_leftTime = 0;
    bool m_isIcon = true;
    engine::Ref<engine::Image> barmage;
    bool m_isOpen = false;

    void UpdateCountdown();
    void OnShowLayer();
    void OnCarnieLevelChanged(const std::any&);
    void SetOpen(bool animated);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::TaskHandle tick_;
    bool listening_ = false;
};

class CarnieReward : public core::BaseUI {
public:
    engine::Ref<engine::Button> m_closeBtn, m_startBtn;
    engine::Ref<engine::Image> m_progressBar;
    std::vector<engine::NodeRef> m_rewardBoxs;  // three chest buttons
    std::vector<std::string> btnSprites;        // go and play, claim, ended
    engine::Ref<engine::Text> detailText;
    engine::Ref<engine::Image> candyObj;
    engine::Ref<engine::Image> m_startImage;

    int m_progress = 0, m_rewardIndex = 0;
    bool m_isOpen = false;
    engine::NodeRef m_preview;

    void RefreshView();
    void OnStartClick();
    void OnChestRewardClosed();
    void ShowChestPreview(int k);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    const core::BookConfigs* configs_ = nullptr;
    int opening_ = 0;
};

}  // namespace events
