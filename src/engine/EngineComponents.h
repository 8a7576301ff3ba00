#pragma once
// Registers the engine's own component types under the names templates use.

namespace engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
