/*
 * Fades the overlay through its CanvasGroup and, when a scene is being left, runs a timed
 * coroutine beside the fade that requests the next scene. Each wait outlasts its fade (0.5 s
 * against 0.3 s, 0.3 s against 0.2 s), so raising a fade time means raising its wait too.
 */
#include "core/LoadingLayer.h"

#include "core/BundleCache.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/TeamsLink.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace core {

namespace {

// A refused name is only logged; nothing retries the load.
void LoadScene(const char* name) {
    if (!engine::Engine::Current().scenes.LoadAsync(name))
        GameLog::Error(std::string("LoadingLayer: no scene named ") + name);
}

}  // namespace

// At or above the reference aspect the children keep their own scale and m_scale stays 1.
void LoadingLayer::Awake() {
    auto& screen = engine::Engine::Current().screen;
    if (screen.Aspect() >= engine::Screen::kReferenceAspect) return;
    m_scale = screen.NarrowScale();
    for (const char* name : {"quan", "color", "loading"})
        if (engine::Node* child = node().Find(name)) child->localScale = engine::Vec3::All(m_scale);
}

engine::CanvasGroup* LoadingLayer::Group() {
    return node().GetOrAddComponent<engine::CanvasGroup>();
}

void LoadingLayer::EnterGame() {
    UiTools::FadeCanvas(Group(), 0, 1, 0.3f, 0);
    engine::Engine::Current().scheduler.Start(this, EnterGameAsync());
}

engine::Routine LoadingLayer::EnterGameAsync() {
    // Requested before the wait, so the preloads start while the fade is still covering the old
    // scene.
    BundleCache::Instance().Preload("effect");
    BundleCache::Instance().Preload("element_prefabs");
    co_await engine::Wait{0.5};
    LoadScene(kLevelScene);
}

void LoadingLayer::EnterMain() {
    if (GameGlobals::CurrentLevel > 20) TeamsLink::ContinueNet();
    UiTools::FadeCanvas(Group(), 0, 1, 0.2f, 0);
    engine::Engine::Current().scheduler.Start(this, EnterMainAsync());
}

engine::Routine LoadingLayer::EnterMainAsync() {
    co_await engine::Wait{0.3};
    LoadScene(kMapScene);
}

void LoadingLayer::Hide(std::function<void()> action) {
    // The callback holds a Ref because the overlay may be gone before the fade ends; `action` is
    // owned by the callback and runs either way, after Destroy.
    UiTools::FadeCanvas(Group(), 1, 0, 0.3f, 0.1f,
                        [self = engine::Ref<LoadingLayer>(this), action = std::move(action)] {
                            if (self) self->node().Destroy();
                            if (action) action();
                        });
}

}  // namespace core
