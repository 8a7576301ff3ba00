#pragma once
// The timed offers' map buttons and pop-ups (their purchases and grants: Offers.h):
// - CiclePackBtn / CiclePack / CicleFrame: the chain offer "UI/pack/CirclePack", its cards
//   "UI/pack/CircleFrame", the countdown to Sunday 00:00; a claimed card's goods rise from it
//   and fade, the next card's lock opens ("UI/glorypass/unlockAnim"), and the taken card gives
//   its room to the cards below;
// - GrandpaBtn / GrandpaPack: the price ladder "UI/pack/GrandpaPack", the countdown to
//   Saturday 00:00, gone once this week's pack is bought;
// - RemoveAdsBtn / RemoveAds: the one-hour remove-ads window "UI/pack/RemoveAds";
// - TeamPackBtn / TeamPack: the three team packs "UI/pack/TeamPack", the countdown to Tuesday
//   00:00, "Finish" once all three are bought.

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "core/EventRules.h"
#include "core/RewardConfig.h"
#include "core/VideoStep.h"
#include "engine/Component.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class ComponentRegistry;
}

namespace events {

// A map button of an offer: its countdown text every second and its pop-up on a click.
class OfferBtn : public engine::Component {
public:
    engine::Ref<engine::Text> m_timeText;
    int64_t m_leftTime = 0;
    bool m_isIcon = true;  // false: the countdown only
    std::string m_screen;  // the pop-up a click opens

    void UpdateCountdown();
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    // Seconds the offer has left now.
    virtual int64_t SecondsLeft() const = 0;
    virtual std::string Text(int64_t left) const;
    // The offer is over at `left` seconds (0 or less, unless told otherwise): OnEnded.
    virtual bool Ended(int64_t left) const { return left <= 0; }
    // Hidden.
    virtual void OnEnded();
    // False: no countdown runs (the text set by the button).
    virtual bool Counts() { return true; }
    virtual void OnClick();

    engine::TaskHandle tick_;
};

class CiclePackBtn : public OfferBtn {
protected:
    int64_t SecondsLeft() const override;
};

class GrandpaBtn : public OfferBtn {
protected:
    void Start() override;
    void OnDestroy() override;
    int64_t SecondsLeft() const override;

private:
    void OnBought(const std::any&);
    bool listening_ = false;
};

class RemoveAdsBtn : public OfferBtn {
public:
    core::VideoStep m_window;
    static constexpr double kGoneAfter = 5;

protected:
    void Start() override;
    int64_t SecondsLeft() const override;
    std::string Text(int64_t left) const override;
    // 00:00 still shows; the second after, the window is over.
    bool Ended(int64_t left) const override { return left < 0; }
    void OnEnded() override;
    void OnClick() override;
};

class TeamPackBtn : public OfferBtn {
public:
    static bool AllBought();

protected:
    int64_t SecondsLeft() const override;
    bool Counts() override;
};

// The goods of a row as icons with their counts under `holder`, in a row (the shop's look).
void ShowGoods(engine::Node* holder, const core::RewardConfig& row, float spacing = 120);

class CicleFrame : public engine::Component {
public:
    static constexpr const char* kPath = "UI/pack/CircleFrame";

    engine::Ref<engine::Button> freeBtn, payBtn;
    engine::Ref<engine::Text> payText;
    engine::NodeRef rewardRoot, lockObj, gouObj, btnBgObj;
    engine::Ref<engine::Image> bgImage;
    std::vector<std::string> bgSprites;
    core::BookStep m_step;
    bool m_unlocked = false;
    bool m_claiming = false;
    int m_curIndex = 0;
    std::vector<core::RewardStep> m_boxRewards;
    engine::NodeRef m_preview;
    // What the card shows of its rewards: the chest (cards of four or more) and the icons.
    engine::NodeRef m_chest;
    std::vector<engine::NodeRef> m_icons;

    static constexpr const char* kUnlockAnim = "UI/glorypass/unlockAnim";
    static constexpr const char* kClaimEffect = "UI/book/RewardIn_2";
    static constexpr const char* kFlyEffect = "UI/book/RewardIn_3";
    static constexpr double kUnlockAnimTime = 1;
    static constexpr double kFlyGap = 0.1, kFlyRise = 0.5, kFlyFade = 0.8, kFlyFadeTime = 0.4;
    static constexpr float kFlyHeight = 80, kFlyRiseBy = 100;

    // Where the reward `i` of `count` sits on the chest icon, in its local units.
    static engine::Vec2 ChestIconOffset(int count, int i);

    void SetData(int step, const core::BookStep& row);
    void SetUnlock(bool unlocked, bool animated);
    void SetClaim();
    void OnFreeClick();
    void OnPayClick();
    void OnRewardClick();
    // The claim's animation, once the step is granted.
    engine::Routine ClaimRoutine();
    // Each reward rises from its place on the card and fades, 0.1 s apart.
    engine::Routine FlyOut();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

class CiclePack : public core::BaseUI {
public:
    engine::NodeRef m_rewardPanel;
    engine::Ref<engine::Text> timeText;
    std::vector<engine::Ref<CicleFrame>> m_frames;  // by step; none for steps never shown
    int m_stepIndex = 0;

    void BuildFrames();
    void UnlockNextStep(const std::any& = {});
    void AppendFrame();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    CicleFrame* MakeFrame(int step);
    void Layout();
    const core::BookConfigs* configs_ = nullptr;
};

class GrandpaPack : public core::BaseUI {
public:
    engine::Ref<engine::Image> contentImage;
    std::vector<std::string> contenSprites;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Text> priceText, headlineText;
    engine::NodeRef goodsObj;
    int m_stepIndex = 0;

    void BuyGoods(const std::string& id);
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

class RemoveAds : public core::BaseUI {
public:
    engine::Ref<engine::Button> m_payBtn;
    engine::Ref<engine::Text> priceText;

    void BuyGoods(const std::string& id);
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    void OnDestroy() override;
};

class TeamPack : public core::BaseUI {
public:
    engine::Ref<engine::Button> superBtn, gloryBtn, starBtn;
    std::vector<engine::NodeRef> goodsObjs;  // star, glory, super
    std::vector<engine::NodeRef> priceTexts;  // star, glory, super

    void BuyGoods(const std::string& id);
    void Refresh();
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

void RegisterOfferComponents(engine::ComponentRegistry& r);

}  // namespace events
