/*
 * The quit button works in up to two steps, and whether m_pane11 is still active tells which one
 * is due. When a streak or points would be lost, the first click only swaps the question for the
 * warning, and the next click quits. With nothing to lose the first click quits at once. The close
 * button leaves everything as it was.
 */
#include "screens/QuitLayer.h"

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/SaveManager.h"
#include "engine/FieldBinder.h"
#include "level/GameControl.h"
#include "level/LevelEnd.h"
#include "level/OutOfMoves.h"
#include "platform/AnalyticsService.h"

namespace screens {

// Both must be zero or less; a streak or points alone already bring up the warning.
bool NothingToLose() {
    return core::GameGlobals::BookPointsEarned <= 0 &&
           core::SaveManager::Instance().GetSingleData().winCount <= 0;
}

void QuitLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_quitBtn", m_quitBtn);
    b("m_closeBtn", m_closeBtn);
    b("m_pane11", m_pane11);
    b("m_panel2", m_panel2);
}

void QuitLayer::Awake() {
    BaseUI::Awake();
    engine::Ref<QuitLayer> self(this);
    if (m_quitBtn)
        m_quitBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnQuitClick();
        });
    if (m_closeBtn)
        m_closeBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnCloseEvent();
        });
    if (m_panel2) m_panel2->SetActive(false);
}

void QuitLayer::OnQuitClick() {
    if (quitting_ || isClosing) return;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    // The question is hidden only by the swap below, so a hidden one means the player has seen the
    // warning.
    const bool warned = m_pane11 && !m_pane11->ActiveSelf();
    if (!warned && !NothingToLose()) {
        if (m_pane11) m_pane11->SetActive(false);
        if (m_panel2) m_panel2->SetActive(true);
        return;
    }
    quitting_ = true;
    level::GameControl* gc = level::GameControl::Instance();
    // Without a running level the music and the failed screen are skipped, but the streak and
    // points are still cleared and the result sent.
    if (gc) level::PauseLevelMusic(*gc);
    // Cleared before OnShowLose, so whatever it opens finds both at zero.
    core::SaveManager::Instance().GetSingleData().winCount = 0;
    core::GameGlobals::BookPointsEarned = 0;
    core::SaveManager::Instance().RequestSave();
    node().Destroy();
    if (gc) level::OnShowLose(*gc);
    platform::AnalyticsService::Instance().OnLevelResult("level_quit");
}

}  // namespace screens
