/*
 * Opens and folds a fan of four buttons beside a gear and flips the player settings behind three
 * of them. Start paints the toggles and wires the clicks. The gear and the black layer then share
 * two flags: locked is set before an animation starts and cleared by a scheduled call, and open
 * tells the gear which way to go next. Close runs the fold alone, so its callers set locked first
 * and update open themselves. The setting values are kept outside this class and go through IsOn
 * and SetOn.
 */
#include "screens/SettingCtrl.h"

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "level/GameControl.h"

namespace screens {

namespace tw = engine::tween;

namespace {

// A missing button, a list too short for the index or a node without an Image leaves the picture
// as it was.
void ShowSprite(engine::Button* button, const std::vector<std::string>& sprites, bool on) {
    const size_t i = on ? 0 : 1;
    if (!button || i >= sprites.size()) return;
    if (auto* image = button->node().GetComponent<engine::Image>()) image->sprite = sprites[i];
}

void PlayButton() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
}

}  // namespace

void SettingCtrl::Fields(engine::FieldBinder& b) {
    b("m_settingBtn", m_settingBtn);
    b("m_settingIcon", m_settingIcon);
    b("m_soundBtn", m_soundBtn);
    b("m_musicBtn", m_musicBtn);
    b("m_hitBtn", m_hitBtn);
    b("m_quitBtn", m_quitBtn);
    b("m_soundSprites", m_soundSprites);
    b("m_musicSprites", m_musicSprites);
    b("m_hitSprites", m_hitSprites);
    b("m_blackLayer", m_blackLayer);
    b("m_parentRoot", m_parentRoot);
    b("m_canvasRoot", m_canvasRoot);
}

void SettingCtrl::Start() {
    InitToggles();
    // The listeners hold a Ref and test it on each click, so a click that comes after this
    // component is gone does nothing.
    engine::Ref<SettingCtrl> self(this);
    auto bind = [self](engine::Ref<engine::Button>& btn, void (SettingCtrl::*fn)()) {
        if (btn)
            btn->onClick.AddListener([self, fn] {
                if (self.Alive()) (self.Get()->*fn)();
            });
    };
    bind(m_settingBtn, &SettingCtrl::SettingClick);
    bind(m_soundBtn, &SettingCtrl::OnSoundClick);
    bind(m_musicBtn, &SettingCtrl::OnMusicClick);
    bind(m_hitBtn, &SettingCtrl::OnHitClick);
    bind(m_quitBtn, &SettingCtrl::OnQuitClick);
    bind(m_blackLayer, &SettingCtrl::OnBlackLayerClick);
}

void SettingCtrl::InitToggles() {
    ShowSprite(m_soundBtn.Get(), m_soundSprites, IsOn(Setting::Sound));
    ShowSprite(m_musicBtn.Get(), m_musicSprites, IsOn(Setting::Music));
    ShowSprite(m_hitBtn.Get(), m_hitSprites, IsOn(Setting::Hint));
    ApplyMusic(node().GetScene());
}

void SettingCtrl::SettingClick() {
    const level::GameControl* gc = level::GameControl::Instance();
    // This test comes before the sound and the lock test after it: a tap on a busy board is
    // silent, a tap during the animation clicks but changes nothing.
    if (gc && !gc->m_touchEnble) return;
    PlayButton();
    if (locked) return;
    locked = true;
    if (open) {
        Close();
    } else {
        ShowButton(m_soundBtn.Get(), 0);
        ShowButton(m_musicBtn.Get(), 0.06f);
        ShowButton(m_hitBtn.Get(), 0.12f);
        // The last button starts at 0.18 s and slides for 0.3 s, so the fan is at rest at 0.48 s,
        // just inside kOpenLock.
        ShowButton(m_quitBtn.Get(), 0.18f);
        if (m_blackLayer) m_blackLayer->node().SetActive(true);
        if (m_settingBtn && m_canvasRoot) m_settingBtn->node().SetParent(m_canvasRoot.Get());
        if (m_settingIcon) {
            engine::Vec3 to = m_settingIcon->localRotation;
            to.z += 360;
            tw::Rotate(m_settingIcon.Get(), to, kOpenLock);
        }
        engine::Engine::Current().scheduler.After(this, kOpenLock, [this] { UnlockAnim(); });
    }
    open = !open;
}

void SettingCtrl::Close() {
    // The order of opening is reversed: quit leaves at once and sound last, after 0.12 s.
    HideButton(m_soundBtn.Get(), 0.12f);
    HideButton(m_musicBtn.Get(), 0.08f);
    HideButton(m_hitBtn.Get(), 0.04f);
    HideButton(m_quitBtn.Get(), 0);
    if (m_settingIcon) {
        engine::Vec3 to = m_settingIcon->localRotation;
        to.z -= 360;
        tw::Rotate(m_settingIcon.Get(), to, 0.4f);
    }
    engine::Engine::Current().scheduler.After(this, kCloseDone, [this] { OnCloseDone(); });
}

void SettingCtrl::OnCloseDone() {
    if (m_blackLayer) m_blackLayer->node().SetActive(false);
    if (m_settingBtn && m_parentRoot) m_settingBtn->node().SetParent(m_parentRoot.Get());
    locked = false;
}

void SettingCtrl::ShowButton(engine::Button* button, float delay) {
    if (!button) return;
    engine::Ref<engine::Node> target(&button->node());
    // Activation and the start position wait for the delay together, so a later button is not seen
    // standing at x 160 before its turn.
    engine::Engine::Current().scheduler.After(this, delay, [target] {
        if (!target) return;
        target->SetActive(true);
        target->localPosition = {kSlideFrom, target->localPosition.y, 0};
        tw::LocalMoveX(target.Get(), 0, 0.3f).SetEase(engine::Ease::OutBack);
    });
}

void SettingCtrl::HideButton(engine::Button* button, float delay) {
    if (!button) return;
    engine::Node* n = &button->node();
    engine::Ref<engine::Node> target(n);
    tw::LocalMoveX(n, kSlideOut, 0.2f)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([target] {
            // The node is switched off only when the slide ends; doing it earlier would cut the
            // movement short.
            if (target) target->SetActive(false);
        });
}

void SettingCtrl::OnBlackLayerClick() {
    PlayButton();
    if (locked) return;
    locked = true;
    Close();
    open = false;
}

void SettingCtrl::OnQuitClick() {
    // Tested here as well as in OnBlackLayerClick, whose early return would not keep the quit
    // layer from being opened below.
    if (locked) return;
    if (m_blackLayer) m_blackLayer->node().SetActive(false);
    OnBlackLayerClick();
    engine::Engine::Current().Resources().Instantiate(kQuitLayer, m_canvasRoot.Get());
}

void SettingCtrl::Flip(Setting s, engine::Button* button, const std::vector<std::string>& sprites) {
    // The click plays while the old value is still set. The value is then read once and inverted,
    // and the same result is stored and drawn.
    PlayButton();
    const bool on = !IsOn(s);
    SetOn(s, on, node().GetScene());
    ShowSprite(button, sprites, on);
}

void SettingCtrl::OnSoundClick() {
    Flip(Setting::Sound, m_soundBtn.Get(), m_soundSprites);
}
void SettingCtrl::OnMusicClick() {
    Flip(Setting::Music, m_musicBtn.Get(), m_musicSprites);
}
void SettingCtrl::OnHitClick() {
    Flip(Setting::Hint, m_hitBtn.Get(), m_hitSprites);
}

}  // namespace screens
