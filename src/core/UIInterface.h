#pragma once
// Puts its screen in the window queue (UIWindowQueue): at the tail when the component
// starts, or at the head through SetFirst right after the screen was created. When the
// screen is destroyed it leaves the queue, which shows the next window.

#include "engine/Component.h"

namespace core {

class UIInterface : public engine::Component {
public:
    // Already put at the head by SetFirst; the start does not queue it again.
    bool m_isFirst = false;

    // Call before the component starts (right after creating the screen).
    void SetFirst();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace core
