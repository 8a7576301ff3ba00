/*
 * Hooks the Button of its own node once, in Awake; m_screen is read at each click, so a name set
 * after Awake still counts.
 */
#include "screens/OpenScreenButton.h"

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Button.h"

namespace screens {

void OpenScreenButton::Fields(engine::FieldBinder& b) {
    b("m_screen", m_screen);
}

void OpenScreenButton::Awake() {
    auto* btn = node().GetComponent<engine::Button>();
    // Without a Button on the same node the component stays idle.
    if (!btn) return;
    engine::Ref<OpenScreenButton> self(this);
    btn->onClick.AddListener([self] {
        if (!self.Alive()) return;
        core::AudioManager::Instance().PlayButton();
        // With no UI root the click only makes its sound.
        if (engine::Node* root = core::GameGlobals::UIRoot.Get())
            engine::Engine::Current().Resources().Instantiate(self->m_screen, root);
    });
}

}  // namespace screens
