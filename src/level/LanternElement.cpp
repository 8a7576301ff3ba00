/*
 * Switches a lantern between its two clips; only InitLatern writes m_level, so callers change the
 * level themselves.
 */
#include "level/LanternElement.h"

namespace level {

void LanternElement::InitLatern(int x, int y, int /*level*/) {
    SetCell(x, y);
    m_kind = ElementKind::Lantern;
    m_level = 2;
    Play("idle_blue", true);
}

void LanternElement::DoLatern() {
    Play("idle_yellow", true);
}

void LanternElement::ResetLatern() {
    Play("idle_blue", true);
}

}  // namespace level
