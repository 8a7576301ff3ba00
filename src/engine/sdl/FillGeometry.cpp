#include "engine/sdl/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

void Quad(std::vector<Vec2>& out, Vec2 lo, Vec2 hi) {
    out.insert(out.end(), {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}});
}

// Where a ray from the centre at `degrees` (counter-clockwise from +x) leaves the square.
Vec2 Boundary(float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    float k = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * k, 0.5f + s * k};
}

}  // namespace

std::vector<Vec2> FillTriangles(float amount, FillMethod method, int origin) {
    std::vector<Vec2> out;
    float f = std::clamp(amount, 0.f, 1.f);
    if (f <= 0) return out;
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == 1)
                Quad(out, {1 - f, 0}, {1, 1});
            else
                Quad(out, {0, 0}, {f, 1});
            return out;
        case FillMethod::Vertical:
            if (origin == 1)
                Quad(out, {0, 1 - f}, {1, 1});
            else
                Quad(out, {0, 0}, {1, f});
            return out;
        case FillMethod::Radial360:
            break;
    }
    // Origins bottom, right, top, left; clockwise means the angle falls.
    static constexpr float kStart[] = {-90, 0, 90, 180};
    float start = kStart[origin >= 0 && origin < 4 ? origin : 0];
    float end = start - 360 * f;
    std::vector<float> angles{start};
    // The corners passed on the way, so the fan follows the square's edge.
    float corner = std::floor((start - 45) / 90) * 90 + 45;
    if (corner >= start) corner -= 90;
    for (; corner > end; corner -= 90)
        angles.push_back(corner);
    angles.push_back(end);
    const Vec2 centre{0.5f, 0.5f};
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        out.insert(out.end(), {centre, Boundary(angles[i]), Boundary(angles[i + 1])});
    return out;
}

}  // namespace engine
