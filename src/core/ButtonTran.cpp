/*
 * Turns presses into a short shrink tween and releases into an immediate reset, both measured from
 * the resting scale taken at creation.
 */
#include "core/ButtonTran.h"

#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Button.h"

namespace core {

void ButtonTran::Fields(engine::FieldBinder& b) {
    b("scale", scale);
}

bool ButtonTran::Interactable() const {
    auto* button = node().GetComponent<engine::Button>();
    return button && button->IsInteractable();
}

void ButtonTran::OnPointerDown(engine::PointerEvent&) {
    if (!Interactable()) return;
    // Starting from the resting scale, not the current one, keeps quick repeated presses from
    // shrinking the button further each time.
    const engine::Vec3& b = m_baseScale;
    engine::tween::Scale(&node(), {b.x * scale, b.y * scale, b.z * scale}, kPressTime);
}

void ButtonTran::OnPointerUp(engine::PointerEvent&) {
    if (!Interactable()) return;
    // A release within the 0.1 s finds the tween still running; left alive, it would go on
    // shrinking the button after the reset.
    engine::Engine::Current().tweens.KillTarget(&node());
    node().localScale = m_baseScale;
}

}  // namespace core
