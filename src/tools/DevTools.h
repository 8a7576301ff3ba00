#pragma once
// How the app brings in the developer tools: their component types, the editor's scene, and
// what the level scene gets (the test mode's panel, the test-device gate's tap area and, in
// debug mode, the debug console).

#include <filesystem>

#include "tools/EditerScene.h"

namespace engine {
class ComponentRegistry;
class Node;
class SceneManager;
}  // namespace engine

namespace tools {

void RegisterDevTools(engine::ComponentRegistry& components, engine::SceneManager& scenes);
// Called with the level's canvas once the level scene is built.
void MountLevelTools(engine::Node* canvas);
// The editor's project folder under the data folder.
std::filesystem::path EditorProjectDir(const std::filesystem::path& dataDir);

}  // namespace tools
