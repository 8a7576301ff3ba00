#pragma once
// The tap target of one cell, laid under the board while an in-level tool is armed: a tap
// tells the tool which cell it is applied to.

#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace level {

class Board : public engine::Component, public engine::IPointerClickHandler {
public:
    int row = 0;  // board x
    int col = 0;  // board y

    // Raises "BoostClick" with the cell while the running level has moves left, takes
    // touches and has a tool armed; otherwise nothing.
    void OnPointerClick(engine::PointerEvent& e) override;

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace level
