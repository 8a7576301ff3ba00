#pragma once
// The season pass's screens (rules in core/GloryRules.h):
// - GloryPass ("UI/glorypass/GloryPass"): the level, its experience bar and the days left at the
//   top, then the rows of the season, row 0 (the first free reward, and the gold pass itself)
//   and the levels 1 to 30, each with a gold and a free PassItem. Opening it spends the pending
//   experience of won levels (level-ups, or a piggy step after the last level) and plays it on
//   the bar; the list opens at the current level. Its gold-pass button opens BuyPassLayer, its
//   info button the help page GloryGuide; on "BuyGloryPass" the gold cells unlock.
// - GloryGuide: the help page; its pictures pop in one after another, and it closes on a tap
//   only once they had time to be seen.
// - PassItem: one reward cell: its goods' icon, a lock (gold cells without the gold pass), a
//   claim button once its level is reached, a tick once claimed; a tap on the cell shows its
//   goods in a bubble. A claim marks the cell and grants its goods in one save.
// - GloryStart: the season's start pop-up (its button opens the pass) and, with `m_finish`, its
//   finish pop-up (its button opens PigReward when the ended season's piggy bank is owed).
// - BuyPassLayer: the gold pass's offer, paid through the store and granted only once the store
//   confirms; then BuyPassCompleted says so and, on its button, opens BuyPassReward: the
//   unlock animation, whose tap flies the gold rewards to the map's tab and the heart to the
//   lives (filled to the new cap on arrival) and announces "BuyGloryPass".
// - PigReward: the piggy bank's pay-out: the first tap pays the coins (saved), the second flies
//   them to the map's counter.

#include <any>
#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "core/GloryRules.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace events {

class PassItem : public engine::Component {
public:
    engine::Ref<engine::Button> btnClaim;
    engine::NodeRef objLock, spGou;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_count;
    bool isGold = false;

    int row = 0;
    std::vector<core::RewardStep> rewards;

    // A level row's reward (row 1..30), or row 0 (`reward` null: the first free reward, or the
    // gold pass itself on the gold side).
    void Init(const core::glory::PassReward* reward, int row, bool gold);
    // Lock, claim button and tick from the saved season.
    void Refresh();
    void OnClaim();
    void ShowTip();

    // The icon and count of a reward: a chest's picture, else its first good's.
    static std::string IconOf(const core::glory::PassReward& reward);
    static std::string CountOf(const core::glory::PassReward& reward);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    int chestKind_ = 0;
    engine::NodeRef tip_;
};

class GloryPass : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/glorypass/GloryPass";
    static constexpr const char* kRowPath = "UI/glorypass/PassRow";
    static constexpr const char* kBuyPath = "UI/glorypass/BuyPassLayer";
    static constexpr const char* kGuidePath = "UI/glorypass/GloryGuide";
    static constexpr float kRowHeight = 150;

    engine::Ref<engine::ScrollView> scrollRect;
    engine::NodeRef itemPanel;  // the list's content
    engine::Ref<engine::Text> textLv, textExp, text_day, m_pigText;
    engine::Ref<engine::Image> imgExpBar, m_pigBar;
    engine::NodeRef pigRewardPanel;  // the piggy bank, shown after the last level
    engine::Ref<engine::Button> m_goldBtn, m_infoBtn;
    engine::Ref<engine::Text> m_goldText;

    std::vector<PassItem*> freeCells, goldCells;  // by row 0..30

    // What the last opening did with the pending experience.
    core::glory::ExpStep step;

    // The days-left label: "{0} days", or the time to midnight on the last day of the month.
    static std::string DaysLeftText(core::Date now);

    void OnActiveGoldPass();
    void OnInfoEvent();
    void OnGoldPassBought(const std::any& = {});
    void RefreshCells();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildRows();
    void ShowHeader(int level, int exp, int need);
    static engine::Routine PlayExperience(engine::Ref<GloryPass> self, core::GloryData before);
    engine::TaskHandle tick_;
};

class GloryStart : public core::BaseUI {
public:
    static constexpr const char* kPigPath = "UI/glorypass/PigReward";
    engine::Ref<engine::Button> m_okBtn;
    bool m_finish = false;

    void OnOkShowGloryUI();
    void OnOkFinshEvent();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

class BuyPassLayer : public core::BaseUI {
public:
    static constexpr const char* kCompletedPath = "UI/glorypass/BuyPassCompleted";
    static constexpr const char* kCancelledToast = "Purchase cancelled.";
    static constexpr const char* kFailedToast = "The purchase failed. Try again later!";
    engine::Ref<engine::Button> m_payBtn;
    engine::Ref<engine::Text> m_priceText;

    void OnPay();
    // After the store confirmed: the confirmation in this screen's place, the map's tab.
    void BuyGoods();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

class GloryGuide : public core::BaseUI {
public:
    // The page's children popping in, in order, and when (seconds after opening).
    struct PopStep {
        const char* child;
        float delay;
    };
    static constexpr PopStep kPops[] = {{"title", 0.1f},    {"image1", 0.4f},  {"jiantou1", 0.55f},
                                        {"image2", 0.7f},    {"jiantou2", 0.85f}, {"image3", 1.0f},
                                        {"image4", 1.3f},    {"continue", 1.6f}};
    static constexpr float kPopTime = 0.3f;
    // Taps close the page only after this long.
    static constexpr float kTapLock = 2;

    engine::NodeRef m_liziObj1, m_liziObj2;  // sparkles shown once image3 and image4 are in

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

class BuyPassCompleted : public core::BaseUI {
public:
    static constexpr const char* kRewardPath = "UI/glorypass/BuyPassReward";
    engine::Ref<engine::Button> m_okBtn;
    // Goes, leaving the unlock animation in its place.
    void OnOk();
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

class BuyPassReward : public engine::Component {
public:
    engine::NodeRef liziObj1, passObj, activeObj, tapObj, showText;
    // Its children: 0 flies to the map's tab, 1 to the lives' heart, 2 stays.
    engine::NodeRef panelObj;
    // A screen that was hidden under the offer: shown again with the announcement.
    engine::NodeRef below;
    int tapState = 0;  // 0 revealing, 1 waiting for the tap, 2 done

    static constexpr float kFlyTime = 1;
    static constexpr float kAnnounceDelay = 1.1f;

    void OnTap();
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    static engine::Routine Reveal(engine::Ref<BuyPassReward> self);
};

class PigReward : public engine::Component {
public:
    engine::NodeRef m_continueObj, m_coinBg;
    engine::Ref<engine::Text> m_coinText;
    int tapState = 0;  // 0 closed, 1 paid, 2 done

    void OnTap();
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

void RegisterGloryComponents(engine::ComponentRegistry& r);

}  // namespace events
