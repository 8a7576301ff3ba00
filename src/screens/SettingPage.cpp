/*
 * Shows the three settings as sliding switches and opens the name and privacy screens. Of gathers
 * what belongs to one setting (button, knob sprites, track index), so InitToggles and Flip can
 * share a single Draw. On start the switches are placed without movement; on a tap Flip stores the
 * inverted value first and then slides the knob to it. The values themselves are read and written
 * through IsOn and SetOn.
 */
#include "screens/SettingPage.h"

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "platform/SdkBridge.h"

namespace screens {

namespace {

const std::string& SpriteOf(const std::vector<std::string>& sprites, bool on) {
    // Static because the function returns a reference: a local string would be gone before the
    // caller could copy it.
    static const std::string none;
    const size_t i = on ? 0 : 1;
    return i < sprites.size() ? sprites[i] : none;
}

}  // namespace

void SettingPage::Fields(engine::FieldBinder& b) {
    b("m_musicBtn", m_musicBtn);
    b("m_soundBtn", m_soundBtn);
    b("m_hitBtn", m_hitBtn);
    b("m_changeNameBtn", m_changeNameBtn);
    b("m_privacyBtn", m_privacyBtn);
    b("musiceSprites", musiceSprites);
    b("soundSprites", soundSprites);
    b("hitSprites", hitSprites);
    b("btnbgImage", btnbgImage);
    b("bntSprs", bntSprs);
}

void SettingPage::Start() {
    engine::Ref<SettingPage> self(this);
    auto bind = [self](engine::Ref<engine::Button>& btn, void (SettingPage::*fn)()) {
        if (btn)
            btn->onClick.AddListener([self, fn] {
                if (self.Alive()) (self.Get()->*fn)();
            });
    };
    bind(m_musicBtn, &SettingPage::OnMusicClick);
    bind(m_soundBtn, &SettingPage::OnSoundClick);
    bind(m_hitBtn, &SettingPage::OnHintClick);
    bind(m_changeNameBtn, &SettingPage::OnChangeNameClick);
    bind(m_privacyBtn, &SettingPage::OnPrivacyClick);
    InitToggles();
}

// The result points into this component's own fields, so it is meant for use at once and not for
// keeping.
SettingPage::Switch SettingPage::Of(Setting s) {
    switch (s) {
        case Setting::Music:
            return {s, m_musicBtn.Get(), &musiceSprites, 0};
        case Setting::Sound:
            return {s, m_soundBtn.Get(), &soundSprites, 1};
        case Setting::Hint:
            return {s, m_hitBtn.Get(), &hitSprites, 2};
    }
    return {s, nullptr, &musiceSprites, 0};
}

void SettingPage::InitToggles() {
    for (Setting s : {Setting::Music, Setting::Sound, Setting::Hint})
        Draw(Of(s), IsOn(s), false);
    ApplyMusic(node().GetScene());
}

void SettingPage::Draw(const Switch& sw, bool on, bool slide) {
    // Track and knob are drawn independently: a list of tracks that is too short skips the track
    // and still draws the knob.
    engine::Node* track = sw.track < btnbgImage.size() ? btnbgImage[sw.track].Get() : nullptr;
    if (auto* image = track ? track->GetComponent<engine::Image>() : nullptr)
        image->sprite = SpriteOf(bntSprs, on);
    engine::Node* knob = sw.button ? sw.button->node().Child(2) : nullptr;
    // Without a button or its third child only the track shows the value.
    if (!knob) return;
    if (auto* image = knob->GetComponent<engine::Image>())
        image->sprite = SpriteOf(*sw.knobSprites, on);
    // The slide changes x alone, while the direct placement also sets y and z to 0.
    const float x = on ? kKnobOn : kKnobOff;
    if (slide)
        engine::tween::LocalMoveX(knob, x, kKnobTime)
            .SetEase(engine::Ease::OutBack, kKnobOvershoot);
    else
        knob->localPosition = {x, 0, 0};
}

void SettingPage::Flip(Setting s) {
    // Music is heard at once; the other two answer with the button's own sound.
    if (s != Setting::Music) core::AudioManager::Instance().PlaySoundAndVibrate("button");
    // Tapping sound while it is on gives on = false: the switch is stored as off, then the knob
    // slides from 52 to -56 in 0.2 s.
    const bool on = !IsOn(s);
    SetOn(s, on, node().GetScene());
    Draw(Of(s), on, true);
}

void SettingPage::OnMusicClick() {
    Flip(Setting::Music);
}
void SettingPage::OnSoundClick() {
    Flip(Setting::Sound);
}
void SettingPage::OnHintClick() {
    Flip(Setting::Hint);
}

void SettingPage::OnChangeNameClick() {
    core::AudioManager::Instance().PlaySound("button");
    engine::Engine::Current().Resources().Instantiate(kChangeName,
                                                      core::GameGlobals::UIRoot2.Get());
}

void SettingPage::OnPrivacyClick() {
    core::AudioManager::Instance().PlayButton();
    platform::SdkBridge::Instance().OpenPrivacyPolicy();
}

}  // namespace screens
