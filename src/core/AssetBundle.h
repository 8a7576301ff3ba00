#pragma once
// An opened resource bundle ("effect", "element_prefabs"): the templates of the folder
// "bundles/<name>/", taken by asset name. Callers destroy what they instantiate.

#include <string>

namespace engine {
class Node;
}

namespace core {

class AssetBundle {
public:
    explicit AssetBundle(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool Contains(const std::string& asset) const;
    // The asset built under `parent`; null, logged, when the bundle has no such asset.
    engine::Node* Instantiate(const std::string& asset, engine::Node* parent) const;

private:
    std::string name_;
};

}  // namespace core
