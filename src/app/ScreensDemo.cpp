/*
 * Shows the screen framework at work: one button opens a screen over this one, one queues two
 * pop-ups, and one shows a toast. Open places the demo under the global UI root, so that root must
 * be set first, as the map does in its Awake.
 */
#include "app/ScreensDemo.h"

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/PopCondition.h"
#include "core/UIPopManager.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"

void ScreensDemo::Open() {
    engine::Engine::Current().Resources().Instantiate(kPath, core::GameGlobals::UIRoot.Get());
}

void ScreensDemo::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_openOverBtn", m_openOverBtn);
    b("m_queueBtn", m_queueBtn);
    b("m_toastBtn", m_toastBtn);
}

void ScreensDemo::Awake() {
    BaseUI::Awake();
    // The listeners hold a Ref and test it, so a click that comes after the screen is destroyed
    // does nothing.
    engine::Ref<ScreensDemo> self(this);
    auto bind = [self](engine::Ref<engine::Button>& btn, void (ScreensDemo::*fn)()) {
        if (btn)
            btn->onClick.AddListener([self, fn] {
                if (self.Alive()) (self.Get()->*fn)();
            });
    };
    bind(m_openOverBtn, &ScreensDemo::OpenOver);
    bind(m_queueBtn, &ScreensDemo::QueueTwo);
    if (m_toastBtn)
        m_toastBtn->onClick.AddListener(
            [] { core::UiTools::ShowToast("A toast removes itself."); });
}

void ScreensDemo::OpenOver() {
    engine::Node* over =
        engine::Engine::Current().Resources().Instantiate(kOverPath, node().Parent());
    // The demo is hidden only once the other screen exists; otherwise the player would be left
    // with neither.
    if (!over) return;
    // preObj tells the new screen which node to hand back to.
    if (auto* screen = over->GetComponent<core::BaseUI>()) screen->preObj = &node();
    node().SetActive(false);
}

void ScreensDemo::QueueTwo() {
    using Kind = core::UIPopManager::PopupKind;
    auto& pops = core::UIPopManager::Instance();
    pops.AddPopList(Kind::GloryPassUI);
    pops.AddPopList(Kind::ChangeName);
    // Sent once, after both pop-ups are in the queue.
    core::EventCenter::Instance().Dispatch(core::events::ui_pop_event,
                                           core::PopCondition::game_back);
}
