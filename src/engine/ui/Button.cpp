/*
 * Keeps a held flag from the pointer events and asks for interactability afresh at each use, so a
 * button switched off while held loses both its pressed look and its click without any
 * notification.
 */
#include "engine/ui/Button.h"

#include "engine/FieldBinder.h"
#include "engine/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(GetNode());
}

float Button::DrawScale() const {
    return pressed_ && IsInteractable() ? pressedScale : 1.f;
}

void Button::Fields(FieldBinder& b) {
    b("interactable", interactable);
    b("pressedScale", pressedScale);
}

void Button::OnPointerDown(PointerEvent&) {
    pressed_ = IsInteractable();
}

void Button::OnPointerUp(PointerEvent&) {
    pressed_ = false;
}

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) onClick.Invoke(this);
}

}  // namespace engine
