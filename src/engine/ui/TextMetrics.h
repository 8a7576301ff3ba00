#pragma once
// How wide a line of text is drawn. The base class approximates from character classes
// (0.55 of the font size per character, a full font size for CJK and full-width forms) so
// that headless runs and tests can lay text out; the window build installs a measurer
// backed by the real font.

#include <string_view>

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // Width in canvas units of one line of UTF-8 text (no tags, no line breaks).
    virtual float LineWidth(std::string_view utf8, float fontSize) const;

    // The measurer texts use: the installed one, or the built-in approximation.
    static const TextMetrics& Current();
    // Null restores the approximation. The caller keeps the measurer alive while installed.
    static void SetCurrent(const TextMetrics* metrics);

    static constexpr float kNarrowAdvance = 0.55f;
    static constexpr float kWideAdvance = 1.0f;
};

}  // namespace engine
