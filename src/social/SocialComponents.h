#pragma once
// Registers the social views' components for the templates.

namespace engine {
class ComponentRegistry;
}

namespace social {
void RegisterSocialComponents(engine::ComponentRegistry& r);
}
