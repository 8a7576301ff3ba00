/*
 * Hooks the button's click at creation; a click plays the button sound, builds the loading overlay
 * under the UI root and hands over to its EnterGame.
 */
#include "core/EnterLevelButton.h"

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/LoadingLayer.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace core {

void EnterLevelButton::Awake() {
    auto* btn = node().GetComponent<engine::Button>();
    if (!btn) return;
    // The listener holds a Ref and checks it on each click, as it may outlast this component.
    engine::Ref<EnterLevelButton> self(this);
    btn->onClick.AddListener([self] {
        // Further taps are ignored, so a double tap can't build two overlays.
        if (!self.Alive() || self->entering_) return;
        self->entering_ = true;
        AudioManager::Instance().PlaySoundAndVibrate("button");
        engine::Node* root = GameGlobals::UIRoot.Get();
        engine::Node* loading =
            root ? engine::Engine::Current().Resources().Instantiate("UI/layer/LoadingLayer", root)
                 : nullptr;
        if (auto* layer = loading ? loading->GetComponent<LoadingLayer>() : nullptr)
            layer->EnterGame();
    });
}

}  // namespace core
