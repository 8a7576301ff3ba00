#pragma once
// How a placeholder sprite is drawn, without touching SDL: the outline of its shape fitted
// into the texture, the colours of its body, rim and label, and the texture sizes it is
// cached at. Sizes are rounded up to steps of about 9%, so an image whose size is tweened
// reuses a few textures instead of making one per frame.

#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/SpriteAtlas.h"

namespace engine {

// A closed polygon in pixels of a `w` x `h` box (y down), for any shape.
std::vector<Vec2> ShapeOutline(SpriteShape shape, float w, float h);

struct PlaceholderColors {
    Color body, rim, label;
};
// The rim is a darker body colour; the label is dark on light bodies and white on dark ones.
PlaceholderColors PlaceholderColorsFor(Color body);

// Luminance (Rec. 601), the grey a colour turns into under the grey material.
float Luminance(Color c);

// The texture size cached for a drawn size in pixels: at least 2, at most kMaxPlaceholderSide.
int PlaceholderSide(float pixels);
inline constexpr int kMaxPlaceholderSide = 2048;

// The longest side, in pixels, a drawing is rasterised at for a longest shown side of `pixels`:
// whole pixels to 16, then steps of a quarter octave (never more than 19% larger than shown),
// at most kMaxArtSide. A tweened scale reuses a handful of rasterisations.
int ArtSide(float pixels);
inline constexpr int kMaxArtSide = 2048;

// What players must never see, as the renderer counts it: sprites drawn with a text label in
// place of art, and missing sprites drawn as the neutral shape (with their names).
struct PlaceholderCounts {
    long labelled = 0;
    long missing = 0;
    std::set<std::string> missingNames;
};

}  // namespace engine
