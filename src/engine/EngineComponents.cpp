/*
 * Registers SkeletonAnim under its template name; Engine's constructor calls this.
 */
#include "engine/EngineComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/SkeletonAnim.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<SkeletonAnim>("SkeletonAnim");
}

}  // namespace engine
