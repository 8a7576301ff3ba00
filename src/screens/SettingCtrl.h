#pragma once
// The level's gear button: a tap fans out four small buttons (sound, music, vibration, quit)
// that slide in along x, and a tap on the gear or beside the fan folds them away. Each fold or
// unfold locks the gear until its animation is over (0.5 s open, 0.3 s closed), and the gear
// does nothing while the board is busy. While open, the gear sits under m_canvasRoot, above
// the black layer that catches taps beside the fan; m_parentRoot and m_canvasRoot cover the
// same rect, so the gear does not move. The template is UI/widgets/SettingCtrl.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "screens/Settings.h"

namespace screens {

class SettingCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/widgets/SettingCtrl";
    static constexpr const char* kQuitLayer = "UI/layer/QuitLayer";
    static constexpr float kOpenLock = 0.5f;
    static constexpr float kCloseDone = 0.3f;
    static constexpr float kSlideFrom = 160;
    static constexpr float kSlideOut = 300;

    engine::Ref<engine::Button> m_settingBtn;
    engine::NodeRef m_settingIcon;
    engine::Ref<engine::Button> m_soundBtn, m_musicBtn, m_hitBtn, m_quitBtn;
    std::vector<std::string> m_soundSprites, m_musicSprites, m_hitSprites;  // 0 on, 1 off
    engine::Ref<engine::Button> m_blackLayer;
    engine::NodeRef m_parentRoot, m_canvasRoot;

    bool locked = false;
    bool open = false;

    void Fields(engine::FieldBinder& b) override;

    void SettingClick();
    void OnSoundClick();
    void OnMusicClick();
    void OnHitClick();
    void OnQuitClick();
    void OnBlackLayerClick();
    void ShowButton(engine::Button* button, float delay);
    void HideButton(engine::Button* button, float delay);
    void OnCloseDone();
    void UnlockAnim() { locked = false; }

protected:
    void Start() override;

private:
    void InitToggles();
    void Close();
    void Flip(Setting s, engine::Button* button, const std::vector<std::string>& sprites);
};

}  // namespace screens
