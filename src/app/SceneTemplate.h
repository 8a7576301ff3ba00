#pragma once
// Builds a scene's whole tree from one template whose root is the canvas, sized to the screen.

#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"

// Null, with the error logged by Resources, when the template can't be built.
engine::Node* BuildSceneFromTemplate(engine::Scene& scene, const std::string& path);
