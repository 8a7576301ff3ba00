#pragma once
// The map scene's controller ("MainScene", template UI/scene/MainScene): it fits the pages to
// the screen, shows the level and its background, creates the feature buttons that today's
// date and the player's level allow (MapRules.h), plays the way back from a won level (coins
// into the counter, a booster unlock, the rating prompt, then the pop-up queue) and flies
// granted rewards to their counters. Grants never wait for a flight: whatever a flight shows
// is in the save before it starts, so leaving the map mid-flight loses nothing.
//
// Screens of other parts are opened by their template names; the two that need a call after
// opening go through the hooks below, which their owners set.

#include <any>
#include <functional>
#include <string>

#include "core/RewardConfig.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace screens {

class MainControl : public engine::Component {
public:
    engine::NodeRef m_canvasRoot;
    engine::Ref<engine::Button> m_startBtn;
    engine::Ref<engine::Text> m_levelText;
    engine::NodeRef m_topPanel;     // children "coinBar/Image" and "lifeBar/heartImage"
    engine::NodeRef m_bottomPanel;  // its child 2 is a fly target
    engine::NodeRef m_goldPanel;
    engine::NodeRef m_bookPanel;
    engine::NodeRef m_rightPanel;
    engine::NodeRef m_leftPanel;
    engine::Ref<engine::Button> m_coinBtn;
    engine::Ref<engine::Button> m_livesBtn;
    engine::NodeRef m_areaPage, m_broadPage, m_mainPage, m_teamPage, m_settingPage;
    engine::NodeRef m_touchPanel;

    static constexpr const char* kScene = "MainScene";
    static constexpr float kCoinFlightWait = 1.2f;
    static constexpr float kUnlockWait = 0.5f;
    static constexpr float kAppleFlightWait = 1.2f;
    static constexpr float kEndWait = 0.3f;
    static constexpr int kFlyingCoins = 10;
    static constexpr float kCoinSpacing = 0.05f;

    // UnlockBooster::InitTool(index) on the opened "UI/layer/UnlockBooster" (its owner sets
    // it; unset, the stand-in shows as it is), and a replacement for RewardItem::InitStep on
    // a flying reward cell "Reward/rewardItem".
    static inline std::function<void(engine::Node*, int)> InitUnlockBooster;
    static inline std::function<void(engine::Node*, const core::RewardStep&)> InitRewardCell;
    // The collection panel's flight of a won level's points (the events set it); it runs
    // `done` when its steps have shown. Unset, or the panel hidden, the sequence goes on.
    static inline std::function<void(engine::Node*, std::function<void()>)> PlayBookPoints;
    // Builds the collection panel in its slot m_bookPanel when the map starts (the events set
    // it; unset, the slot stays hidden).
    static inline std::function<void(engine::Node*)> CreateBookPanel;
    // Builds the team page in its slot m_teamPage when the map starts (the team screens set
    // it; unset, the slot keeps its stand-in panel).
    static inline std::function<void(engine::Node*)> CreateTeamPage;

    // A refused level goes back to the map, whose start shows a toast naming it.
    static void InstallLevelRefusedToast();
    static std::string RefusedToastText(int level);

    void Fields(engine::FieldBinder& b) override;

    void FitScreen();
    void OnLoadingHidden();
    bool ReturnSequenceRunning() const { return returning_; }

    void OnStartClick();
    void OnCoinClick();
    void OnLivesClick();
    void ShowGloryPass();

    // Event handlers: "OnGetReward" (RewardConfig), "FlyLives" (int), "StartButtonAction".
    void OnGetReward(const std::any& payload);
    void OnFlyLives(const std::any& payload);
    void ButtonAction(const std::any& = {});

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetBackground();
    void CreateFeatureButtons();
    engine::Node* Open(const std::string& path, engine::Node* parent = nullptr);
    void StoreFlyTargets();

    engine::Routine WinReturnRoutine();
    engine::Routine RewardFlyRoutine(core::RewardConfig config);
    engine::Routine CoinFlyRoutine(int n);
    void FlyApples(int n);
    // Flights that only show: the grant was made before they started.
    void FlyLivesBadge(int n);
    void FlyUnlimitedLives(int minutes);
    void FinishWinReturn();
    void CheckRate();

    bool returning_ = false;
};

}  // namespace screens
