/*
 * Places a named effect at a cell's centre plus an offset, with one lifetime shared by all cell
 * effects.
 */
#include "obstacles/CellEffects.h"

#include "level/GameControl.h"
#include "specials/EffectViews.h"

namespace obstacles {

namespace {
constexpr float kCellEffectSeconds = 2;
}

engine::Node* PlayCellEffect(level::GameControl& gc, const std::string& name, int x, int y,
                             engine::Vec3 offset) {
    return specials::NewEffect(gc, name, gc.GetPoint(x, y) + offset, kCellEffectSeconds);
}

}  // namespace obstacles
