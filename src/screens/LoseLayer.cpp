#include "screens/LoseLayer.h"

#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/LivesManager.h"
#include "core/LoadingLayer.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"
#include "level/GameControl.h"
#include "platform/AnalyticsFacade.h"
#include "platform/InterstitialRequest.h"

namespace screens {

namespace {

engine::Node* ParentOf(const engine::Ref<engine::Button>& button) {
    return button ? button->node().Parent() : nullptr;
}

void SetActive(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

template <class T>
void OnClick(const engine::Ref<engine::Button>& button, T* screen, void (T::*fn)()) {
    if (button)
        button->onClick.AddListener([self = engine::Ref<T>(screen), fn] {
            if (self.Alive()) (self.Get()->*fn)();
        });
}

}  // namespace

void LoseLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("closeBtn", closeBtn);
    b("playBtn", playBtn);
    b("playBtn2", playBtn2);
    b("videoBtn", videoBtn);
    b("lvTxt", lvTxt);
    b("m_targets", m_targets);
    b("m_gouSp", m_gouSp);
    b("coinBgSpr", coinBgSpr);
}

void LoseLayer::Awake() {
    BaseUI::Awake();
    OnClick(playBtn, this, &LoseLayer::OnPlayEvent);
    OnClick(closeBtn, this, &LoseLayer::OnBackClick);
}

void LoseLayer::Start() {
    const int level = core::GameGlobals::CurrentLevel;
    const bool byVideo = level >= core::GameConfig::Instance().FreeCoinLevel;
    SetActive(ParentOf(playBtn), !byVideo);
    if (engine::Node* row = videoBtn ? videoBtn->node().Parent() : nullptr) row->SetActive(byVideo);
    SetActive(ParentOf(playBtn2), byVideo);
    if (byVideo && videoBtn) {
        videoBtn->completeAction.AddListener([self = engine::Ref<LoseLayer>(this)] {
            if (self.Alive()) self->VideoSuccess();
        });
        // The life check comes before a video is asked for.
        if (auto* button = videoBtn->node().GetComponent<engine::Button>()) {
            button->onClick.RemoveAllListeners();
            OnClick(engine::Ref<engine::Button>(button), this, &LoseLayer::OnVideoEvent);
        }
        OnClick(playBtn2, this, &LoseLayer::OnPlayEvent);
    }
    if (lvTxt) lvTxt->text = "Level " + std::to_string(level);
    ShowTargets();

    core::AudioManager::Instance().PlaySound("ui_lose");
    platform::AnalyticsFacade::LevelLose(level);
    // Counts the loss of this run and asks by the remote rule (a rate of 0 never asks).
    platform::InterstitialRequest::Instance().RequestAfterLose();
    auto& save = core::SaveManager::Instance();
    save.GetGameProgress().levelFailCount += 1;
    save.RequestSave();
}

void LoseLayer::AddDoneList(bool done) {
    doneList.push_back(done);
}

void LoseLayer::ShowTargets() {
    if (!m_targets) return;
    const level::GameControl* gc = level::GameControl::Instance();
    const std::vector<level::Target> none;
    const std::vector<level::Target>& goals = gc ? gc->m_collectTargets : none;
    const size_t n = doneList.size();
    const float scale = n == 1 ? 1.15f : n == 2 ? 1.08f : 1.f;
    for (size_t i = 0; i < n; ++i) {
        engine::Node* goal = m_targets->CreateChild("target" + std::to_string(i));
        goal->size = {90, 90};
        goal->localScale = engine::Vec3::All(scale);
        goal->localPosition = {
            (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kGoalSpacing, 0, 0};
        auto* icon = goal->AddComponent<engine::Image>();
        icon->raycastTarget = false;
        if (i < goals.size()) icon->sprite = "target/" + std::to_string(goals[i].type);
        engine::Node* tick = goal->CreateChild("Gou");
        tick->size = {48, 48};
        tick->localPosition = {30, -30, 0};
        auto* tickImage = tick->AddComponent<engine::Image>();
        tickImage->raycastTarget = false;
        if (!m_gouSp.empty()) tickImage->sprite = m_gouSp[0];
        tick->SetActive(doneList[i]);
    }
    // A coin level is paid in coins, never started through a video and brings no boosters.
    if (!goals.empty() && goals[0].type == kCoinGoal && bg) {
        for (const char* part : {"targets", "tools"})
            SetActive(bg->Find(part), false);
        if (bg->ChildCount() > 0) bg->Child(0)->SetActive(true);
        if (auto* panel = bg->GetComponent<engine::Image>(); panel && !coinBgSpr.empty())
            panel->sprite = coinBgSpr;
        SetActive(ParentOf(playBtn), true);
        SetActive(ParentOf(playBtn2), false);
        if (videoBtn) SetActive(videoBtn->node().Parent(), false);
    }
}

bool LoseLayer::HasLifeOrOffersMore() {
    if (!core::LivesManager::Instance().HasNoLives()) return true;
    engine::Node* more =
        engine::Engine::Current().Resources().Instantiate(kMoreLivesPath, node().Parent());
    if (auto* screen = more ? more->GetComponent<core::BaseUI>() : nullptr) {
        screen->preObj = &node();
        node().SetActive(false);
    } else {
        core::GameLog::Error(std::string("LoseLayer: ") + kMoreLivesPath + " did not open");
        if (more) more->Destroy();
    }
    return false;
}

void LoseLayer::OnPlayEvent() {
    if (leaving_) return;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    if (HasLifeOrOffersMore()) Retry();
}

void LoseLayer::OnVideoEvent() {
    if (leaving_) return;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    if (HasLifeOrOffersMore() && videoBtn) videoBtn->OnClickEvent();
}

void LoseLayer::VideoSuccess() {
    if (leaving_) return;
    core::GameGlobals::BoosterByVideo = true;
    platform::AnalyticsFacade::TrackEvent("video_bringBoosts", "level",
                                          core::GameGlobals::CurrentLevel);
    Retry();
}

void LoseLayer::Retry() {
    leaving_ = true;
    core::LivesManager::Instance().UseLives(1);
    core::SaveManager& save = core::SaveManager::Instance();
    save.RequestSave();
    core::GameGlobals::DoubleRewardActive = save.GetWalletData().tool_double_reward.isUnlimit;
    engine::Node* loading =
        engine::Engine::Current().Resources().Instantiate("UI/layer/LoadingLayer", node().Parent());
    if (auto* layer = loading ? loading->GetComponent<core::LoadingLayer>() : nullptr)
        layer->EnterGame();
}

void LoseLayer::OnBackClick() {
    if (leaving_) return;
    leaving_ = true;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    engine::Node* loading =
        engine::Engine::Current().Resources().Instantiate("UI/layer/LoadingLayer", node().Parent());
    if (auto* layer = loading ? loading->GetComponent<core::LoadingLayer>() : nullptr)
        layer->EnterMain();
}

}  // namespace screens
