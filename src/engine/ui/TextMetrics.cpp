#include "engine/ui/TextMetrics.h"

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

const TextMetrics g_approximate;
const TextMetrics* g_current = nullptr;

// Code point ranges drawn a full em wide: Hangul Jamo, CJK radicals to CJK ideographs
// (with kana and punctuation), Hangul syllables, compatibility ideographs, full-width forms.
constexpr char32_t kWide[][2] = {
    {0x1100, 0x115F}, {0x2E80, 0x9FFF}, {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6},
};

bool IsWide(char32_t cp) {
    for (auto& r : kWide)
        if (cp >= r[0] && cp <= r[1]) return true;
    return false;
}

}  // namespace

float TextMetrics::LineWidth(std::string_view utf8, float fontSize) const {
    if (fontSize <= 0) return 0;
    float ems = 0;
    for (size_t i = 0; i < utf8.size();)
        ems += IsWide(utf8::Next(utf8, i)) ? kWideAdvance : kNarrowAdvance;
    return ems * fontSize;
}

const TextMetrics& TextMetrics::Current() {
    return g_current ? *g_current : g_approximate;
}

void TextMetrics::SetCurrent(const TextMetrics* metrics) {
    g_current = metrics;
}

}  // namespace engine
