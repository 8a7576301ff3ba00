#pragma once
// The full-screen overlay "UI/layer/LoadingLayer" between the map and the level. The scene
// that leaves fades it in, prepares the next scene and starts loading it; the scene that
// arrives creates a fresh, opaque one and fades it out once it has built itself. Callers
// instantiate the template and call one operation; an overlay serves one of the two roles.

#include <functional>

#include "engine/Component.h"
#include "engine/Scheduler.h"

namespace engine {
class CanvasGroup;
}

namespace core {

class LoadingLayer : public engine::Component {
public:
    // The narrow-screen scale of the children "quan", "color" and "loading".
    float m_scale = 1;

    static constexpr const char* kLevelScene = "GameScene";
    static constexpr const char* kMapScene = "MainScene";

    // Fade in over 0.3 s while the level's bundles are preloaded; 0.5 s later the level
    // scene starts loading.
    void EnterGame();
    // The backend login above level 20, a fade-in of 0.2 s, and 0.3 s later the map loads.
    void EnterMain();
    // Held opaque for 0.1 s, faded out over 0.3 s, destroyed, then `action` (may be empty).
    void Hide(std::function<void()> action = {});

    engine::Routine EnterGameAsync();
    engine::Routine EnterMainAsync();

protected:
    void Awake() override;

private:
    engine::CanvasGroup* Group();
};

}  // namespace core
