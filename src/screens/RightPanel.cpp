/*
 * Shows the season's experience on the circle and keeps its own copy in current_ and need_. Start
 * reads both through InitCircle, which also queues the pop-ups the season's state calls for, and
 * then listens for AddProgress. That event adds the experience waiting in getExp to the copy,
 * rolls the circle and, below the threshold, moves it into the save.
 */
#include "screens/RightPanel.h"

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/GloryRules.h"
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
    // Below the books level the column sits higher, by the constant of the left panel. The raise
    // is added to the present position, so it must be applied only once.
    if (core::GameGlobals::CurrentLevel < core::GameConfig::Instance().OpenBooksLevel)
        node().localPosition.y += LeftPanel::kRaise;
    InitCircle();
    // After InitCircle, which may have hidden the pass button.
    if (auto* layout = node().GetComponent<engine::LayoutGroup>()) layout->Layout();
    core::EventCenter::Instance().AddListener(core::events::AddProgress, this,
                                              &RightPanel::AddProgress);
}

void RightPanel::OnDestroy() {
    core::EventCenter::Instance().RemoveListener(core::events::AddProgress, this,
                                                 &RightPanel::AddProgress);
}

// Below the pass's level it returns early: the button is hidden, no pop-up is queued and need_
// keeps its default of 10.
void RightPanel::InitCircle() {
    engine::Node* button = m_circleProgress ? m_circleProgress->node().Parent() : nullptr;
    if (core::GameGlobals::CurrentLevel < core::GameConfig::Instance().OpenGloryPass) {
        if (button) button->SetActive(false);
        return;
    }
    auto& glory = core::SaveManager::Instance().GetGloryData();
    auto& pops = core::UIPopManager::Instance();
    switch (core::glory::CheckSeason(core::Date::Now())) {
        case core::glory::Season::First:
            // The season runs from its start pop-up on: the levels won in this run count too,
            // not only those after the next map load.
            core::GameGlobals::GloryPassOpened = true;
            // A new season counts from zero here, without reading the saved passExp.
            current_ = 0;
            need_ = core::glory::NeedOf(glory);
            if (m_circleProgress) m_circleProgress->SetProgress(0);
            pops.AddPopList(core::UIPopManager::PopupKind::GloryPassStart);
            break;
        case core::glory::Season::Running:
            core::GameGlobals::GloryPassOpened = true;
            current_ = glory.passExp;
            need_ = core::glory::NeedOf(glory);
            // Divided as floats: 4 of 10 gives 0.4, where whole numbers would give 0.
            if (m_circleProgress)
                m_circleProgress->SetProgress(static_cast<float>(current_) / static_cast<float>(need_));
            // A pay-out of the last season still owed (the app ended before its pop-up).
            if (glory.pigPayout > 0) pops.AddPopList(core::UIPopManager::PopupKind::GloryPassFinish);
            break;
        case core::glory::Season::Finished:
            // The finish pop-up is queued and the button hidden; unlike the other two cases,
            // GloryPassOpened is not set here.
            pops.AddPopList(core::UIPopManager::PopupKind::GloryPassFinish);
            if (button) button->SetActive(false);
            break;
    }
}

// With current_ 6, getExp 3 and need_ 10 the circle rolls to 0.9 and passExp becomes 9.
void RightPanel::AddProgress(const std::any&) {
    auto& save = core::SaveManager::Instance();
    auto& glory = save.GetGloryData();
    const int sum = current_ + glory.getExp;
    if (m_circleProgress)
        engine::Engine::Current().scheduler.Start(
            m_circleProgress.Get(),
            m_circleProgress->CircleRoll(static_cast<float>(sum) / static_cast<float>(need_)));
    // Below the threshold getExp is zeroed as it moves to passExp, so a repeated event adds
    // nothing. From the threshold on, this method leaves the saved values and current_ untouched.
    if (sum < need_) {
        glory.passExp = sum;
        glory.getExp = 0;
        current_ = sum;
        save.RequestSave();
    }
}

}  // namespace screens
