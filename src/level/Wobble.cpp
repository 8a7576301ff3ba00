/*
 * Builds a shake as a tween of t from 0 to 1 that drives a dying sine on the node's z rotation.
 */
#include "level/Wobble.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Node.h"

namespace level {

engine::Tween PunchRotation(engine::Node* node, float degrees, float duration, int vibrato,
                            float elasticity) {
    engine::NodeRef ref(node);
    // Shared by both lambdas, so the setter swings about the angle the getter read.
    auto start = std::make_shared<float>(node->localRotation.z);
    const float swings = static_cast<float>(vibrato < 1 ? 1 : vibrato);
    return engine::tween::Float(
        node,
        [ref, start] {
            if (ref) *start = ref->localRotation.z;
            return 0.f;
        },
        [ref, start, degrees, swings, elasticity](float t) {
            if (!ref) return;
            // Each swing past the start reaches `elasticity` of the one before it.
            float wave = std::sin(std::numbers::pi_v<float> * swings * t);
            if (wave < 0) wave *= elasticity;
            // With degrees -10, vibrato 5 and elasticity 1, t = 0.1 gives -9 and t = 0.3 gives +7;
            // at t = 1 the factor is 0.
            ref->localRotation.z = *start + degrees * (1 - t) * wave;
        },
        1.f, duration);
}

engine::Tween Wobble(engine::Node* node, int minDegrees, int maxDegrees) {
    // Range leaves out its upper end, so the +1 lets maxDegrees be drawn.
    const int r = engine::Engine::Current().random.Range(minDegrees, maxDegrees + 1);
    return PunchRotation(node, static_cast<float>(-r), 0.6f, 5, 1).SetEase(engine::Ease::InSine);
}

}  // namespace level
