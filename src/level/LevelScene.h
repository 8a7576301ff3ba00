#pragma once
// How the app brings in the level scene: the component types its templates use, and
// "GameScene" built from the template "UI/scene/GameScene".

#include <functional>

namespace engine {
class ComponentRegistry;
class Node;
class SceneManager;
}  // namespace engine

namespace level {

void RegisterLevelComponents(engine::ComponentRegistry& registry);
// `mount` adds the app's own widgets to the level's canvas once it is built (the test mode).
void RegisterGameScene(engine::SceneManager& scenes,
                       std::function<void(engine::Node* canvas)> mount = {});

}  // namespace level
