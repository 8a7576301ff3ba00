/*
 * Builds a template under the scene's root and fits it to the canvas; null passes through.
 */
#include "app/SceneTemplate.h"

#include "engine/Engine.h"

engine::Node* BuildSceneFromTemplate(engine::Scene& scene, const std::string& path) {
    auto& e = engine::Engine::Current();
    engine::Node* canvas = e.Resources().Instantiate(path, scene.Root());
    if (canvas) canvas->size = e.screen.CanvasSize();
    return canvas;
}
