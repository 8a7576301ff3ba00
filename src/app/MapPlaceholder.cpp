#include "app/MapPlaceholder.h"

#include "engine/Engine.h"
#include "engine/FieldBinder.h"

void MapPlaceholder::Fields(engine::FieldBinder& b) {
    b("m_title", m_title);
    b("m_playBtn", m_playBtn);
}

void MapPlaceholder::Start() {
    if (!m_playBtn) return;
    m_playBtn->onClick.AddListener([] {
        auto& scenes = engine::Engine::Current().scenes;
        if (scenes.Has("GameScene")) scenes.LoadAsync("GameScene");
    });
}
