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

    void Register(const std::string& type, Factory make) { factories_[type] = std::move(make); }
    template <class T>
    void Register(const std::string& type) {
        Register(type, [] { return std::make_unique<T>(); });
    }
    bool Has(const std::string& type) const { return factories_.count(type) > 0; }
    // Null for an unknown type.
    std::unique_ptr<Component> Create(const std::string& type) const {
        auto it = factories_.find(type);
        if (it == factories_.end()) return nullptr;
        auto c = it->second();
        if (c) c->SetTypeName(type);
        return c;
    }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
