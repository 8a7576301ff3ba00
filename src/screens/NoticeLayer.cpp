/*
 * Wires the notice's two buttons. The privacy button leaves the notice open; the OK button stores
 * the acceptance, runs the action and destroys the node, in that order.
 */
#include "screens/NoticeLayer.h"

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "platform/SdkBridge.h"

namespace screens {

void NoticeLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("okBtn", okBtn);
    b("privacyBtn", privacyBtn);
}

bool NoticeLayer::Accepted() {
    return engine::Engine::Current().prefs.GetInt(kAgreeKey) == 1;
}

void NoticeLayer::Start() {
    // The listeners test this reference first, so a click that comes after the notice is gone does
    // nothing.
    engine::Ref<NoticeLayer> self(this);
    if (okBtn)
        okBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnOkClick();
        });
    if (privacyBtn)
        privacyBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnPrivacyClick();
        });
}

void NoticeLayer::OnOkClick() {
    // A second click before the node is gone would run m_action twice.
    if (isClosing) return;
    isClosing = true;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    // Stored before the action runs, so an action that asks Accepted() already gets true.
    engine::Engine::Current().prefs.SetInt(kAgreeKey, 1);
    if (m_action) m_action();
    node().Destroy();
}

void NoticeLayer::OnPrivacyClick() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    platform::SdkBridge::Instance().OpenPrivacyPolicy();
}

}  // namespace screens
