#pragma once
// The out-of-moves banner "UI/layer/OutOfMove": it slides in to the middle 0.1 s after it is
// created, slides out downwards at 1.1 s and is gone at 1.5 s, before the level opens the
// continue screen at 1.7 s. A plain animated object: it takes no touches.

#include "engine/Component.h"

namespace screens {

class OutOfMove : public engine::Component {
public:
    static constexpr const char* kPath = "UI/layer/OutOfMove";
    // The back curves' overshoot of the slides.
    static constexpr float kOvershoot = 0.8f;

protected:
    void Awake() override;
};

}  // namespace screens
