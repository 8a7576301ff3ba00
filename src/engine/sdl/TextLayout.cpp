#include "engine/sdl/TextLayout.h"

#include <optional>
#include <string_view>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// Hand-placed labels may overrun their box by a unit; such a line is not wrapped.
constexpr float kWrapSlack = 1.f;

// Ideographs, kana and Hangul are written without spaces: a line may break on either side of
// one. Hangul Jamo, CJK radicals to CJK ideographs (with kana and punctuation), Hangul
// syllables, compatibility ideographs, full-width forms.
constexpr char32_t kBreakAround[][2] = {
    {0x1100, 0x115F}, {0x2E80, 0x9FFF}, {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6},
};

bool BreaksAround(char32_t cp) {
    for (auto& r : kBreakAround)
        if (cp >= r[0] && cp <= r[1]) return true;
    return false;
}

// One line between two '\n': its text with the colour runs it is made of.
struct Line {
    std::string text;
    std::vector<size_t> runStart;  // byte offsets into text, ascending, the first 0
    std::vector<Color> runColor;
};

// A place a wrapped line may end: it ends at `end` and the next one starts at `next`.
struct Break {
    size_t end, next;
};

class LineWrapper {
public:
    LineWrapper(const TextMetrics& metrics, float fontSize) : metrics_(metrics), size_(fontSize) {}

    // Width of text[from, to), each colour run measured alone as it is drawn.
    float Width(const Line& line, size_t from, size_t to) const {
        float w = 0;
        ForRuns(line, from, to, [&](std::string_view part, const Color&) {
            w += metrics_.LineWidth(part, size_);
        });
        return w;
    }

    // The pieces of text[from, to), x from the line's start; returns the line's width.
    float Emit(const Line& line, size_t from, size_t to, std::vector<TextPiece>& out) const {
        float x = 0;
        ForRuns(line, from, to, [&](std::string_view part, const Color& color) {
            float w = metrics_.LineWidth(part, size_);
            out.push_back({std::string(part), color, {x, 0}, w});
            x += w;
        });
        return x;
    }

    // Where the line is cut into lines no wider than maxWidth: the end of each but the last,
    // and where the next starts. None when it fits.
    std::vector<Break> Wrap(const Line& line, float maxWidth) const {
        std::vector<Break> cuts;
        const std::string_view s = line.text;
        size_t start = 0;
        while (Width(line, start, s.size()) > maxWidth + kWrapSlack) {
            // The last break that fits; failing that, the last character that does.
            std::optional<Break> fit;
            for (Break b = NextBreak(s, start); b.end < s.size(); b = NextBreak(s, b.next)) {
                if (Width(line, start, b.end) > maxWidth + kWrapSlack) break;
                fit = b;
            }
            if (!fit) {
                size_t end = start;
                utf8::Next(s, end);  // at least one character a line
                for (size_t i = end; i < s.size();) {
                    size_t after = i;
                    utf8::Next(s, after);
                    if (Width(line, start, after) > maxWidth + kWrapSlack) break;
                    end = i = after;
                }
                fit = Break{end, end};
            }
            if (fit->next >= s.size()) break;  // only spaces were left over
            cuts.push_back(*fit);
            start = fit->next;
        }
        return cuts;
    }

private:
    template <typename F>
    static void ForRuns(const Line& line, size_t from, size_t to, F&& f) {
        for (size_t r = 0; r < line.runStart.size(); ++r) {
            size_t a = line.runStart[r];
            size_t b = r + 1 < line.runStart.size() ? line.runStart[r + 1] : line.text.size();
            a = a < from ? from : a;
            b = b > to ? to : b;
            if (a < b) f(std::string_view(line.text).substr(a, b - a), line.runColor[r]);
        }
    }

    // The first break after `from` (the text's end when there is none): before a run of
    // spaces, skipping it, or beside an ideograph.
    static Break NextBreak(std::string_view s, size_t from) {
        size_t i = from;
        bool prevAround = false;
        bool first = true;
        while (i < s.size()) {
            if (s[i] == ' ' && !first) {
                size_t next = s.find_first_not_of(' ', i);
                return {i, next == std::string_view::npos ? s.size() : next};
            }
            size_t at = i;
            bool around = BreaksAround(utf8::Next(s, i));
            if (!first && (around || prevAround)) return {at, at};
            prevAround = around;
            first = false;
        }
        return {s.size(), s.size()};
    }

    const TextMetrics& metrics_;
    float size_;
};

}  // namespace

std::vector<TextPiece> LayoutText(const std::vector<TextRun>& runs, float fontSize, Vec2 rectSize,
                                  Alignment alignment, const TextMetrics& metrics) {
    std::vector<TextPiece> pieces;
    if (fontSize <= 0) return pieces;

    // The runs cut at line breaks.
    std::vector<Line> lines(1);
    for (const TextRun& run : runs) {
        std::string_view rest = run.text;
        while (true) {
            size_t nl = rest.find('\n');
            std::string_view part = rest.substr(0, nl);
            if (!part.empty()) {
                Line& line = lines.back();
                line.runStart.push_back(line.text.size());
                line.runColor.push_back(run.color);
                line.text += part;
            }
            if (nl == std::string_view::npos) break;
            lines.emplace_back();
            rest.remove_prefix(nl + 1);
        }
    }

    // Pieces line by line, x measured from the line's start; a line wider than the rect is
    // wrapped into several. Lines are placed afterwards.
    const LineWrapper wrapper(metrics, fontSize);
    // A box one line high (a count, a one-line input) keeps its line whole: wrapping it
    // would spill over what lies above and below.
    const bool wraps = rectSize.x > 0 && rectSize.y >= 2 * fontSize * kLineHeight;
    std::vector<size_t> lineStart;
    std::vector<float> lineWidth;
    for (const Line& line : lines) {
        // Laid out whole first: a line that fits is measured once, as drawn.
        const size_t first = pieces.size();
        float width = wrapper.Emit(line, 0, line.text.size(), pieces);
        if (!wraps || width <= rectSize.x + kWrapSlack) {
            lineStart.push_back(first);
            lineWidth.push_back(width);
            continue;
        }
        pieces.resize(first);
        size_t from = 0;
        for (const Break& b : wrapper.Wrap(line, rectSize.x)) {
            lineStart.push_back(pieces.size());
            lineWidth.push_back(wrapper.Emit(line, from, b.end, pieces));
            from = b.next;
        }
        lineStart.push_back(pieces.size());
        lineWidth.push_back(wrapper.Emit(line, from, line.text.size(), pieces));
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
