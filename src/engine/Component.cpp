/*
 * Runs the enable and disable hooks when a component is switched, and hands its destruction to the
 * scene, which carries it out later.
 */
#include "engine/Component.h"

#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before Awake only the flag is kept; no hook runs.
    if (!node_ || IsDying() || !awoken_) return;
    if (on && node_->ActiveInHierarchy() && !enableHooked_) {
        enableHooked_ = true;
        OnEnable();
        if (!started_) node_->GetScene()->QueueStart(this);
    } else if (!on && enableHooked_) {
        enableHooked_ = false;
        OnDisable();
    }
}

void Component::Destroy() {
    if (IsDying() || !node_) return;
    MarkDying();
    node_->GetScene()->QueueDestroy(this);
}

}  // namespace engine
