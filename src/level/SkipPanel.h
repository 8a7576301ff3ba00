#pragma once
// The tap target over the board from the level-complete effect on (the scene's TouchPanel):
// a tap ends the harvest and opens the win screen.

#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace level {

class SkipPanel : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEvent& e) override;
};

}  // namespace level
