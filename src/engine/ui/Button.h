#pragma once
// A pressable control: runs its onClick listeners when the pointer goes down and up on it
// without dragging. While held it is drawn at `pressedScale` (a look only: the node's
// transform is left alone, so tweens on the button's scale keep running undisturbed). A
// button that is not interactable, itself or through a CanvasGroup above it, neither
// reacts nor clicks. Its node needs a raycast target (usually its Image) to be pressed.

#include "engine/Component.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    bool interactable = true;
    // Draw scale while held; 1 turns the look off (buttons with press feedback of their own).
    float pressedScale = 0.9f;
    Listeners<> onClick;

    // Its own flag and every CanvasGroup above it agree.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    // The scale the button is drawn at now.
    float DrawScale() const;

    void Fields(FieldBinder& b) override;

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerClick(PointerEvent& e) override;

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
