#include "screens/FuhuoLayer.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"
#include "level/OutOfMoves.h"
#include "platform/AnalyticsFacade.h"
#include "platform/AnalyticsService.h"

namespace screens {

namespace {

constexpr int kRocket = 0, kTnt = 1, kLightball = 2;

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
}

void FuhuoLayer::Init(std::function<void()> onContinue, std::function<void()> onVideoContinue,
                      std::function<void()> onGiveUp) {
    continueAction = std::move(onContinue);
    videoContinueAction = std::move(onVideoContinue);
    giveUpAction = std::move(onGiveUp);
}

int FuhuoLayer::PriceOf(int bought) {
    const int last = static_cast<int>(ContinuePrices.size()) - 1;
    return ContinuePrices[static_cast<size_t>(std::clamp(bought, 0, last))];
}

void FuhuoLayer::SetFuhuoNum(int bought, int videoUsed) {
    fuhuoNum = bought;
    videoFuhuoNum = videoUsed;
    if (textPrice) textPrice->text = std::to_string(PriceOf(bought));
    // One video continue per level.
    if (m_freeBtn) m_freeBtn->node().SetActive(videoUsed <= 0);
    ShowBonus(bought);
    const int fails = core::SaveManager::Instance().GetGameProgress().levelFailCount;
    const int moves = level::ContinueMoves(fails);
    ShowImage(m_iconImage2, addStepSps, (moves - 5) / 5);
}

void FuhuoLayer::ShowBonus(int bought) {
    struct Bonus {
        int first, second;  // icons 1 and 3, -1 none
    };
    static constexpr Bonus kBonus[] = {
        {-1, -1}, {-1, kRocket}, {kRocket, kTnt}, {kTnt, kLightball}, {kLightball, kLightball}};
    const Bonus& b = kBonus[std::clamp(bought, 0, 4)];
    SetActive(m_iconImage1, false);
    SetActive(m_iconImage3, false);
    SetActive(m_jiaObj1, b.first >= 0);
    SetActive(m_jiaObj2, b.second >= 0);
    if (b.first >= 0) ShowImage(m_iconImage1, iconSps, b.first);
    if (b.second >= 0) ShowImage(m_iconImage3, iconSps, b.second);
}

bool FuhuoLayer::Decide(const std::function<void()>& action) {
    if (decided_) return false;
    decided_ = true;
    if (action) action();
    OnCloseEvent();
    return true;
}

void FuhuoLayer::OnPlayClick() {
    if (decided_) return;
    const int price = PriceOf(fuhuoNum);
    auto& save = core::SaveManager::Instance();
    if (save.GetWalletData().coin < price) {
        core::AudioManager::Instance().PlaySoundAndVibrate("button");
        OpenShop();
        return;
    }
    save.AddCoin(-price);
    save.RequestSave();
    Decide(continueAction);
}

void FuhuoLayer::OpenShop() {
    engine::Node* shop =
        engine::Engine::Current().Resources().Instantiate(kShopPath, node().Parent());
    auto* screen = shop ? shop->GetComponent<core::BaseUI>() : nullptr;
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
    const bool nothingToLose = core::GameGlobals::BookPointsEarned <= 0 && single.winCount <= 0;
    if (!warned_ && !nothingToLose) {
        warned_ = true;
        SetActive(m_pane11, false);
        SetActive(m_panel2, true);
        return;
    }
    platform::AnalyticsService::Instance().OnLevelResult("level_lose");
    single.winCount = 0;
    core::GameGlobals::BookPointsEarned = 0;
    core::SaveManager::Instance().RequestSave();
    Decide(giveUpAction);
}

}  // namespace screens
