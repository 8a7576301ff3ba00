#include "engine/ui/TextLayout.h"

#include <algorithm>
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
            out.push_back({std::string(part), color, {x, 0}, w, size_});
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

    // The colour the byte at `at` is drawn in (the first run's for an empty line).
    static Color ColorAt(const Line& line, size_t at) {
        Color c = line.runColor.empty() ? Color::White() : line.runColor.front();
        for (size_t r = 0; r < line.runStart.size() && line.runStart[r] <= at; ++r)
            c = line.runColor[r];
        return c;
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

// The byte offsets where the characters of `s` start, then its size.
std::vector<size_t> Boundaries(std::string_view s) {
    std::vector<size_t> at;
    for (size_t i = 0; i < s.size(); utf8::Next(s, i))
        at.push_back(i);
    at.push_back(s.size());
    return at;
}

// FitLine with `widthOf(bytes, size)` measuring the line's first bytes, as they are drawn.
template <typename W>
LineFit Fit(std::string_view s, float fontSize, float width, float minScale,
            const TextMetrics& metrics, W&& widthOf) {
    LineFit fit{fontSize, s.size(), false};
    if (width <= 0 || fontSize <= 0) return fit;
    const float room = width + kWrapSlack;
    const float full = widthOf(s.size(), fontSize);
    if (full <= room) return fit;
    // Widths grow with the size: the size it just fits at, unless that is below the floor.
    const float floor = fontSize * std::clamp(minScale, 0.f, 1.f);
    float size = std::max(floor, fontSize * width / full);
    for (int i = 0; i < 4 && size > floor && widthOf(s.size(), size) > room; ++i)
        size = std::max(floor, size * 0.98f);  // a measurer that does not scale exactly
    fit.fontSize = size;
    if (size <= 0 || widthOf(s.size(), size) <= room) return fit;

    // The most characters that leave room for the ellipsis.
    const float rest = room - metrics.LineWidth(kEllipsis, size);
    const std::vector<size_t> at = Boundaries(s);
    size_t lo = 0, hi = at.size() - 1;  // at[lo] fits (nothing always does), at[hi] not
    while (hi - lo > 1) {
        size_t mid = (lo + hi) / 2;
        (widthOf(at[mid], size) <= rest ? lo : hi) = mid;
    }
    size_t end = at[lo];
    while (end > 0 && s[end - 1] == ' ')
        --end;
    fit.bytes = end;
    fit.cut = true;
    return fit;
}

// The lines of a label, laid out but not yet placed in its rect.
struct Laid {
    std::vector<TextPiece> pieces;  // x from their line's start
    std::vector<size_t> lineStart;  // index of each line's first piece
    std::vector<float> lineWidth;
    float fontSize = 0;  // the size the lines are drawn at
};

Laid Lay(const std::vector<TextRun>& runs, float fontSize, Vec2 rectSize,
         const TextMetrics& metrics) {
    Laid out;
    out.fontSize = fontSize;
    if (fontSize <= 0) return out;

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

    // A box one line high (a name in a row, a count, a one-line input) keeps its line whole:
    // wrapping it would spill over what lies above and below.
    const bool wraps = rectSize.x > 0 && rectSize.y >= 2 * fontSize * kLineHeight;
    std::vector<LineFit> fits(lines.size());

    // Pieces line by line, x measured from the line's start; a line wider than the rect is
    // wrapped into several, or cut where `fits` says.
    auto emit = [&] {
        const LineWrapper wrapper(metrics, out.fontSize);
        std::vector<TextPiece>& pieces = out.pieces;
        for (size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            const size_t first = pieces.size();
            out.lineStart.push_back(first);
            if (fits[i].cut) {
                float x = wrapper.Emit(line, 0, fits[i].bytes, pieces);
                float w = metrics.LineWidth(kEllipsis, out.fontSize);
                Color c = LineWrapper::ColorAt(line, fits[i].bytes ? fits[i].bytes - 1 : 0);
                pieces.push_back({std::string(kEllipsis), c, {x, 0}, w, out.fontSize});
                out.lineWidth.push_back(x + w);
                continue;
            }
            // Laid out whole first: a line that fits is measured once, as drawn.
            float width = wrapper.Emit(line, 0, line.text.size(), pieces);
            if (!wraps || width <= rectSize.x + kWrapSlack) {
                out.lineWidth.push_back(width);
                continue;
            }
            pieces.resize(first);
            out.lineStart.pop_back();
            size_t from = 0;
            for (const Break& b : wrapper.Wrap(line, rectSize.x)) {
                out.lineStart.push_back(pieces.size());
                out.lineWidth.push_back(wrapper.Emit(line, from, b.end, pieces));
                from = b.next;
            }
            out.lineStart.push_back(pieces.size());
            out.lineWidth.push_back(wrapper.Emit(line, from, line.text.size(), pieces));
        }
    };
    emit();
    if (wraps || rectSize.x <= 0 ||
        std::all_of(out.lineWidth.begin(), out.lineWidth.end(),
                    [&](float w) { return w <= rectSize.x + kWrapSlack; }))
        return out;

    // Too wide for its box one line high: the label shrinks, every line alike, then a line
    // still too wide is cut.
    for (size_t i = 0; i < lines.size(); ++i) {
        fits[i] = Fit(lines[i].text, fontSize, rectSize.x, kMinFitScale, metrics,
                      [&](size_t bytes, float size) {
                          return LineWrapper(metrics, size).Width(lines[i], 0, bytes);
                      });
        out.fontSize = std::min(out.fontSize, fits[i].fontSize);
    }
    const LineWrapper shrunk(metrics, out.fontSize);
    for (size_t i = 0; i < lines.size(); ++i)
        fits[i] = Fit(lines[i].text, out.fontSize, rectSize.x, 1.f, metrics,
                      [&](size_t bytes, float) { return shrunk.Width(lines[i], 0, bytes); });
    out.pieces.clear();
    out.lineStart.clear();
    out.lineWidth.clear();
    emit();
    return out;
}

}  // namespace

std::vector<TextPiece> LayoutText(const std::vector<TextRun>& runs, float fontSize, Vec2 rectSize,
                                  Alignment alignment, const TextMetrics& metrics) {
    Laid laid = Lay(runs, fontSize, rectSize, metrics);
    std::vector<TextPiece>& pieces = laid.pieces;
    if (fontSize <= 0) return pieces;

    Vec2 f = AlignmentFraction(alignment);
    float lineHeight = laid.fontSize * kLineHeight;
    float blockHeight = lineHeight * static_cast<float>(laid.lineWidth.size());
    float top = Lerp(-rectSize.y * 0.5f + blockHeight, rectSize.y * 0.5f, f.y);
    for (size_t line = 0; line < laid.lineWidth.size(); ++line) {
        float left = Lerp(-rectSize.x * 0.5f, rectSize.x * 0.5f - laid.lineWidth[line], f.x);
        float y = top - lineHeight * static_cast<float>(line);
        size_t end = line + 1 < laid.lineStart.size() ? laid.lineStart[line + 1] : pieces.size();
        for (size_t i = laid.lineStart[line]; i < end; ++i)
            pieces[i].topLeft = {left + pieces[i].topLeft.x, y};
    }
    return pieces;
}

int LineCount(const std::vector<TextRun>& runs, float fontSize, float width,
              const TextMetrics& metrics) {
    if (fontSize <= 0) return 1;
    const float tall = 2 * fontSize * kLineHeight;  // high enough that lines wrap
    return std::max(1, static_cast<int>(Lay(runs, fontSize, {width, tall}, metrics).lineWidth.size()));
}

LineFit FitLine(std::string_view text, float fontSize, float width, const TextMetrics& metrics,
                float minScale) {
    return Fit(text, fontSize, width, minScale, metrics, [&](size_t bytes, float size) {
        return metrics.LineWidth(text.substr(0, bytes), size);
    });
}

size_t TailThatFits(std::string_view text, float fontSize, float width,
                    const TextMetrics& metrics) {
    const float room = width + kWrapSlack;
    if (width <= 0 || metrics.LineWidth(text, fontSize) <= room) return 0;
    // The first character from which the rest fits; the last one shows even when it does not.
    const std::vector<size_t> at = Boundaries(text);
    size_t lo = 0, hi = at.size() - 2;  // from at[lo] it does not fit, from at[hi] it shows
    while (hi - lo > 1) {
        size_t mid = (lo + hi) / 2;
        (metrics.LineWidth(text.substr(at[mid]), fontSize) <= room ? hi : lo) = mid;
    }
    return at[hi];
}

}  // namespace engine
