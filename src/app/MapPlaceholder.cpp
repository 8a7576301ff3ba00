/*
 * Supplies the map scene's UI roots, its buttons and the notice about a refused level. The refusal
 * handler stores the toast text and loads the map again; the map's Start then shows it.
 */
#include "app/MapPlaceholder.h"

#include "app/ScreensDemo.h"
#include "core/GameGlobals.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "level/GameControl.h"
#include "screens/StartLayer.h"

#include "engine/Engine.h"
#include "engine/FieldBinder.h"

namespace {

// Set while the way back from a refused level is under way; the map's start takes it.
std::string& PendingToast() {
    // A function static outlives the scene change between the refusal and the map's Start.
    static std::string text;
    return text;
}

}  // namespace

std::string MapPlaceholder::RefusedToastText(int level) {
    return "Level " + std::to_string(level) + " could not be opened.";
}

void MapPlaceholder::InstallLevelRefusedToast() {
    level::GameControl::SetLevelRefusedHandler([](int level, const std::string&) {
        auto& scenes = engine::Engine::Current().scenes;
        // Checked before the text is stored, so without a map scene no stale toast is left
        // waiting.
        if (!scenes.Has("MainScene")) return;
        PendingToast() = RefusedToastText(level);
        scenes.Load("MainScene");
    });
}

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
    if (!PendingToast().empty()) {
        core::UiTools::ShowToast(PendingToast());
        // Cleared once shown, or every later visit to the map would repeat it.
        PendingToast().clear();
    }
    if (m_demoBtn) m_demoBtn->onClick.AddListener([] { ScreensDemo::Open(); });
    if (!m_playBtn) return;
    // The level is read at the click, not when the listener is added.
    m_playBtn->onClick.AddListener(
        [] { screens::StartLayer::Open(core::SaveManager::Instance().GetWalletData().curLevel); });
}
