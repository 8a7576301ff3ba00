#pragma once
// Page 4 of the map: three sliding switches (music, sound, vibration), the change-name button
// and the privacy-policy button. A switch's knob is child 2 of its button; it sits at x 52 on,
// -56 off, and the knob and track take sprite 0 on, 1 off. The page is the template
// UI/widgets/SettingPage, which the map places on its settings page.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/Settings.h"

namespace screens {

class SettingPage : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/widgets/SettingPage";
    static constexpr const char* kChangeName = "team/ChangeName";
    static constexpr float kKnobOn = 52;
    static constexpr float kKnobOff = -56;
    static constexpr float kKnobTime = 0.2f;
    static constexpr float kKnobOvershoot = 0.9f;

    engine::Ref<engine::Button> m_musicBtn, m_soundBtn, m_hitBtn, m_changeNameBtn, m_privacyBtn;
    std::vector<std::string> musiceSprites, soundSprites, hitSprites;  // knob: 0 on, 1 off
    std::vector<engine::NodeRef> btnbgImage;  // tracks: 0 music, 1 sound, 2 vibration
    std::vector<std::string> bntSprs;         // track: 0 on, 1 off

    void Fields(engine::FieldBinder& b) override;

    void OnMusicClick();
    void OnSoundClick();
    void OnHintClick();
    void OnChangeNameClick();
    void OnPrivacyClick();

protected:
    void Start() override;

private:
    struct Switch {
        Setting setting;
        engine::Button* button;
        const std::vector<std::string>* knobSprites;
        size_t track;
    };
    Switch Of(Setting s);
    void InitToggles();
    // The knob, the knob's sprite and the track for the switch's value, the knob sliding when
    // `slide`.
    void Draw(const Switch& sw, bool on, bool slide);
    void Flip(Setting s);
};

}  // namespace screens
