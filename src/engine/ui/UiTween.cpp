/*
 * Builds tweens that drive one value inside an Image, Text or CanvasGroup. Each shortcut passes a
 * captureless lambda returning a reference to the member, and Of stores it beside the component in
 * a FieldTween. Begin reads the start value through that reference, and Apply writes the blended
 * value back.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::tween {

namespace {
// One value of a component, reached through a plain function and a weak handle: no callable
// to allocate per tween, as the many short fades of a board need.
template <class C, class V>
struct FieldTween final : detail::TweenCore {
    Ref<C> component;
    V& (*field)(C&) = nullptr;
    V from{}, to{};
    void Begin() override {
        C* p = component.Get();
        from = p ? field(*p) : V{};
    }
    // An incremental loop shifts both ends by the whole distance each time round: from 0.2 to 0.5,
    // loop 2 runs from 0.8 to 1.1.
    void Apply(float eased, int loop) override {
        V a = from, b = to;
        // Value types without this arithmetic still compile; they repeat the same range.
        if constexpr (requires(V x) { x + (x - x) * 1.f; }) {
            if (loopType == LoopType::Incremental && loop > 0) {
                V step = to - from;
                a = from + step * static_cast<float>(loop);
                b = to + step * static_cast<float>(loop);
            }
        }
        if (C* p = component.Get()) field(*p) = Lerp(a, b, eased);
    }
};

template <class C, class V>
Tween Of(C* c, V& (*field)(C&), V to, float duration) {
    auto t = detail::MakeTween<FieldTween<C, V>>();
    t->component = c;
    t->field = field;
    t->to = to;
    t->duration = duration;
    // A null component leaves the tween without a target, yet it is still added.
    if (c) {
        t->target = ObjectRef(c);
        t->hasTarget = true;
    }
    Manager().Add(t);
    return Tween(t);
}
}  // namespace

Tween Fade(Image* image, float to, float duration) {
    return Of<Image, float>(
        image, [](Image& i) -> float& { return i.color.a; }, to, duration);
}

Tween Fade(Text* text, float to, float duration) {
    return Of<Text, float>(
        text, [](Text& t) -> float& { return t.color.a; }, to, duration);
}

Tween Fade(CanvasGroup* group, float to, float duration) {
    return Of<CanvasGroup, float>(
        group, [](CanvasGroup& g) -> float& { return g.alpha; }, to, duration);
}

Tween FillAmount(Image* image, float to, float duration) {
    return Of<Image, float>(
        image, [](Image& i) -> float& { return i.fillAmount; }, to, duration);
}

Tween Color(Image* image, engine::Color to, float duration) {
    return Of<Image, engine::Color>(
        image, [](Image& i) -> engine::Color& { return i.color; }, to, duration);
}

}  // namespace engine::tween
