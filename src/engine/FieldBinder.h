#pragma once
// How a component names its fields for templates: Component::Fields(FieldBinder& b) calls
// b("name", member) for each field. A template reader fills the values from JSON and binds
// node and component references ("m_startBtn") to nodes of the template; a writer could
// walk the same list the other way.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Object.h"

namespace engine {

class FieldBinder {
public:
    virtual ~FieldBinder() = default;

    virtual void Field(std::string_view name, bool& v) = 0;
    virtual void Field(std::string_view name, int& v) = 0;
    virtual void Field(std::string_view name, float& v) = 0;
    virtual void Field(std::string_view name, std::string& v) = 0;
    virtual void Field(std::string_view name, Vec2& v) = 0;
    virtual void Field(std::string_view name, Vec3& v) = 0;
    virtual void Field(std::string_view name, Color& v) = 0;
    virtual void Field(std::string_view name, std::vector<int>& v) = 0;
    virtual void Field(std::string_view name, std::vector<float>& v) = 0;
    virtual void Field(std::string_view name, std::vector<std::string>& v) = 0;
    // Anything else in the template, as raw JSON.
    virtual void Field(std::string_view name, nlohmann::json& v) = 0;

    // A reference to a node of the same template: the value is a path relative to the
    // template's root ("Panel/StartBtn"); without a value, the first descendant named like
    // the field is taken. `bind` receives the node, or null when there is none.
    virtual void NodeField(std::string_view name, std::function<void(Node*)> bind) = 0;
    virtual void NodeListField(std::string_view name,
                               std::function<void(std::vector<Node*>)> bind) = 0;

    // A value the component can't take; the template reader fails the template with it.
    virtual void Refuse(std::string_view /*name*/, const std::string& /*why*/) {}

    void Field(std::string_view name, NodeRef& v) {
        NodeField(name, [&v](Node* n) { v = n; });
    }
    // A component on a node of the template; a node without one is refused.
    template <class T>
    void Field(std::string_view name, Ref<T>& v) {
        NodeField(name, [this, &v, name](Node* n) {
            v = n ? n->GetComponent<T>() : nullptr;
            if (n && !v)
                Refuse(name, "node '" + n->Name() + "' has no component of the field's type");
        });
    }
    void Field(std::string_view name, std::vector<NodeRef>& v) {
        NodeListField(name, [&v](std::vector<Node*> ns) { v.assign(ns.begin(), ns.end()); });
    }
    // A fixed number of nodes; a list of another length is refused.
    template <size_t N>
    void Field(std::string_view name, std::array<NodeRef, N>& v) {
        NodeListField(name, [this, &v, name](std::vector<Node*> ns) {
            if (ns.size() != N && !ns.empty())
                Refuse(name, "must list " + std::to_string(N) + " nodes");
            for (size_t i = 0; i < N; ++i)
                v[i] = i < ns.size() ? ns[i] : nullptr;
        });
    }
    // Enumerations are stored as their number.
    template <class E>
    requires std::is_enum_v<E>
    void Field(std::string_view name, E& v) {
        int i = static_cast<int>(v);
        Field(name, i);
        v = static_cast<E>(i);
    }

    template <class T>
    void operator()(std::string_view name, T& v) {
        Field(name, v);
    }
};

}  // namespace engine
