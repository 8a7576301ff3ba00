/*
 * Converts a recorded path into timed segments and the total seconds until landing. Consecutive
 * straight falls are gathered into one move, so the easing runs once over the whole drop; a slide
 * or the end of the path closes it.
 */
#include "level/FallPath.h"

#include "level/BoardGeometry.h"

namespace level {

FallPlan PlanFall(const std::vector<engine::Vec2>& path, const FallTiming& timing) {
    using Kind = FallSegment::Kind;
    FallPlan plan;
    float a = timing.start;  // cell time
    float d = timing.start;  // pending fall time; the start value belongs to the first fall
    float w = timing.start;  // wait beat
    float s = 0;             // pending fall distance
    bool pending = false;
    auto flush = [&](float fade) {
        plan.segments.push_back({Kind::Move, {0, s}, d, fade});
        plan.seconds += d;
        d = 0;
        s = 0;
    };
    for (engine::Vec2 step : path) {
        if (step.x == 0 && step.y == 0) {
            plan.segments.push_back({Kind::Pause, {}, w, 0});
            plan.seconds += w;
            w += 0.002f;
            continue;
        }
        plan.segments.push_back({Kind::Activate, {}, 0, 0});
        if (step.x == 0 && step.y < 0) {
            const int k = static_cast<int>(-step.y);
            if (timing.speedsUpPerCell) {
                for (int i = 0; i < k; ++i) {
                    // For a plain piece, a first fall of two cells takes 0.1 + 0.1 + 0.085 = 0.285
                    // s and leaves a cell time of 0.07225 s.
                    d += a;
                    a *= 0.85f;
                }
            } else {
                d += a * static_cast<float>(k);
                a *= 0.85f;
            }
            s += k * -kCellSize;
            pending = true;
        } else {
            // The gathered fall must be emitted before the slide, or the piece would slide from
            // too high a row.
            if (pending) flush(0.1f);
            const float slide = a * timing.slideFactor;
            plan.segments.push_back({Kind::Move, step * kCellSize, slide, 0});
            plan.seconds += slide;
            pending = false;
        }
    }
    if (pending) flush(0.08f);
    return plan;
}

}  // namespace level
