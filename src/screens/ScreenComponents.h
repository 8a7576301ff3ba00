#pragma once
// Registers the screens' component types under the names templates use ("MainControl",
// "FuhuoLayer", "WinLayer2", ...).

namespace engine {
class ComponentRegistry;
}

namespace screens {

void RegisterScreenComponents(engine::ComponentRegistry& registry);

}  // namespace screens
