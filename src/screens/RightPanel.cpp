#include "screens/RightPanel.h"

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "core/UIPopManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/LayoutGroup.h"
#include "screens/LeftPanel.h"

namespace screens {

void RightPanel::Fields(engine::FieldBinder& b) {
    b("m_circleProgress", m_circleProgress);
}

void RightPanel::Start() {
    if (core::GameGlobals::CurrentLevel < core::GameConfig::Instance().OpenBooksLevel)
        node().localPosition.y += LeftPanel::kRaise;
    InitCircle();
    if (auto* layout = node().GetComponent<engine::LayoutGroup>()) layout->Layout();
    core::EventCenter::Instance().AddListener(core::events::AddProgress, this,
                                              &RightPanel::AddProgress);
}

void RightPanel::OnDestroy() {
    core::EventCenter::Instance().RemoveListener(core::events::AddProgress, this,
                                                 &RightPanel::AddProgress);
}

void RightPanel::InitCircle() {
    engine::Node* button = m_circleProgress ? m_circleProgress->node().Parent() : nullptr;
    if (core::GameGlobals::CurrentLevel < core::GameConfig::Instance().OpenGloryPass) {
        if (button) button->SetActive(false);
        return;
    }
    auto& glory = core::SaveManager::Instance().GetGloryData();
    const int month = core::Date::Now().ToLocal().month;
    auto& pops = core::UIPopManager::Instance();
    if (glory.startMonth == 0) {
        core::GameLog::Log("glory pass first open!");
        glory.isStart = true;
        if (m_circleProgress) m_circleProgress->SetProgress(0);
        pops.AddPopList(core::UIPopManager::PopupKind::GloryPassStart);
        glory.startMonth = month;
    } else if (glory.startMonth == month) {
        core::GameGlobals::GloryPassOpened = true;
        current_ = glory.passExp;
        need_ = kDefaultNeed;  // the season table's need of passLv, once it ships
        if (m_circleProgress)
            m_circleProgress->SetProgress(static_cast<float>(current_) / static_cast<float>(need_));
    } else {
        core::GameLog::Log("glory pass finish!");
        glory.startMonth = month;
        pops.AddPopList(core::UIPopManager::PopupKind::GloryPassFinish);
        if (button) button->SetActive(false);
    }
}

void RightPanel::AddProgress(const std::any&) {
    auto& save = core::SaveManager::Instance();
    auto& glory = save.GetGloryData();
    const int sum = current_ + glory.getExp;
    if (m_circleProgress)
        engine::Engine::Current().scheduler.Start(
            m_circleProgress.Get(),
            m_circleProgress->CircleRoll(static_cast<float>(sum) / static_cast<float>(need_)));
    if (sum < need_) {
        glory.passExp = sum;
        glory.getExp = 0;
        current_ = sum;
        save.RequestSave();
    }
}

}  // namespace screens
