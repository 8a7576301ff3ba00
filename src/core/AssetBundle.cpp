/*
 * Both calls go to the current engine's resources on each use; the bundle itself holds just its
 * name.
 */
#include "core/AssetBundle.h"

#include "engine/Engine.h"

namespace core {

bool AssetBundle::Contains(const std::string& asset) const {
    return engine::Engine::Current().Resources().Exists("bundles/" + name_ + "/" + asset);
}

engine::Node* AssetBundle::Instantiate(const std::string& asset, engine::Node* parent) const {
    return engine::Engine::Current().Resources().InstantiateFromBundle(name_, asset, parent);
}

}  // namespace core
