/*
 * Shows the saved win streak in a small widget and in a pop-up with play and close buttons. Both
 * read the count through one helper that limits it to 0 to 3, and neither changes it. The widget's
 * info button opens the pop-up over the screen holding the widget, and leaving it goes back there
 * or opens a start layer for the current level.
 */
#include "screens/MerowGiftStart.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/BaseUI.h"
#include "core/GameGlobals.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "screens/StartLayer.h"

namespace screens {

namespace {

constexpr int kStages = 3;

int Streak() {
    return std::clamp(core::SaveManager::Instance().GetSingleData().winCount, 0, kStages);
}

}  // namespace

void MerowGiftStart::Fields(engine::FieldBinder& b) {
    b("m_boxBtn", m_boxBtn);
    b("m_infoBtn", m_infoBtn);
    b("m_boxImage", m_boxImage);
    b("m_jingduImage", m_jingduImage);
    b("m_boxSps", m_boxSps);
    b("m_text", m_text);
}

void MerowGiftStart::Start() {
    if (m_infoBtn)
        m_infoBtn->onClick.AddListener([self = engine::Ref<MerowGiftStart>(this)] {
            if (self.Alive()) self->OnGiftClick();
        });
    Show(Streak());
}

void MerowGiftStart::Show(int winCount) {
    const int n = std::clamp(winCount, 0, kStages);
    if (n < 1) return;
    // The list is indexed by the stage itself, so entry 0 is not used here and three stages need
    // four entries. With a shorter list the picture stays as it is.
    if (m_boxImage && static_cast<size_t>(n) < m_boxSps.size())
        m_boxImage->sprite = m_boxSps[static_cast<size_t>(n)];
    // The cast comes before the division, as whole numbers would give 0 for stages 1 and 2. Stage
    // 2 fills two thirds.
    if (m_jingduImage) m_jingduImage->fillAmount = static_cast<float>(n) / kStages;
    if (m_text) m_text->text = std::to_string(n) + "/3";
}

void MerowGiftStart::OnGiftClick() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    // The level start screen is two levels up (screen / panel / widget).
    engine::Node* parent = node().Parent();
    engine::Node* screen = parent ? parent->Parent() : nullptr;
    if (screen)
        core::BaseUI::OpenOver(kLayer, screen);
    else
        engine::Engine::Current().Resources().Instantiate(kLayer, core::GameGlobals::UIRoot.Get());
}

void MerrowGiftLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_playBtn", m_playBtn);
    b("m_closeBtn", m_closeBtn);
    b("m_qiziObjs", m_qiziObjs);
}

void MerrowGiftLayer::Start() {
    const int n = Streak();
    // Flags are only switched on, so they have to start inactive. A streak of 2 lights entries 0
    // and 1.
    for (size_t i = 0; i < m_qiziObjs.size(); ++i)
        if (m_qiziObjs[i] && n >= static_cast<int>(i) + 1) m_qiziObjs[i]->SetActive(true);
    for (engine::Button* button : {m_playBtn.Get(), m_closeBtn.Get()})
        if (button)
            button->onClick.AddListener([self = engine::Ref<MerrowGiftLayer>(this)] {
                if (self.Alive()) self->OnPlayOrClose();
            });
}

void MerrowGiftLayer::OnPlayOrClose() {
    // Both buttons share this handler, and a second click must not open a second start layer.
    if (done_) return;
    done_ = true;
    if (preObj) {
        OnCloseEvent();
        return;
    }
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    node().Destroy();
    // The level comes from the save, not from this object, whose node was just told to go.
    screens::StartLayer::Open(core::SaveManager::Instance().GetWalletData().curLevel);
    (void)root;
}

}  // namespace screens
