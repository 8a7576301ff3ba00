/*
 * Runs one sequence of two vertical slides on its own node, then destroys the node.
 */
#include "screens/OutOfMove.h"

#include "engine/Node.h"
#include "engine/Tween.h"

namespace screens {

void OutOfMove::Awake() {
    namespace tw = engine::tween;
    engine::Node* banner = &node();
    // The first slide ends at 0.1 + 0.4 = 0.5 s, so the banner rests for 0.6 s before the second
    // starts.
    tw::NewSequence(this)
        .Insert(0.1f, tw::LocalMoveY(banner, 0, 0.4f).SetEase(engine::Ease::OutBack, kOvershoot))
        .Insert(1.1f, tw::LocalMoveY(banner, -800, 0.4f).SetEase(engine::Ease::InBack, kOvershoot))
        .OnComplete([self = engine::Ref<OutOfMove>(this)] {
            if (self) self->node().Destroy();
        });
}

}  // namespace screens
