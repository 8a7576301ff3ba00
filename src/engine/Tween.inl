#pragma once
// Template part of Tween.h.

namespace engine {
namespace detail {

template <class V>
struct ValueTween final : TweenCore {
    std::function<V()> get;
    std::function<void(V)> set;
    V from{}, to{};
    void Begin() override { from = get(); }
    void Apply(float eased, int loop) override {
        V a = from, b = to;
        if constexpr (requires(V x) { x + (x - x) * 1.f; }) {
            if (loopType == LoopType::Incremental && loop > 0) {
                V step = to - from;
                a = from + step * static_cast<float>(loop);
                b = to + step * static_cast<float>(loop);
            }
        }
        set(Lerp(a, b, eased));
    }
};

}  // namespace detail

namespace tween {

template <class V>
Tween To(const Object* target, std::function<V()> get, std::function<void(V)> set, V to,
         float duration) {
    auto t = detail::MakeTween<detail::ValueTween<V>>();
    t->get = std::move(get);
    t->set = std::move(set);
    t->to = to;
    t->duration = duration;
    if (target) {
        t->target = ObjectRef(const_cast<Object*>(target));
        t->hasTarget = true;
    }
    Manager().Add(t);
    return Tween(t);
}

}  // namespace tween
}  // namespace engine
