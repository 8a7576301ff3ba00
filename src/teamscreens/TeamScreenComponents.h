#pragma once
// Registers the team screens' component types under the names templates use ("TeamControl",
// "TeamInfo", "ChangeName", ...) and builds the team page in the map's slot through the hook
// screens::MainControl::CreateTeamPage.

namespace engine {
class ComponentRegistry;
}

namespace teamscreens {

void RegisterTeamComponents(engine::ComponentRegistry& registry);

}  // namespace teamscreens
