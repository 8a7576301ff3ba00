#pragma once
// A sprite drawn over its node's rect, tinted by a colour whose alpha is the image's alpha.
// A fill amount below 1 draws only part of it (progress bars, rings), cut horizontally,
// vertically or around the centre from the fill origin. As a raycast target (the default)
// it catches pointer presses inside its rect, which is how a panel keeps touches from what
// lies behind it.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
inline constexpr int kFillMethodCount = 3;

// How the image meets what is drawn below it: blended by its alpha, or added to it, which
// brightens (a light).
enum class Blend { Normal, Additive };
inline constexpr int kBlendCount = 2;

class Image : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    // 0..1; values outside are clamped when drawn.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool raycastTarget = true;
    bool grey = false;  // drawn with the grey material (locked buttons, spent rewards)
    bool preserveAspect = false;
    Blend blend = Blend::Normal;

    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    void Fields(FieldBinder& b) override;
};

}  // namespace engine
