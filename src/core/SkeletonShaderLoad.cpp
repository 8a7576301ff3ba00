/*
 * Records at start whether the bundle holds the material; a null bundle counts as not found.
 */
#include "core/SkeletonShaderLoad.h"

#include "core/BundleCache.h"

namespace core {

void SkeletonShaderLoad::Start() {
    const AssetBundle* bundle = BundleCache::Instance().GetBundle(kBundle);
    found_ = bundle && bundle->Contains(kMaterial);
}

}  // namespace core
