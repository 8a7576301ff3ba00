#pragma once
// A list of callbacks a UI component raises (a button's onClick, an input field's
// onValueChanged). Listeners added or removed while it runs take effect on the next run;
// once the owning component is dying the remaining listeners are skipped.

#include <functional>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    void AddListener(Fn fn) {
        if (fn) fns_.push_back(std::move(fn));
    }
    void RemoveAllListeners() { fns_.clear(); }
    size_t Count() const { return fns_.size(); }

    void Invoke(const Object* owner, Args... args) const {
        ObjectRef alive(const_cast<Object*>(owner));
        std::vector<Fn> fns = fns_;  // a listener may change the list or destroy the owner
        for (auto& fn : fns) {
            if (!alive.Alive()) return;
            fn(args...);
        }
    }

private:
    std::vector<Fn> fns_;
};

}  // namespace engine
