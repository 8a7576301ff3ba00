#pragma once
// Registers the core's component types under the names templates use ("BaseUI",
// "LoadingLayer", "CoinBar", ...).

namespace engine {
class ComponentRegistry;
}

namespace core {

void RegisterCoreComponents(engine::ComponentRegistry& registry);

}  // namespace core
