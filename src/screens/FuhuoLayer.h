#pragma once
// The continue screen "UI/layer/FuhuoLayer", opened by the level 1.7 s after it ran out of
// moves. It sells the next continue for coins (900 to 4900 by the continues already bought;
// without enough coins the button opens the shop "UI/layer/ShopLayer" and the screen waits),
// offers one continue per level for a rewarded video, and gives the level up on its close
// button, after a warning when a win streak or collection points would be lost. Whatever the
// player decides runs the level's action for it once, and the screen closes. From the season
// pass's level on, while the gold pass is not bought, it also offers the pass; buying it counts
// as a bought continue at no coin cost.
//
// The level calls Init and SetFuhuoNum right after creating it.

#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/VideoButton.h"

namespace screens {

class FuhuoLayer : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/FuhuoLayer";
    static constexpr const char* kShopPath = "UI/layer/ShopLayer";
    static constexpr const char* kBuyPassPath = "UI/glorypass/BuyPassLayer";
    // Where the pay button's row goes when the video continue is used up.
    static constexpr float kPayAloneY = -230.5f;
    static constexpr std::array<int, 5> ContinuePrices{900, 1900, 2900, 3900, 4900};

    // Buy with coins, watch a video, give up (close).
    engine::Ref<engine::Button> m_playBtn, m_closeBtn;
    engine::Ref<platform::VideoButton> m_freeBtn;
    engine::Ref<engine::Text> textPrice;
    // The offer, and the warning shown on the first close when something would be lost.
    engine::NodeRef m_pane11, m_panel2;
    // The season-pass offer; its button opens the pass purchase.
    engine::NodeRef m_gloryPanel;
    // What a bought continue adds: bonus specials (icons 1 and 3, with their plus signs) and
    // the moves (icon 2).
    engine::NodeRef m_iconImage1, m_iconImage2, m_iconImage3, m_jiaObj1, m_jiaObj2;
    std::vector<std::string> iconSps;     // Rocket, TNT, Lightball
    std::vector<std::string> addStepSps;  // k: 5 + 5 k moves

    std::function<void()> continueAction, videoContinueAction, giveUpAction;
    int fuhuoNum = 0;       // continues bought in this level
    int videoFuhuoNum = 0;  // video continues used in this level

    void Init(std::function<void()> continueAction, std::function<void()> videoContinueAction,
              std::function<void()> giveUpAction);
    void SetFuhuoNum(int bought, int videoUsed);

    // The price of the next continue after `bought` ones.
    static int PriceOf(int bought);

    void OnPlayClick();
    void VideoSuccess();
    void OnCloseClick();
    void ShowGloryPass();
    void OnBuyGloryPass(const std::any&);
    // The extra-moves badge k flies from above onto the moves icon, which then shows k + 1.
    void FlyAddStep(int k);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void Start() override;

private:
    // Runs the action once and closes; false when the player already decided.
    bool Decide(const std::function<void()>& action);
    // Over this screen, which is hidden until the shop closes.
    void OpenShop();
    void ShowBonus(int bought);
    engine::Routine AddStepFlyRoutine(int k);
    bool decided_ = false;
    bool warned_ = false;
};

}  // namespace screens
