#pragma once
// The free-coin video ladder "UI/layer/VideoLayer", opened by the map's free-coin button: each
// rewarded video pays 100 coins, up to five a day (VideoData.freeCoinData.count is what is
// left today; the map's left column refills it on the first visit of a day and hides its
// button at 0). The 1st, 3rd and 5th video of the day also open a chest of 15-minute
// unlimited goods. Everything is granted and saved the moment the video ends; the bar's
// growth, the chest opening and the map's flight that follow only show it. The screen closes
// itself after each video.

#include <array>
#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "core/RewardConfig.h"
#include "core/RewardStep.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/VideoButton.h"

namespace screens {

class VideoLayer : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/VideoLayer";
    static constexpr int kCoins = 100;
    static constexpr int kVideosPerDay = 5;
    static constexpr int kChests = 3;
    static constexpr int kUnlimitedSeconds = 900;
    static constexpr float kStepWidth = 96.4f;
    static constexpr float kBarHeight = 24;
    static constexpr float kBarGrow = 1;
    static constexpr float kChestOpen = 1.367f;

    engine::Ref<engine::Image> img_bar;                  // its width shows the videos watched today
    std::array<engine::NodeRef, kChests> img_rewards;    // the closed chests
    std::array<engine::NodeRef, kChests> img_openlihes;  // the opened chests
    std::vector<std::string> spr_rewards;                // the closed chests' pictures
    std::array<engine::NodeRef, kChests> btn_rewards;
    engine::Ref<platform::VideoButton> m_freeBtn;
    std::array<engine::NodeRef, kChests> vec_posbuttons;  // where each chest stands
    engine::NodeRef m_leftText;                           // videos left today

    // What each chest shows (and gives): 15 minutes of unlimited use each.
    std::array<std::vector<core::RewardStep>, kChests> boxRewards;

    void InitBoxRewards();
    void InitProgress();
    void OnClickReward(int chest);
    void OnClickClose();
    void VideoSuccess();

    // The chest the video opens, by the count of videos left before it; -1 for none.
    static int ChestOf(int countBefore);
    // What chest 0, 1 or 2 holds.
    static std::vector<core::RewardStep> ChestSteps(int chest);
    // Bar width for `watched` videos today.
    static float BarWidth(int watched);
    // Grants one video's coins and its chest (by the count before it) without a save, and
    // answers the row the map's flight shows.
    static core::RewardConfig GrantVideo(int countBefore);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    engine::Routine Ending(int chest, float widthBefore, float widthAfter,
                           core::RewardConfig shown);
    void SetBar(float width, float height);

    bool busy_ = false;
    engine::NodeRef bubble_;
    int bubbleChest_ = -1;
};

}  // namespace screens
