#include "obstacles/CellEffects.h"

#include "specials/EffectViews.h"

namespace obstacles {

namespace {
constexpr float kCellEffectSeconds = 2;
}

void PlayCellEffect(level::GameControl& gc, const std::string& name, int x, int y) {
    specials::NewEffectAt(gc, name, x, y, kCellEffectSeconds);
}

}  // namespace obstacles
