#include "app/MapPlaceholder.h"

#include "app/ScreensDemo.h"
#include "core/GameGlobals.h"

#include "engine/Engine.h"
#include "engine/FieldBinder.h"

void MapPlaceholder::Fields(engine::FieldBinder& b) {
    b("m_title", m_title);
    b("m_playBtn", m_playBtn);
    b("m_demoBtn", m_demoBtn);
}

void MapPlaceholder::Awake() {
    core::GameGlobals::UIRoot = node().Find("UIRoot");
    core::GameGlobals::UIRoot2 = node().Find("UIRoot2");
}

void MapPlaceholder::Start() {
    if (m_demoBtn) m_demoBtn->onClick.AddListener([] { ScreensDemo::Open(); });
    if (!m_playBtn) return;
    m_playBtn->onClick.AddListener([] {
        auto& scenes = engine::Engine::Current().scenes;
        if (scenes.Has("GameScene")) scenes.LoadAsync("GameScene");
    });
}
