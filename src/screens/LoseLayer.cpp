/*
 * Builds the failed-level view on top of the StartLayer machinery and records the loss. Start
 * wires the close button, lets the base set up its play buttons and boosters, and draws the goals
 * from doneList, which must be filled by then. The shared entering_ flag limits leaving for the
 * map to one run.
 */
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
#include "platform/VideoButton.h"

namespace screens {

namespace {

engine::Node* ParentOf(const engine::Ref<engine::Button>& button) {
    return button ? button->node().Parent() : nullptr;
}

void SetActive(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

void LoseLayer::Fields(engine::FieldBinder& b) {
    StartLayer::Fields(b);
    b("m_targets", m_targets);
    b("m_gouSp", m_gouSp);
}

void LoseLayer::Start() {
    engine::Ref<LoseLayer> self(this);
    if (closeBtn)
        closeBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnBackClick();
        });
    // SetUpPlayButtons comes before ShowTargets, so the button visibility that ShowTargets sets
    // for a coin level is applied after the base's own.
    SetUpPlayButtons();
    ShowTargets();
    InitTool();

    const int level = core::GameGlobals::CurrentLevel;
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
    // Without a running GameControl the goals are an empty list. It is a named local so that the
    // reference stays valid for the whole method.
    const std::vector<level::Target>& goals = gc ? gc->m_collectTargets : none;
    const size_t n = doneList.size();
    const float scale = n == 1 ? 1.15f : n == 2 ? 1.08f : 1.f;
    for (size_t i = 0; i < n; ++i) {
        engine::Node* goal = m_targets->CreateChild("target" + std::to_string(i));
        goal->size = {90, 90};
        goal->localScale = engine::Vec3::All(scale);
        // Centres the row on 0: three goals at a spacing of 110 sit at -110, 0 and 110, two at -55
        // and 55. An empty doneList never enters the loop, so n - 1 cannot wrap.
        goal->localPosition = {
            (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kGoalSpacing, 0, 0};
        auto* icon = goal->AddComponent<engine::Image>();
        icon->raycastTarget = false;
        // Icons and ticks are matched by index, which is why doneList has to follow the order of
        // m_collectTargets. An entry past the goals gets no picture.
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
    if (!goals.empty() && goals[0].type == kCoinLevelGoal && bg) {
        for (const char* part : {"targets", "tools"})
            SetActive(bg->Find(part), false);
        // Child 0 of bg is switched on in place of the two parts just hidden.
        if (bg->ChildCount() > 0) bg->Child(0)->SetActive(true);
        if (auto* panel = bg->GetComponent<engine::Image>(); panel && !coinBgSpr.empty())
            panel->sprite = coinBgSpr;
        SetActive(ParentOf(playBtn), true);
        SetActive(ParentOf(playBtn2), false);
        if (videoBtn) SetActive(videoBtn->node().Parent(), false);
    }
}

void LoseLayer::OnBackClick() {
    // The flag is set before the loading layer is created, so a second tap cannot start another
    // return.
    if (entering_) return;
    entering_ = true;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    // The loading layer goes under this screen's parent, beside the screen instead of inside it.
    engine::Node* loading =
        engine::Engine::Current().Resources().Instantiate("UI/layer/LoadingLayer", node().Parent());
    if (auto* layer = loading ? loading->GetComponent<core::LoadingLayer>() : nullptr)
        layer->EnterMain();
}

}  // namespace screens
