#pragma once
// Easing curves by name. The default of every tween is OutQuad.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The standard overshoot of the back curves.
inline constexpr float kBackOvershoot = 1.70158f;

// Eased progress of t in [0, 1]; `overshoot` is used by the back curves only.
float Evaluate(Ease ease, float t, float overshoot = kBackOvershoot);

// "OutQuad", "InBack", ... as written in templates; empty for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
