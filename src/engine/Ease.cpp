/*
 * Turns a curve and a time fraction into eased progress, and finds a curve by its template name.
 * Evaluate pins both ends, works out the back curves here so that they take the caller's
 * overshoot, and passes the others except Linear to tweeny. Nothing is kept between calls.
 */
#include "engine/Ease.h"

#include <array>
#include <cstdint>
#include <utility>
// tweeny's header needs <cstdint> first with g++ 12.
#include <tweeny/tweeny.h>

namespace engine {

namespace {

// tweeny fixes the back overshoot at 1.70158; the curves that take another one are here.
float BackIn(float t, float s) { return t * t * ((s + 1) * t - s); }
// BackIn turned round, so it passes 1 and comes back: with t = 0.5 and s = 1.70158, u is -0.5 and
// the result is 0.25 * 0.35079 + 1, about 1.088.
float BackOut(float t, float s) {
    float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
float BackInOut(float t, float s) {
    float k = s * 1.525f;
    if (t < 0.5f) {
        float u = 2 * t;
        return 0.5f * (u * u * ((k + 1) * u - k));
    }
    float u = 2 * t - 2;
    return 0.5f * (u * u * ((k + 1) * u + k) + 2);
}

// Running from 0 to 1 makes tweeny's interpolated value the progress itself.
template <class E>
float Run(const E& e, float t) {
    return e.run(t, 0.f, 1.f);
}

// Keep the size equal to the number of entries: a larger one leaves blank pairs, and an empty name
// would then match as Linear.
constexpr std::array<std::pair<std::string_view, Ease>, 31> kNames{{
    {"Linear", Ease::Linear},         {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},       {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},     {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},     {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},       {"InOutCirc", Ease::InOutCirc},
    {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic}, {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},       {"InOutBack", Ease::InOutBack},
    {"InBounce", Ease::InBounce},     {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // Exact ends: a finished tween lands on 1 without rounding error, and times outside the range
    // don't extrapolate.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Run(E::sinusoidalIn, t);
        case Ease::OutSine: return Run(E::sinusoidalOut, t);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
        case Ease::InQuad: return Run(E::quadraticIn, t);
        case Ease::OutQuad: return Run(E::quadraticOut, t);
        case Ease::InOutQuad: return Run(E::quadraticInOut, t);
        case Ease::InCubic: return Run(E::cubicIn, t);
        case Ease::OutCubic: return Run(E::cubicOut, t);
        case Ease::InOutCubic: return Run(E::cubicInOut, t);
        case Ease::InQuart: return Run(E::quarticIn, t);
        case Ease::OutQuart: return Run(E::quarticOut, t);
        case Ease::InOutQuart: return Run(E::quarticInOut, t);
        case Ease::InQuint: return Run(E::quinticIn, t);
        case Ease::OutQuint: return Run(E::quinticOut, t);
        case Ease::InOutQuint: return Run(E::quinticInOut, t);
        case Ease::InExpo: return Run(E::exponentialIn, t);
        case Ease::OutExpo: return Run(E::exponentialOut, t);
        case Ease::InOutExpo: return Run(E::exponentialInOut, t);
        case Ease::InCirc: return Run(E::circularIn, t);
        case Ease::OutCirc: return Run(E::circularOut, t);
        case Ease::InOutCirc: return Run(E::circularInOut, t);
        case Ease::InElastic: return Run(E::elasticIn, t);
        case Ease::OutElastic: return Run(E::elasticOut, t);
        case Ease::InOutElastic: return Run(E::elasticInOut, t);
        case Ease::InBack: return BackIn(t, overshoot);
        case Ease::OutBack: return BackOut(t, overshoot);
        case Ease::InOutBack: return BackInOut(t, overshoot);
        case Ease::InBounce: return Run(E::bounceIn, t);
        case Ease::OutBounce: return Run(E::bounceOut, t);
        case Ease::InOutBounce: return Run(E::bounceInOut, t);
    }
    // Reached only by a number outside the enumerators, which FieldBinder's unchecked cast from
    // int can produce; it moves linearly.
    return t;
}

// The match is exact, including case: "outquad" finds nothing.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (auto& [n, e] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace engine
