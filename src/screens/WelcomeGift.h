#pragma once
// The welcome gift "UI/layer/WelcomeGift", queued at start-up for a player back after days
// away (GameGlobals::WelcomeBackTier 0 to 3, row 0 to 3 of "Configs/WelcomeConfigs"). The row
// is granted and written the moment the screen opens; the screen then shows the goods one by
// one (boosters in slots 0 to 6, the coins in slot 7, the unlimited lives in slot 8) and only
// then offers its claim button, which closes it. Closing early loses nothing.

#include <optional>
#include <string>

#include "core/BaseUI.h"
#include "core/RewardConfig.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace screens {

class WelcomeGift : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/WelcomeGift";
    static constexpr const char* kCellPath = "Reward/rewardItem";
    static constexpr int kTiers = 4;
    static constexpr size_t kStepSlots = 7;
    static constexpr size_t kCoinSlot = 7;
    static constexpr size_t kLivesSlot = 8;
    static constexpr float kCellScale = 0.75f;

    engine::Ref<engine::Button> btn_claim;
    engine::NodeRef obj_list;  // the slots
    engine::Ref<engine::Text> text_day;

    void Init();
    void GetReward(const core::RewardConfig& row);
    // Starts ShowGiftRoutine on the screen.
    void StartShowGift(const core::RewardConfig& row);

    // Why a step cannot be a welcome row's step (coins and lives have fields of their own,
    // a booster needs a count or a time); empty when it can.
    static std::optional<std::string> StepFault(const core::RewardStep& step);
    // The first fault of a row: too many steps for the slots, or a step's fault.
    static std::optional<std::string> RowFault(const core::RewardConfig& row);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    engine::Routine ShowGiftRoutine(core::RewardConfig row);
    // A reward cell in the slot, popping in after `delay` with its sound and sparkle.
    void ShowCell(size_t slot, const core::RewardStep& step, float delay);

    bool granted_ = false;
};

}  // namespace screens
