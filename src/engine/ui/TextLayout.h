#pragma once
// Where the coloured runs of a label go: the runs are cut at line breaks, each line is
// measured with a TextMetrics and the block is aligned in the label's rect. A line wider than
// a box two lines high or more wraps; in a box one line high it shrinks, then is cut with an
// ellipsis. The renderer draws one texture per piece; screens that size a row by its text
// count the same lines.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

// One stretch of one colour on one line, in the rect's local units (origin at its centre,
// y up): `topLeft` is the corner of the stretch's line box. `fontSize` is the size it is drawn
// at: the label's, or less when the label shrank to fit its box.
struct TextPiece {
    std::string text;
    Color color;
    Vec2 topLeft;
    float width = 0;
    float fontSize = 0;
};

// Line boxes are this many font sizes high (DejaVu Sans' ascent plus descent).
inline constexpr float kLineHeight = 1.17f;
// A line too wide for a box one line high shrinks to no less than this share of its size.
inline constexpr float kMinFitScale = 0.6f;
// What stands for the end of a line cut to its box.
inline constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

std::vector<TextPiece> LayoutText(const std::vector<TextRun>& runs, float fontSize, Vec2 rectSize,
                                  Alignment alignment,
                                  const TextMetrics& metrics = TextMetrics::Current());

// How many lines LayoutText makes of `runs` in a box `width` wide and tall enough to wrap
// them: the line breaks' lines, each wrapped to the width. At least one.
int LineCount(const std::vector<TextRun>& runs, float fontSize, float width,
              const TextMetrics& metrics = TextMetrics::Current());

// A line of text fitted to a width.
struct LineFit {
    float fontSize = 0;  // the size it is drawn at
    size_t bytes = 0;    // how much of it shows, ending on a character boundary
    bool cut = false;    // an ellipsis follows those bytes
};

// One line of text (no tags, no line breaks) at `fontSize` fitted to `width`: as it stands
// when it fits; else at a size it fits, down to `minScale` of `fontSize`; else at that size
// cut after the last character (spaces before the cut dropped) that leaves room for an
// ellipsis. No width: as it stands.
LineFit FitLine(std::string_view text, float fontSize, float width,
                const TextMetrics& metrics = TextMetrics::Current(),
                float minScale = kMinFitScale);

// Where the longest tail of `text` that fits `width` at `fontSize` starts (a character
// boundary; 0 when all of it fits or there is no width). A one-line input shows this tail
// while typing, so the end being typed stays in view.
size_t TailThatFits(std::string_view text, float fontSize, float width,
                    const TextMetrics& metrics = TextMetrics::Current());

}  // namespace engine
