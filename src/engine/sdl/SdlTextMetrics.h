#pragma once
// The text measurer of the window build: widths from the real font, so that layouts and
// the drawn text agree. Installed with TextMetrics::SetCurrent while the window is open.

#include "engine/ui/TextMetrics.h"

namespace engine {

class TextCache;

class SdlTextMetrics final : public TextMetrics {
public:
    explicit SdlTextMetrics(const TextCache& text) : text_(text) {}
    float LineWidth(std::string_view utf8, float fontSize) const override;

private:
    const TextCache& text_;
};

}  // namespace engine
