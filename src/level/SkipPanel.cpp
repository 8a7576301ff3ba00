/*
 * Uses up every tap, but passes it on only once the level is won.
 */
#include "level/SkipPanel.h"

#include "level/GameControl.h"
#include "level/LevelEnd.h"

namespace level {

void SkipPanel::OnPointerClick(engine::PointerEvent& e) {
    e.Use();
    if (GameControl* gc = GameControl::Instance(); gc && gc->m_levelWon) OnSkipPanelClick(*gc);
}

}  // namespace level
