#pragma once
// Opens the resource bundles that ship with the app ("effect", "element_prefabs") once and
// keeps them open for the run. A bundle that failed to open is remembered as absent and is
// not tried again.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/AssetBundle.h"
#include "core/Singleton.h"

namespace core {

class BundleCache : public Singleton<BundleCache> {
public:
    // Opens a bundle by name; false when it can't be opened. The default opens the folder
    // "bundles/<name>/" of the engine's resources.
    using Opener = std::function<bool(const std::string& name)>;

    BundleCache();
    explicit BundleCache(Opener open) : open_(std::move(open)) {}

    // The cached bundle, or the bundle opened now; null when it can't be opened.
    const AssetBundle* GetBundle(const std::string& name);
    // Opens and caches the bundle unless the name is cached already.
    void Preload(const std::string& name);

private:
    Opener open_;
    std::map<std::string, std::optional<AssetBundle>, std::less<>> bundles_;
};

}  // namespace core
