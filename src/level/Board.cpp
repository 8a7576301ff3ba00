/*
 * Passes a tap on as an event whose Vec3 holds row in x and col in y as floats, so a listener has
 * to turn them back into ints before indexing a grid.
 */
#include "level/Board.h"

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "engine/FieldBinder.h"
#include "engine/Math.h"
#include "level/GameControl.h"

namespace level {

void Board::Fields(engine::FieldBinder& b) {
    b("row", row);
    b("col", col);
}

void Board::OnPointerClick(engine::PointerEvent&) {
    GameControl* gc = GameControl::Instance();
    if (!gc || gc->m_moveNum <= 0 || !gc->m_touchEnble || !gc->ToolSwitch) return;
    core::EventCenter::Instance().Dispatch(
        core::events::BoostClick,
        engine::Vec3(static_cast<float>(row), static_cast<float>(col), 0));
}

}  // namespace level
