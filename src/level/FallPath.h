#pragma once
// The timing of a piece's fall along the path the fall step recorded for it, in cell units:
// (0, 0) a wait, (0, -k) a straight fall of k cells, any other step a slide by that many
// cells. The cell time starts at 0.1 s and shrinks by 0.85 per cell, so a piece speeds up the
// farther it falls. Element::Move turns the plan into one tween sequence.

#include <vector>

#include "engine/Math.h"

namespace level {

struct FallSegment {
    enum class Kind {
        Pause,     // a wait of `duration`
        Activate,  // the piece's object becomes active (a piece made hidden above the board)
        Move,      // a relative move by `offset` units over `duration`, ease InSine
    };
    Kind kind = Kind::Pause;
    engine::Vec2 offset{};
    float duration = 0;
    float fade = 0;  // Move: a fade to alpha 1 of this length joined to it; 0 for none
};

struct FallPlan {
    std::vector<FallSegment> segments;
    float seconds = 0;  // until the piece lands; the landing bounce comes after
};

// How a kind of piece falls. A plain piece's cell time starts at 0.1 s and shrinks with every
// cell it falls; a chick's starts at 0.11 s, shrinks once per straight fall, and it slides
// more slowly.
struct FallTiming {
    float start = 0.1f;  // first cell time, pending fall time and wait beat
    bool speedsUpPerCell = true;
    float slideFactor = 1.3f;  // a slide lasts the cell time times this
};
inline constexpr FallTiming kPieceFall{};
inline constexpr FallTiming kChickFall{0.11f, false, 1.4f};

FallPlan PlanFall(const std::vector<engine::Vec2>& path, const FallTiming& timing = kPieceFall);

}  // namespace level
