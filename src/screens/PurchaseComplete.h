#pragma once
// The reward-received screen "UI/layer/PurchaseComplete", through which a row of goods is
// granted: shop packs, the lives pack, the daily reward, event and offer packs. SetReward grants
// the row at once and writes the save, so the goods are kept however the screen is left; the
// screen then waits for the player. Its continue hands back to the screen it was opened over,
// or, on its own, raises "OnGetReward" for the map to fly the goods to their counters (a show:
// nothing is granted again). A row is granted once per screen. The row's `lives` are not
// granted here: the map's "OnGetReward" handler and the more-lives screen give those.
//
//   auto* done = Instantiate(PurchaseComplete::kPath, GameGlobals::UIRoot)->...;
//   done->SetReward(row);

#include <functional>
#include <optional>

#include "core/BaseUI.h"
#include "core/RewardConfig.h"
#include "engine/ui/Button.h"

namespace screens {

class PurchaseComplete : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/PurchaseComplete";
    static constexpr const char* kSpecialOffer = "specialoffer";
    static constexpr const char* kBuySpecialKey = "buy_special";
    static constexpr double kSendEventDelay = 0.1;

    // Both continue.
    engine::Ref<engine::Button> m_continueBtn, m_closeBtn;

    std::optional<core::RewardConfig> reward;
    std::function<void()> continueAction;

    void SetReward(const core::RewardConfig& row);
    void SetContinueAction(std::function<void()> action) { continueAction = std::move(action); }
    void OnContinueEvent();
    // The special offer was bought: stored, and the shop hides it.
    static void SendEvent();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;

private:
    bool continued_ = false;
};

}  // namespace screens
