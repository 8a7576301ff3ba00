/*
 * Turns a sprite shape and a box size into a closed list of outline points, derives rim and label
 * colours from a body colour, and rounds drawn sizes up to a short ladder of texture sizes.
 * Results depend on the arguments alone, so there is no shared state and no call order. Outlines
 * run clockwise on screen, as y grows downwards.
 */
#include "engine/sdl/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// `n` points on an ellipse, optionally alternating with an inner radius (stars); the first
// point is at the top.
std::vector<Vec2> Radial(int n, float w, float h, float inner = 1, float turn = 0) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        float a = -kPi / 2 + turn + 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        float r = (i % 2 == 1) ? inner : 1;
        pts.push_back({w / 2 + std::cos(a) * r * w / 2, h / 2 + std::sin(a) * r * h / 2});
    }
    return pts;
}

std::vector<Vec2> RoundRect(float w, float h) {
    float r = std::min(w, h) * 0.22f;
    std::vector<Vec2> pts;
    // Corners go top right, bottom right, bottom left, top left. Corner c sweeps from 90c - 90 to
    // 90c degrees, so the 28 points join into one outline whose straight sides are the gaps
    // between arcs.
    const Vec2 centres[] = {{w - r, r}, {w - r, h - r}, {r, h - r}, {r, r}};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= 6; ++i) {
            float a = -kPi / 2 + kPi / 2 * (static_cast<float>(c) + static_cast<float>(i) / 6.f);
            pts.push_back({centres[c].x + std::cos(a) * r, centres[c].y + std::sin(a) * r});
        }
    }
    return pts;
}

std::vector<Vec2> Heart(float w, float h) {
    // The classic parametric heart, fitted into the box with its point at the bottom.
    std::vector<Vec2> pts;
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (int i = 0; i < 48; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / 48.f;
        float x = 16 * std::pow(std::sin(t), 3.f);
        float y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        pts.push_back({x, y});
        lo = {std::min(lo.x, x), std::min(lo.y, y)};
        hi = {std::max(hi.x, x), std::max(hi.y, y)};
    }
    // Scaling has to wait for the complete bounds; it stretches x and y separately, so the heart
    // touches all four sides of the box.
    for (Vec2& p : pts)
        p = {(p.x - lo.x) / (hi.x - lo.x) * w, (p.y - lo.y) / (hi.y - lo.y) * h};
    return pts;
}

}  // namespace

std::vector<Vec2> ShapeOutline(SpriteShape shape, float w, float h) {
    switch (shape) {
        case SpriteShape::Rect:
            return {{0, 0}, {w, 0}, {w, h}, {0, h}};
        case SpriteShape::RoundRect:
            return RoundRect(w, h);
        case SpriteShape::Circle:
            return Radial(48, w, h);
        case SpriteShape::Diamond:
            return {{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}};
        case SpriteShape::Triangle:
            return {{w / 2, 0}, {w, h}, {0, h}};
        case SpriteShape::Star:
            return Radial(10, w, h, 0.45f);
        case SpriteShape::Hexagon:
            // The turn of 30 degrees puts corners at the middle of the left and right sides and
            // leaves the top edge flat.
            return Radial(6, w, h, 1, kPi / 6);
        case SpriteShape::Heart:
            return Heart(w, h);
    }
    return RoundRect(w, h);
}

float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

PlaceholderColors PlaceholderColorsFor(Color body) {
    PlaceholderColors p;
    p.body = body;
    p.rim = {body.r * 0.6f, body.g * 0.6f, body.b * 0.6f, body.a};
    // The label stays opaque even when the body is translucent, while the rim keeps the body's
    // alpha.
    p.label = Luminance(body) > 0.6f ? Color{0.15f, 0.15f, 0.15f, 1} : Color::White();
    return p;
}

int PlaceholderSide(float pixels) {
    // The negated test also sends NaN to 2.
    if (!(pixels > 2)) return 2;
    if (pixels >= kMaxPlaceholderSide) return kMaxPlaceholderSide;
    // Steps of 2^(1/8) above 16 px, whole pixels below.
    if (pixels <= 16) return static_cast<int>(std::ceil(pixels));
    // For 40 px, log2(2.5) * 8 = 10.6 gives step 11, and 16 * 2^(11/8) = 41.5 gives 42. The small
    // subtractions keep rounding noise from lifting an exact size such as 32 to the next one.
    float step = std::ceil(std::log2(pixels / 16.f) * 8.f - 1e-4f);
    int side = static_cast<int>(std::ceil(16.f * std::exp2(step / 8.f) - 1e-3f));
    return std::min(side, kMaxPlaceholderSide);
}

int ArtSide(float pixels) {
    if (!(pixels > 2)) return 2;
    if (pixels >= kMaxArtSide) return kMaxArtSide;
    if (pixels <= 16) return static_cast<int>(std::ceil(pixels));
    // With four steps per doubling, 40 px gives 5.3, so step 6, then 45.3, so 46.
    float step = std::ceil(std::log2(pixels / 16.f) * 4.f - 1e-4f);
    int side = static_cast<int>(std::ceil(16.f * std::exp2(step / 4.f) - 1e-3f));
    return std::min(side, kMaxArtSide);
}

}  // namespace engine
