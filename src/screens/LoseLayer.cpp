#include "screens/LoseLayer.h"

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/LoadingLayer.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"
#include "level/GameControl.h"
#include "platform/AnalyticsFacade.h"
#include "platform/InterstitialRequest.h"

namespace screens {

void LoseLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_targets", m_targets);
    b("m_backBtn", m_backBtn);
    b("m_gouSp", m_gouSp);
}

void LoseLayer::Awake() {
    BaseUI::Awake();
    if (m_backBtn)
        m_backBtn->onClick.AddListener([self = engine::Ref<LoseLayer>(this)] {
            if (self.Alive()) self->OnBackClick();
        });
}

void LoseLayer::Start() {
    ShowTargets();
    platform::AnalyticsFacade::LevelLose(core::GameGlobals::CurrentLevel);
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
    const size_t n = doneList.size();
    for (size_t i = 0; i < n; ++i) {
        engine::Node* goal = m_targets->CreateChild("target" + std::to_string(i));
        goal->size = {90, 90};
        goal->localPosition = {
            (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kGoalSpacing, 0, 0};
        auto* icon = goal->AddComponent<engine::Image>();
        icon->raycastTarget = false;
        if (gc && i < gc->m_collectTargets.size())
            icon->sprite = "target/" + std::to_string(gc->m_collectTargets[i].type);
        engine::Node* tick = goal->CreateChild("Gou");
        tick->size = {48, 48};
        tick->localPosition = {30, -30, 0};
        auto* tickImage = tick->AddComponent<engine::Image>();
        tickImage->raycastTarget = false;
        if (!m_gouSp.empty()) tickImage->sprite = m_gouSp[0];
        tick->SetActive(doneList[i]);
    }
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
