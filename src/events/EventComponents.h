#pragma once
// Registers the events' component types under the names templates use ("BookPanel",
// "BoxReward", "CarnieReward", ...) and sets the map's hooks the events serve.

namespace engine {
class ComponentRegistry;
}

namespace events {

void RegisterEventComponents(engine::ComponentRegistry& registry);

}  // namespace events
