#pragma once
// The out-of-moves banner "UI/layer/OutOfMove": it slides in to the middle 0.1 s after it is
// created, slides out downwards at 1.1 s and is gone at 1.5 s, before the level opens the
// continue screen at 1.7 s. It takes no touches.

#include "core/BaseUI.h"

namespace screens {

class OutOfMove : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/OutOfMove";

protected:
    void Awake() override;
};

}  // namespace screens
