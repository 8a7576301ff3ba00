/*
 * Runs the life of a bubble: it notes the tap count on waking, shows one of two arrows on request,
 * and destroys its own node once the count has moved. The placement methods differ only in the
 * arguments they hand to Place.
 */
#include "screens/ShowTextObj.h"

#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"

namespace screens {

void ShowTextObj::Fields(engine::FieldBinder& b) {
    b("jiantou1", jiantou1);
    b("jiantou2", jiantou2);
    b("m_text", m_text);
    b("m_closeOnTouch", m_closeOnTouch);
    b("m_arrowOffset", m_arrowOffset);
}

void ShowTextObj::Awake() {
    // The tap that opened the bubble has been counted already: only a later one closes it.
    releasesSeen_ = engine::Engine::Current().events.Releases();
    SetWantsUpdate(true);
}

// Switches closing on whatever value Fields bound before.
void ShowTextObj::Start() {
    m_closeOnTouch = true;
}

// Compares counts instead of listening for a tap, so it needs no listener to remove. The flag is
// cleared before Destroy so that the bubble is destroyed once.
void ShowTextObj::Update(float) {
    if (!m_closeOnTouch) return;
    if (engine::Engine::Current().events.Releases() == releasesSeen_) return;
    m_closeOnTouch = false;
    node().Destroy();
}

void ShowTextObj::ShowText(const std::string& text) {
    if (m_text) m_text->text = text;
}

// Only the arrow's x is set; its height stays as it was. Either arrow may be missing.
void ShowTextObj::Place(bool up, float x, bool popIn) {
    engine::Node* shown = (up ? jiantou1 : jiantou2).Get();
    engine::Node* hidden = (up ? jiantou2 : jiantou1).Get();
    if (hidden) hidden->SetActive(false);
    if (shown) {
        shown->SetActive(true);
        shown->localPosition.x = x;
    }
    if (popIn) core::UiTools::PopIn(&node(), 0, 1);
}

void ShowTextObj::LeftUp(bool popIn) {
    Place(true, -m_arrowOffset, popIn);
}
void ShowTextObj::MiddleUp() {
    Place(true, 0, true);
}
void ShowTextObj::RightUp() {
    Place(true, m_arrowOffset, true);
}
void ShowTextObj::LeftDown() {
    Place(false, -m_arrowOffset, true);
}
void ShowTextObj::LeftDown(float x) {
    Place(false, x, false);
}
void ShowTextObj::MiddleDown() {
    Place(false, 0, true);
}
void ShowTextObj::RightDown() {
    Place(false, m_arrowOffset, true);
}

void ShowTextObj::HideJiantou() {
    for (engine::NodeRef* arrow : {&jiantou1, &jiantou2})
        if (*arrow) (*arrow)->SetActive(false);
}

}  // namespace screens
