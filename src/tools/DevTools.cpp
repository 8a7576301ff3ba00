/*
 * Registers the developer tools' component types and the editor's scene, and hangs the tools that
 * run inside a level on that level's canvas. The editor's scene is registered through EditerScene,
 * which holds the code that builds it.
 */
#include "tools/DevTools.h"

#include "core/GameGlobals.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "tools/InfoText.h"
#include "tools/TestDevice.h"
#include "tools/TestMode.h"

namespace tools {

void RegisterDevTools(engine::ComponentRegistry& components, engine::SceneManager& scenes) {
    components.Register<TestMode>("TestMode");
    components.Register<TestModeWinBg>("TestModeWinBg");
    components.Register<WinScreenWatch>("WinScreenWatch");
    components.Register<TestDiviceCtls>("TestDiviceCtls");
    components.Register<TestDiviceOpenCtls>("TestDiviceOpenCtls");
    EditerScene::Register(components, scenes);
}

void MountLevelTools(engine::Node* canvas) {
    if (!canvas) return;
    // The hidden tap area: the empty top-right corner of the level's goal bar.
    engine::Node* gate = canvas->CreateChild("TestDivice");
    gate->size = {80, 80};
    gate->anchor = {1, 1};
    // The offsets are half of the 80-unit size, so the square sits inside the corner and touches
    // both edges.
    gate->localPosition = {-40, -40, 0};
    // Its picture shows nothing, so the Image is here to give taps something to hit.
    auto* area = gate->AddComponent<engine::Image>();
    area->sprite = "ground/tile_8";  // drawn clear
    area->raycastTarget = true;
    gate->AddComponent<TestDiviceCtls>();
    gate->AddComponent<TestDiviceOpenCtls>();
    TestMode::Mount(canvas);
    canvas->AddComponent<WinScreenWatch>();
    if (core::GameGlobals::DebugMode) InfoText::Show();
}

std::filesystem::path EditorProjectDir(const std::filesystem::path& dataDir) {
    return dataDir / "editor";
}

}  // namespace tools
