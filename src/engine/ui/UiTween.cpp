#include "engine/ui/UiTween.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::tween {

namespace {
// A tween of one value of a component, read and written through a weak handle.
template <class C, class V, class Field>
Tween Of(C* c, Field field, V to, float duration) {
    Ref<C> ref(c);
    return To<V>(
        c, [ref, field] { return ref ? field(*ref) : V{}; },
        [ref, field](V v) {
            if (C* p = ref.Get()) field(*p) = v;
        },
        to, duration);
}
}  // namespace

Tween Fade(Image* image, float to, float duration) {
    return Of(
        image, [](Image& i) -> float& { return i.color.a; }, to, duration);
}

Tween Fade(Text* text, float to, float duration) {
    return Of(
        text, [](Text& t) -> float& { return t.color.a; }, to, duration);
}

Tween Fade(CanvasGroup* group, float to, float duration) {
    return Of(
        group, [](CanvasGroup& g) -> float& { return g.alpha; }, to, duration);
}

Tween FillAmount(Image* image, float to, float duration) {
    return Of(
        image, [](Image& i) -> float& { return i.fillAmount; }, to, duration);
}

Tween Color(Image* image, engine::Color to, float duration) {
    return Of(
        image, [](Image& i) -> engine::Color& { return i.color; }, to, duration);
}

}  // namespace engine::tween
