#pragma once
// Takes pointer clicks and does nothing with them, so that a click on its object (or on a
// child without a handler of its own) never reaches a parent's click handler. Screen panels
// carry it so that only taps outside the panel reach the screen.

#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace core {

class SwallowTouch : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEvent& e) override { e.Use(); }
};

}  // namespace core
