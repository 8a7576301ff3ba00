#pragma once
// How the app brings in the level scene: the component types its templates use, and
// "GameScene" built from the template "UI/scene/GameScene".

namespace engine {
class ComponentRegistry;
class SceneManager;
}  // namespace engine

namespace level {

void RegisterLevelComponents(engine::ComponentRegistry& registry);
void RegisterGameScene(engine::SceneManager& scenes);

}  // namespace level
