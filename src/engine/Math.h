/*
 * Plain float vectors and colours with the arithmetic the engine needs, nearly all of it
 * constexpr. The defaulted equality operators compare floats exactly, so values that went through
 * rounding are better compared with Near, which accepts a small distance. The Lerp overloads for
 * vectors and colours apply the scalar one to each component.
 */
#pragma once
// Small value types shared by the engine: 2D/3D vectors and RGBA colours.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vec2 never turns into a Vec3 unnoticed; z becomes 0.
    constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 All(float s) { return {s, s, s}; }
};

// A default Color is opaque white, and channels run from 0 to 1 without being clamped.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Scales bytes to the 0 to 1 range: 255 gives 1, and 51 gives 0.2.
    static constexpr Color Rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); empty when malformed.
    static std::optional<Color> FromHex(std::string_view hex);
};

// t is not clamped, so values outside 0 to 1 extrapolate: Lerp(10, 20, 0.5) is 15 and Lerp(10, 20,
// 1.5) is 25.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Distance below which two float vectors count as the same point in tests and comparisons.
inline bool Near(Vec3 a, Vec3 b, float eps = 1e-3f) { return (a - b).Length() <= eps; }

}  // namespace engine
