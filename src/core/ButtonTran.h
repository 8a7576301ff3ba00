#pragma once
// Press feedback of a button: held down it shrinks to `scale` times its resting scale over
// 0.1 s, released it is back at once. A button that is not interactable gets none, on press
// or on release. Set the button's own pressedScale to 1 beside it.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace core {

class ButtonTran : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    // Taken when the component is created.
    engine::Vec3 m_baseScale = engine::Vec3::One();
    float scale = 0.92f;

    static constexpr float kPressTime = 0.1f;

    void Fields(engine::FieldBinder& b) override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

protected:
    void Awake() override { m_baseScale = node().localScale; }

private:
    bool Interactable() const;
};

}  // namespace core
