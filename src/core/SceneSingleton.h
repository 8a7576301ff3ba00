#pragma once
// Managers that are components (UIPopManager, TeamManager, ...): T derives from
// SceneSingleton<T>, and T::Instance() puts it on its own node, named after T, in the
// persistent scene so that it survives scene loads. When that node or component has been
// destroyed, the next call makes a fresh one. A T placed in a scene by hand is never found.

#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace core {

namespace detail {
// "core::UIPopManager" -> "UIPopManager".
std::string ShortTypeName(const std::type_info& type);
}  // namespace detail

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T& Instance() {
        engine::Ref<T>& slot = Slot();
        if (!slot.Alive()) {
            engine::Scene& keep = engine::Engine::Current().scenes.Persistent();
            engine::Node* node = keep.CreateNode(detail::ShortTypeName(typeid(T)));
            slot = node->AddComponent<T>();
        }
        return *slot.Get();
    }

private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> slot;
        return slot;
    }
};

}  // namespace core
