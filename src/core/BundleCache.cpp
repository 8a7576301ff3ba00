/*
 * Looks a bundle up by name and calls the opener only for a name not met before; GetBundle and
 * Preload share one map of outcomes.
 */
#include "core/BundleCache.h"

#include "engine/Engine.h"

namespace core {

BundleCache::BundleCache()
    : open_([](const std::string& name) {
          return engine::Engine::Current().Resources().LoadBundle(name);
      }) {}

const AssetBundle* BundleCache::GetBundle(const std::string& name) {
    auto it = bundles_.find(name);
    if (it == bundles_.end()) {
        // Stays empty when the opener fails, and is stored all the same: the next request finds
        // the name and answers null without another attempt.
        std::optional<AssetBundle> bundle;
        if (open_(name)) bundle.emplace(name);
        it = bundles_.emplace(name, std::move(bundle)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void BundleCache::Preload(const std::string& name) {
    if (!bundles_.count(name)) GetBundle(name);
}

}  // namespace core
