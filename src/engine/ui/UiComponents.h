#pragma once
// Registers the UI components under their class names ("Image", "Text", "Button", ...) so
// that templates can name them.

namespace engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
