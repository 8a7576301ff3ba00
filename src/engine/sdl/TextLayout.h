#pragma once
// Where the coloured runs of a label go: the runs are cut at line breaks, each line is
// measured with the installed TextMetrics and the block is aligned in the label's rect. The
// renderer draws one texture per piece; headless code never needs this.

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

// One stretch of one colour on one line, in the rect's local units (origin at its centre,
// y up): `topLeft` is the corner of the stretch's line box.
struct TextPiece {
    std::string text;
    Color color;
    Vec2 topLeft;
    float width = 0;
};

// Line boxes are this many font sizes high (DejaVu Sans' ascent plus descent).
inline constexpr float kLineHeight = 1.17f;

std::vector<TextPiece> LayoutText(const std::vector<TextRun>& runs, float fontSize, Vec2 rectSize,
                                  Alignment alignment,
                                  const TextMetrics& metrics = TextMetrics::Current());

}  // namespace engine
