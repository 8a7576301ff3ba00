#include "engine/sdl/TextLayout.h"

#include <string_view>

namespace engine {

std::vector<TextPiece> LayoutText(const std::vector<TextRun>& runs, float fontSize, Vec2 rectSize,
                                  Alignment alignment, const TextMetrics& metrics) {
    std::vector<TextPiece> pieces;
    if (fontSize <= 0) return pieces;

    // Pieces line by line, x measured from the line's start; lines are placed afterwards.
    std::vector<size_t> lineStart{0};
    std::vector<float> lineWidth{0};
    for (const TextRun& run : runs) {
        std::string_view rest = run.text;
        while (true) {
            size_t nl = rest.find('\n');
            std::string_view part = rest.substr(0, nl);
            if (!part.empty()) {
                float w = metrics.LineWidth(part, fontSize);
                pieces.push_back({std::string(part), run.color, {lineWidth.back(), 0}, w});
                lineWidth.back() += w;
            }
            if (nl == std::string_view::npos) break;
            lineStart.push_back(pieces.size());
            lineWidth.push_back(0);
            rest.remove_prefix(nl + 1);
        }
    }

    Vec2 f = AlignmentFraction(alignment);
    float lineHeight = fontSize * kLineHeight;
    float blockHeight = lineHeight * static_cast<float>(lineWidth.size());
    float top = Lerp(-rectSize.y * 0.5f + blockHeight, rectSize.y * 0.5f, f.y);
    for (size_t line = 0; line < lineWidth.size(); ++line) {
        float left = Lerp(-rectSize.x * 0.5f, rectSize.x * 0.5f - lineWidth[line], f.x);
        float y = top - lineHeight * static_cast<float>(line);
        size_t end = line + 1 < lineStart.size() ? lineStart[line + 1] : pieces.size();
        for (size_t i = lineStart[line]; i < end; ++i)
            pieces[i].topLeft = {left + pieces[i].topLeft.x, y};
    }
    return pieces;
}

}  // namespace engine
