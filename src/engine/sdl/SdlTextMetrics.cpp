/*
 * Scales the font's width in ems by the font size, or asks the base class without a font.
 */
#include "engine/sdl/SdlTextMetrics.h"

#include "engine/sdl/TextCache.h"

namespace engine {

float SdlTextMetrics::LineWidth(std::string_view utf8, float fontSize) const {
    if (fontSize <= 0) return 0;
    if (!text_.Ok()) return TextMetrics::LineWidth(utf8, fontSize);
    return text_.WidthInEms(utf8) * fontSize;
}

}  // namespace engine
