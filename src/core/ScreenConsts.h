#pragma once
// The design screen the scenes fit themselves to: 720 x 1280 UI units. A screen whose
// width / height is below 9:16 is narrow (taller) and gets scaled down to fit its width.

namespace core {

struct ScreenConsts {
    ScreenConsts() = delete;

    static constexpr float ReferenceWidth = 720.0f;
    static constexpr float ReferenceHeight = 1280.0f;
    static constexpr float AspectLimit = 0.5625f;

    static constexpr bool IsNarrow(float width, float height) {
        return width / height < AspectLimit;
    }
    // 1.0 on a 9:16 screen, below 1.0 on narrower ones.
    static constexpr float FitScale(float width, float height) {
        return (ReferenceHeight * width) / (ReferenceWidth * height);
    }
};

}  // namespace core
