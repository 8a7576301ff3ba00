#pragma once
// Component types by the name templates use ("Image", "BaseUI", "LoadingLayer").

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    // A registered type: its name and how to make one. Stays where it is for the life of
    // the registry (a type registered again keeps its entry and takes the new factory).
    using Entry = std::map<std::string, Factory>::value_type;

    void Register(const std::string& type, Factory make) { factories_[type] = std::move(make); }
    template <class T>
    void Register(const std::string& type) {
        Register(type, [] { return std::make_unique<T>(); });
    }
    bool Has(const std::string& type) const { return factories_.count(type) > 0; }
    // Null for an unknown type.
    std::unique_ptr<Component> Create(const std::string& type) const {
        const Entry* e = Find(type);
        return e ? Create(*e) : nullptr;
    }
    // Null for an unknown type; what a caller keeps to make the type again without a lookup.
    const Entry* Find(const std::string& type) const {
        auto it = factories_.find(type);
        return it == factories_.end() ? nullptr : &*it;
    }
    static std::unique_ptr<Component> Create(const Entry& type) {
        auto c = type.second();
        if (c) c->SetTypeName(type.first);
        return c;
    }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
