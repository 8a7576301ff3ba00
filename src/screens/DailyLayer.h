#pragma once
// The daily reward "UI/layer/DailyLayer": a ladder of seven days, one row of goods a day from
// "Configs/DailyConfigs" (row d is day d), claimed once a day by the claim button or doubled by
// a rewarded video. Claiming marks the day in the save, hands the row to the reward-received
// screen, which grants and writes it at once, and closes the ladder; the map restarts the
// ladder each week and the claim each day (MapRules.h). Each day's tile shows its goods; its
// gift button opens a bubble listing them.

#include <array>
#include <optional>
#include <string>

#include "core/BaseUI.h"
#include "core/RewardConfig.h"
#include "core/ShopConfigs.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "platform/VideoButton.h"

namespace screens {

class DailyLayer : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/DailyLayer";
    static constexpr int kDays = 7;
    static constexpr float scrollBase = 500;  // the ladder's offset on day 0
    static constexpr float kDayPitch = 165;   // one tile of the ladder

    // One per day; each overlay's parent is its day's tile.
    std::array<engine::NodeRef, kDays> obj_black_bg;
    // The tile of a claimed day and of today.
    std::string sp_open;
    engine::Ref<engine::ScrollView> m_scrollRect;
    std::array<engine::NodeRef, kDays> btn_rewargift;
    engine::Ref<engine::Button> btn_close, btn_cliam;
    engine::Ref<platform::VideoButton> m_videoButton;
    // Template of one good on a tile.
    std::string m_cellPath = "UI/glorypass/showBoxesCell";

    const core::ShopConfigs* configs = nullptr;

    void LoadConfig();
    void InitDays();
    void ScrollToDay();
    void ShowRewardList(int day);
    void ClaimReward(int multiple);
    void OnCliamClick();
    void VideoSuccess();

    // The row of goods a claim grants: coins, counts and timed goods times `multiple`.
    static core::RewardConfig Multiplied(const core::RewardConfig& row, int multiple);
    // What a day's bubble and tile list: its coins first, then its steps.
    static std::vector<core::RewardStep> GoodsOf(const core::RewardConfig& row);
    // The ladder's position from its top for `claimed` days claimed this week.
    static float LadderY(int claimed);
    // The ladder content's position as LadderY gives it.
    float AnchoredY() const;

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    const core::RewardConfig* Row(int day) const;
    void SetButtonsOn(bool on);

    bool claimed_ = false;
    engine::NodeRef bubble_;
    int bubbleDay_ = -1;
};

}  // namespace screens
