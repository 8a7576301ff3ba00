/*
 * Offers a continue after a lost level and turns the player's choice into one of three callbacks
 * given to Init. SetFuhuoNum fills in the price, the bonus icons and the moves badge from the
 * counts the level passes. Clicks, the finished video and the pass purchase event all check
 * decided_ first, so only one outcome takes effect. The shop and the pass purchase hide this
 * screen and keep it as their preObj, leaving the choice open.
 */
#include "screens/FuhuoLayer.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "level/OutOfMoves.h"
#include "platform/AnalyticsFacade.h"
#include "platform/AnalyticsService.h"
#include "screens/QuitLayer.h"

namespace screens {

namespace {

constexpr int kRocket = 0, kTnt = 1, kLightball = 2;
// Losses in a row from which a bought continue gives more moves, and the most it counts.
constexpr int kManyFails = 4, kMostFailSteps = 4;

// An index outside the list still shows the node, with the sprite it already has.
void ShowImage(const engine::NodeRef& node, const std::vector<std::string>& sprites, int index) {
    if (!node) return;
    node->SetActive(true);
    auto* image = node->GetComponent<engine::Image>();
    if (image && index >= 0 && index < static_cast<int>(sprites.size()))
        image->sprite = sprites[static_cast<size_t>(index)];
}

void SetActive(const engine::NodeRef& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

void FuhuoLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_playBtn", m_playBtn);
    b("m_freeBtn", m_freeBtn);
    b("m_closeBtn", m_closeBtn);
    b("textPrice", textPrice);
    b("m_pane11", m_pane11);
    b("m_panel2", m_panel2);
    b("m_gloryPanel", m_gloryPanel);
    b("m_iconImage1", m_iconImage1);
    b("m_iconImage2", m_iconImage2);
    b("m_iconImage3", m_iconImage3);
    b("m_jiaObj1", m_jiaObj1);
    b("m_jiaObj2", m_jiaObj2);
    b("iconSps", iconSps);
    b("addStepSps", addStepSps);
}

void FuhuoLayer::Awake() {
    BaseUI::Awake();
    // The listeners hold a Ref and test Alive, because a button or video callback can arrive after
    // this screen is gone.
    engine::Ref<FuhuoLayer> self(this);
    auto bind = [self](engine::Ref<engine::Button>& btn, void (FuhuoLayer::*fn)()) {
        if (btn)
            btn->onClick.AddListener([self, fn] {
                if (self.Alive()) (self.Get()->*fn)();
            });
    };
    bind(m_playBtn, &FuhuoLayer::OnPlayClick);
    bind(m_closeBtn, &FuhuoLayer::OnCloseClick);
    // The ad plays through the button; its reward comes back here.
    if (m_freeBtn)
        m_freeBtn->completeAction.AddListener([self] {
            if (self.Alive()) self->VideoSuccess();
        });
    SetActive(m_panel2, false);
    if (auto* pass =
            m_gloryPanel ? m_gloryPanel->GetComponentInChildren<engine::Button>(true) : nullptr)
        pass->onClick.AddListener([self] {
            if (self.Alive()) self->ShowGloryPass();
        });
}

void FuhuoLayer::Start() {
    // The pass can be bought while this screen is hidden beneath the purchase, so the result
    // arrives as an event and not through a button here.
    core::EventCenter::Instance().AddListener(core::events::BuyGloryPass, this,
                                              &FuhuoLayer::OnBuyGloryPass);
    const bool passOffered =
        core::GameGlobals::CurrentLevel >= core::GameConfig::Instance().OpenGloryPass &&
        !core::SaveManager::Instance().GetGloryData().buyGoldPass;
    if (passOffered && m_gloryPanel) {
        core::UiTools::PopIn(m_gloryPanel.Get(), 0.3f, 1);
    } else {
        SetActive(m_gloryPanel, false);
        // Without the pass panel the background moves to the centre.
        if (bg) bg->localPosition = {0, 0, 0};
    }
}

// Empty callbacks are allowed: they are tested before they are called.
void FuhuoLayer::Init(std::function<void()> onContinue, std::function<void()> onVideoContinue,
                      std::function<void()> onGiveUp) {
    continueAction = std::move(onContinue);
    videoContinueAction = std::move(onVideoContinue);
    giveUpAction = std::move(onGiveUp);
}

int FuhuoLayer::PriceOf(int bought) {
    const int last = static_cast<int>(ContinuePrices.size()) - 1;
    // The clamp keeps the last price for further continues: 0 bought costs 900, 2 cost 2900, and 5
    // or more stay at 4900.
    return ContinuePrices[static_cast<size_t>(std::clamp(bought, 0, last))];
}

void FuhuoLayer::SetFuhuoNum(int bought, int videoUsed) {
    fuhuoNum = bought;
    videoFuhuoNum = videoUsed;
    if (textPrice) textPrice->text = std::to_string(PriceOf(bought));
    // One video continue per level: without it the pay button takes the middle.
    if (videoUsed > 0 && m_freeBtn) {
        // The buttons' parents are hidden and moved, so whatever else sits in each row goes along.
        if (engine::Node* row = m_freeBtn->node().Parent()) row->SetActive(false);
        if (engine::Node* row = m_playBtn ? m_playBtn->node().Parent() : nullptr)
            row->localPosition = {0, kPayAloneY, 0};
    }
    ShowBonus(bought);
    const int fails = core::SaveManager::Instance().GetGameProgress().levelFailCount;
    if (fails >= kManyFails) {
        core::GameLog::Log("失败超过4次 == " + std::to_string(fails) + "次");
        // k counts the losses beyond the fourth, capped at 4: 4 losses give 0, 6 give 2, and 8 or
        // more give 4. The moves icon ends on sprite k + 1, so 6 losses lead to sprite 3, which
        // stands for 20 moves.
        const int k = std::min(fails - kManyFails, kMostFailSteps);
        // The flying badge plays only before the first bought continue; later offers show the
        // final sprite at once.
        if (bought != 0)
            ShowImage(m_iconImage2, addStepSps, k + 1);
        else
            FlyAddStep(k);
    }
}

void FuhuoLayer::FlyAddStep(int k) {
    engine::Engine::Current().scheduler.Start(this, AddStepFlyRoutine(k));
}

// Takes about 1.5 s: a pause, the badge popping in, then its flight. Each wait gives the screen's
// nodes time to disappear, so they are tested again before use.
engine::Routine FuhuoLayer::AddStepFlyRoutine(int k) {
    co_await engine::Wait{0.5};
    // Both sprite k and its successor k + 1 must exist, or the badge would land with no new
    // picture to show.
    if (!m_iconImage2 || k < 0 || k + 1 >= static_cast<int>(addStepSps.size())) co_return;
    engine::NodeRef copy = node().CreateChild("AddStepFly");
    copy->size = m_iconImage2->size;
    copy->localPosition = {0, 350, 0};
    auto* image = copy->AddComponent<engine::Image>();
    // Keeps the badge from catching clicks meant for the buttons under it.
    image->raycastTarget = false;
    image->sprite = addStepSps[static_cast<size_t>(k)];
    core::UiTools::PopIn(copy.Get(), 0, 0.85f);
    co_await engine::Wait{0.5};
    if (!copy || !m_iconImage2) co_return;
    engine::tween::Move(copy.Get(), m_iconImage2->WorldPosition(), 0.5f);
    // As long as the flight, so the copy goes and the icon changes on arrival.
    co_await engine::Wait{0.5};
    if (copy) copy->Destroy();
    ShowImage(m_iconImage2, addStepSps, k + 1);
}

void FuhuoLayer::ShowBonus(int bought) {
    struct Bonus {
        int first, second;  // icons 1 and 3, -1 none
    };
    // Row n is for n continues already bought. With 2 bought, the Rocket stands before the moves
    // and the TNT after them, at scale 0.75; with 1, just the Rocket after them, at 0.9.
    static constexpr Bonus kBonus[] = {
        {-1, -1}, {-1, kRocket}, {kRocket, kTnt}, {kTnt, kLightball}, {kLightball, kLightball}};
    const int row = std::clamp(bought, 0, 4);
    const Bonus& b = kBonus[row];
    // Two bonus icons beside the moves need more room than one.
    if (engine::Node* group = m_iconImage2 ? m_iconImage2->Parent() : nullptr)
        group->localScale = engine::Vec3::All(row == 0 ? 1.f : row == 1 ? 0.9f : 0.75f);
    // Both icons are hidden first, since ShowImage only switches nodes on and an earlier call may
    // have left one visible.
    SetActive(m_iconImage1, false);
    SetActive(m_iconImage3, false);
    SetActive(m_jiaObj1, b.first >= 0);
    SetActive(m_jiaObj2, b.second >= 0);
    if (b.first >= 0) ShowImage(m_iconImage1, iconSps, b.first);
    if (b.second >= 0) ShowImage(m_iconImage3, iconSps, b.second);
}

bool FuhuoLayer::Decide(const std::function<void()>& action) {
    if (decided_) return false;
    // Set before the action runs, so a click or event raised from inside it cannot decide a second
    // time.
    decided_ = true;
    if (action) action();
    OnCloseEvent();
    return true;
}

void FuhuoLayer::OnPlayClick() {
    // Checked before the coins are touched: Decide would refuse a second click, but only after the
    // price had been taken.
    if (decided_) return;
    const int price = PriceOf(fuhuoNum);
    auto& save = core::SaveManager::Instance();
    if (save.GetWalletData().coin < price) {
        core::AudioManager::Instance().PlaySoundAndVibrate("button");
        // decided_ stays false here, so the player can come back from the shop and pay.
        OpenShop();
        return;
    }
    save.AddCoin(-price);
    // The payment is put forward for saving before the continue starts.
    save.RequestSave();
    Decide(continueAction);
}

void FuhuoLayer::OpenShop() {
    engine::Node* shop =
        engine::Engine::Current().Resources().Instantiate(kShopPath, node().Parent());
    auto* screen = shop ? shop->GetComponent<core::BaseUI>() : nullptr;
    // This screen is hidden only once the shop is known to work; otherwise the player would be
    // left with neither.
    if (!screen) {
        core::GameLog::Error(std::string("FuhuoLayer: the shop ") + kShopPath + " did not open");
        if (shop) shop->Destroy();
        return;
    }
    // The shop hands back to this screen when it closes.
    screen->preObj = &node();
    node().SetActive(false);
}

void FuhuoLayer::VideoSuccess() {
    if (decided_) return;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    platform::AnalyticsFacade::TrackEvent("video_fuhuo3Step", "level",
                                          core::GameGlobals::CurrentLevel);
    Decide(videoContinueAction);
}

void FuhuoLayer::OnCloseClick() {
    if (decided_) return;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    auto& single = core::SaveManager::Instance().GetSingleData();
    // The first close with something at stake only swaps the panels. warned_ lets the next one
    // through to the give-up below.
    if (!warned_ && !NothingToLose()) {
        warned_ = true;
        SetActive(m_pane11, false);
        SetActive(m_panel2, true);
        return;
    }
    // Reported while winCount still holds the streak, which the next line clears.
    platform::AnalyticsService::Instance().OnLevelResult("level_lose");
    single.winCount = 0;
    core::GameGlobals::BookPointsEarned = 0;
    core::SaveManager::Instance().RequestSave();
    // The cleared streak and points are in place before the level's give-up action runs.
    Decide(giveUpAction);
}

void FuhuoLayer::ShowGloryPass() {
    if (decided_) return;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    // Opens under UIRoot2, unlike the shop, which shares this screen's parent.
    engine::Node* pass = engine::Engine::Current().Resources().Instantiate(
        kBuyPassPath, core::GameGlobals::UIRoot2.Get());
    auto* screen = pass ? pass->GetComponent<core::BaseUI>() : nullptr;
    if (!screen) {
        core::GameLog::Error(std::string("FuhuoLayer: the pass purchase ") + kBuyPassPath +
                             " did not open");
        if (pass) pass->Destroy();
        return;
    }
    screen->preObj = &node();
    node().SetActive(false);
}

void FuhuoLayer::OnBuyGloryPass(const std::any&) {
    if (decided_) return;
    // Does Decide's work by hand, because Decide would end in OnCloseEvent.
    decided_ = true;
    if (continueAction) continueAction();
    // Hidden under the pass purchase: no close animation to play.
    node().Destroy();
}

}  // namespace screens
